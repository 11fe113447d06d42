// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "stockwindow.h"

#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>

namespace bench {
namespace {

// Builds a fixed-size window of plain Qt widgets: a banner, a row of tab buttons, a stack of
// panels with one picture as background, and a Next button. The constructor makes everything up
// front, so the hidden panels are filled before the first show too. A tab, its entry in contents
// and its panel share one index. Both the tabs and Next switch panels through showPanel(), which
// keeps the checked tab and the visible panel in step.
constexpr int windowWidth = 547, windowHeight = 386;
constexpr int panelTop = 107, panelWidth = 550, panelHeight = 277;
constexpr int buttonWidth = 99, buttonHeight = 36;

// What each panel holds, in tab order: Main, Appearance, Mode, Picture, ToolTip, Other.
struct PanelContent
{
    int buttons;
    int labels;
};
// The buttons add up to 34, and the six tabs and Next make 41; the 18 labels and the banner's two
// make 20.
constexpr std::array<PanelContent, StockWindow::panelCount> contents = {
    {{0, 2}, {14, 4}, {8, 3}, {4, 5}, {8, 2}, {0, 2}}};

QString featureList(int lines)
{
    QStringList out;
    for (int i = 0; i < lines; ++i)
        out << QStringLiteral("- Feature number %1 of the button, described in one line")
                   .arg(i + 1);
    return out.join(QLatin1Char('\n'));
}

void addPanelContent(QWidget *panel, int number, const PanelContent &content)
{
    // Buttons in rows of four from the top left, labels in a column on the right.
    for (int i = 0; i < content.buttons; ++i) {
        auto *b = new QPushButton(QStringLiteral("Button %1.%2").arg(number).arg(i + 1), panel);
        // For i = 5 this is column 1, row 1: x = 12 + 111 = 123, y = 40 + 50 = 90.
        b->setGeometry(12 + (i % 4) * (buttonWidth + 12), 40 + (i / 4) * (buttonHeight + 14),
                       buttonWidth, buttonHeight);
    }
    for (int i = 0; i < content.labels; ++i) {
        auto *l = new QLabel(panel);
        if (content.buttons == 0 && i == 1) {
            // The panels without buttons carry a long feature list.
            l->setText(featureList(14));
            l->setGeometry(24, 40, 500, 230);
            // A QLabel centres its text vertically by default; this makes the list start at the
            // top.
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            l->setText(QStringLiteral("A caption that explains the row, number %1").arg(i + 1));
            l->setWordWrap(true);
            l->setGeometry(12 + (i % 3) * 175, 196 + (i / 3) * 34, 170, 30);
        }
    }
}

} // namespace

QPixmap panelPicture()
{
    return QPixmap(QStringLiteral(":/bench/PanelBackground.jpg"));
}

// CustomizeWindowHint turns off the default title bar hints, so only the title, system menu and
// close button are asked for.
StockWindow::StockWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Stock widgets"));
    setFixedSize(windowWidth, windowHeight);

    auto *banner = new QWidget(this);
    banner->setGeometry(0, 0, windowWidth, 81);
    // A plain child widget doesn't fill itself with its palette's window colour unless this is
    // set.
    banner->setAutoFillBackground(true);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(226, 235, 248));
    banner->setPalette(bannerPalette);
    auto *title = new QLabel(QStringLiteral("Stock widgets"), banner);
    QFont titleFont = title->font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setGeometry(8, 8, 300, 39);
    auto *subtitle = new QLabel(QStringLiteral("Version 1.0 sample"), banner);
    subtitle->setGeometry(8, 48, 200, 15);

    const QStringList captions = {
        QStringLiteral("Main info"), QStringLiteral("Appearance"),        QStringLiteral("Mode"),
        QStringLiteral("Picture"),   QStringLiteral("ToolTip / Unicode"), QStringLiteral("Other")};
    for (int i = 0; i < panelCount; ++i) {
        auto *tab = new QPushButton(captions.at(i), this);
        // A click on the checked tab unchecks it before clicked is emitted; showPanel() then
        // checks it again.
        tab->setCheckable(true);
        tab->setGeometry(4 + i * 90, 79, 88, 29);
        connect(tab, &QPushButton::clicked, this, [this, i] { showPanel(i); });
        m_tabs.at(size_t(i)) = tab;
    }

    m_panels = new QStackedWidget(this);
    m_panels->setGeometry(0, panelTop, panelWidth, panelHeight);
    // Loaded once; the brushes of the panels share its pixel data.
    const QPixmap picture = panelPicture();
    for (int i = 0; i < panelCount; ++i) {
        auto *panel = new QWidget;
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setBrush(QPalette::Window, QBrush(picture));
        panel->setPalette(p);
        addPanelContent(panel, i, contents.at(size_t(i)));
        // The stack takes ownership of the parentless panel and gives it index i, since panels are
        // added in order.
        m_panels->addWidget(panel);
    }

    auto *next = new QPushButton(QStringLiteral("Next"), this);
    next->setGeometry(441, 352, 92, 30);
    // The button spans y 352 to 382, inside the panel area of 107 to 384, so it has to stay above
    // the stack.
    next->raise();
    connect(next, &QPushButton::clicked, this,
            [this] { showPanel((m_panels->currentIndex() + 1) % panelCount); });

    // The two pop-up menus, hidden until asked for.
    auto *demo = new QMenu(QStringLiteral("demo"), this);
    for (int i = 1; i <= 3; ++i)
        demo->addAction(QStringLiteral("menu item %1").arg(i));
    auto *nav = new QMenu(QStringLiteral("Nav"), this);
    for (const QString &c : captions)
        nav->addAction(c);

    // Has to come after the loops above: it uses every entry of m_tabs, and m_panels.
    showPanel(0);
}

// setChecked() emits toggled, not clicked, so this doesn't call itself again through the tabs.
void StockWindow::showPanel(int index)
{
    for (int i = 0; i < panelCount; ++i)
        m_tabs.at(size_t(i))->setChecked(i == index);
    m_panels->setCurrentIndex(index);
}

} // namespace bench
