// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "windowbuilder.h"

#include <QWidget>

#include <functional>
#include <set>

namespace app {

// frmMain: the one window. It builds its controls from the layout, runs its load step, and
// keeps CurrentPanel and the window in agreement through showPanel().
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Every write that navigation and the load step make, as "cmdNavigate(2).Value = True",
    // in the order made; for checking that order.
    using WriteObserver = std::function<void(const QString &)>;

    // When the hidden panels' controls are made: with the window, or right after its first
    // frame, which then shows sooner. Either way every control exists by the time a panel is
    // shown or a handler runs.
    enum class HiddenPanels
    {
        BuiltAtOnce,
        BuiltAfterFirstFrame,
    };
    Q_ENUM(HiddenPanels)

    MainWindow(corvanta::ButtonFactory &factory, host::AssetLibrary &assets,
               WriteObserver observer = {}, HiddenPanels hidden = HiddenPanels::BuiltAtOnce);
    ~MainWindow() override;

    void runLoadStep();
    // Makes the controls of the hidden panels if they wait for the first frame still.
    void buildHiddenPanels();
    void showCentred();

    int currentPanel() const { return m_currentPanel; }
    const BuiltControls &controls() const { return m_controls; }
    // The content panel of a CurrentPanel number, nullptr past the last.
    QWidget *panel(int number) const;

    // The handlers of the window, as the events reach them.
    void navigateClick(int index);
    void nextClick();
    void nextDropDownClick();
    void dropDownDemoClick(int index);
    void navMenuClick(int index);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void centreOnScreen();
    void showPanel();
    void paintGradients();
    void popupMenu(const QString &menu, int xTwips, int yTwips);
    void connectHandlers();
    void setLoadCaptions();
    void write(const QString &what);
    template <typename Handler> void runHandler(Handler &&handler);

    BuiltControls m_controls;
    corvanta::ButtonFactory &m_factory;
    host::AssetLibrary &m_assets;
    bool m_hiddenPanelsPending = false;
    bool m_hiddenPanelsScheduled = false;
    bool m_loadStepRun = false;
    std::set<const QObject *> m_connected; // controls whose handlers are connected
    std::set<QString> m_captioned;         // controls the load step has given their captions
    int m_currentPanel = 0;
    corvanta::OleColor m_backColor;
    QMargins m_centredFrame; // the frame the window was last centred with
    WriteObserver m_observer;
    // Handlers nest: a menu choice runs inside the pop-up call of a drop-down handler, and
    // "Next" processes pending events first. A close that comes meanwhile, from inside or
    // from outside, must not free the window or the button whose event runs.
    int m_handlersRunning = 0;
    bool m_deleteWhenHandlersReturn = false;
    bool m_closed = false;
};

} // namespace app
