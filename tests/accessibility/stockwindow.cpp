// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Stock Qt widgets built like the demo's controls, so that what assistive technology learns
// of the demo can be set beside what it learns of Qt's own: push buttons, a checkable push
// button, a tool button with a menu, a tab bar, labels and a hidden page.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Stock Qt window"));
    window.setFixedSize(400, 300);

    auto *banner = new QLabel(QStringLiteral("Stock banner"), &window);
    banner->setGeometry(10, 5, 380, 20);

    auto *tabs = new QTabBar(&window);
    for (const char *name : {"First", "Second", "Third"})
        tabs->addTab(QString::fromLatin1(name));
    tabs->setCurrentIndex(1);
    tabs->setGeometry(10, 30, 380, 28);

    auto *page = new QWidget(&window);
    page->setGeometry(0, 60, 400, 200);
    auto *label = new QLabel(QStringLiteral("First line\r\nSecond line"), page);
    label->setGeometry(10, 5, 380, 40);
    auto *push = new QPushButton(QStringLiteral("Push"), page);
    push->setGeometry(10, 50, 90, 30);
    push->setAccessibleDescription(QStringLiteral("Set by the program"));
    push->setToolTip(QStringLiteral("A tooltip text"));
    auto *toggle = new QPushButton(QStringLiteral("Toggle"), page);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setGeometry(110, 50, 90, 30);
    auto *dropDown = new QToolButton(page);
    dropDown->setText(QStringLiteral("Drop-down"));
    dropDown->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(dropDown);
    menu->addAction(QStringLiteral("menu item 1"));
    menu->addAction(QStringLiteral("menu item 2"));
    dropDown->setMenu(menu);
    dropDown->setGeometry(210, 50, 90, 30);

    auto *hidden = new QWidget(&window);
    hidden->setGeometry(0, 60, 400, 200);
    new QPushButton(QStringLiteral("On a hidden page"), hidden);
    hidden->hide();

    auto *next = new QPushButton(QStringLiteral("Next"), &window);
    next->setGeometry(300, 265, 90, 30);

    window.show();
    // A tooltip of its own, as the pointer resting on Push would show.
    QTimer::singleShot(300, push, [push] {
        QToolTip::showText(push->mapToGlobal(QPoint(10, 40)), push->toolTip(), push, {}, 600000);
    });
    return app.exec();
}
