// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "tooltipgeometry.h"

#include <memory>

namespace corvanta {

class Corvantav1;
class TooltipWindow;

// Shows and hides the tooltip of one button in the style its options give. One tooltip
// shows at a time across all buttons. It hides on the button's leave, press, Escape, after
// its display time, and when the button hides or is destroyed.
class TooltipController : public QObject
{
    Q_OBJECT

public:
    explicit TooltipController(Corvantav1 *button);
    ~TooltipController() override;

    // A pointer resting at globalPos: shown below the cursor, the balloon's stem at the spot.
    void show(const QPoint &globalPos);
    // Focus that came by Tab: shown after the hover delay, under the button, or above it
    // where the tooltip would cover the next button in the focus order.
    void showForKeyboardFocus();
    void hide();
    bool isVisible() const;
    // The button's tooltip text changed: a shown tooltip follows.
    void textChanged();
    // The button's tooltip style, title, icon or colours changed: a shown tooltip follows.
    void settingsChanged();

    // The window of the tooltip on screen, if it is this button's.
    TooltipWindow *window() const { return m_window.get(); }

    // Tests shorten the display time; 0 restores the time the text asks for.
    static void setDisplayTimeForTesting(int msec);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Origin
    {
        Pointer,
        Keyboard
    };
    void open(const TooltipAnchor &anchor, Origin origin);
    void openForKeyboardFocus();

    Corvantav1 *m_button;
    std::unique_ptr<TooltipWindow> m_window;
    QTimer m_expiry;
    QTimer m_focusDelay;
    Origin m_origin = Origin::Pointer;
    TooltipAnchor m_anchor; // where the tooltip on screen was placed from
};

} // namespace corvanta
