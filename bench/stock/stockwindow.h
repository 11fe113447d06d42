// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <array>

class QPushButton;
class QStackedWidget;

namespace bench {

// The stock-widget counterpart of the program's window, built only from plain Qt widgets in
// the same fixed 547 x 386 window: a banner, six checkable tab buttons and a Next button,
// six stacked 550 x 277 panels with a picture each, 41 QPushButtons and 20 QLabels in all,
// and two hidden pop-up menus. A tab's click shows its panel, as in the program.
class StockWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int buttonCount = 41;
    static constexpr int labelCount = 20;
    static constexpr int panelCount = 6;

    explicit StockWindow(QWidget *parent = nullptr);

    QPushButton *tab(int index) const { return m_tabs.at(size_t(index)); }
    QStackedWidget *panels() const { return m_panels; }

private:
    void showPanel(int index);

    std::array<QPushButton *, panelCount> m_tabs{};
    QStackedWidget *m_panels = nullptr;
};

// The panel picture: a 550 x 277 JPEG, the same file the program shows, decoded anew.
QPixmap panelPicture();

} // namespace bench
