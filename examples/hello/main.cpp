// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// A Qt program with three Corvanta buttons: a push button with a balloon tooltip, a toggle
// button and a drop-down button, each made from a settings record.
#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

using corvanta::ButtonSettings;
using corvanta::Corvantav1;

namespace {

Corvantav1 *makeButton(const ButtonSettings &settings, QWidget *parent)
{
    QString error;
    Corvantav1 *button = Corvantav1::create(settings, parent, &error);
    if (!button) {
        // A name the button does not know, or a value out of range: the record is rejected.
        std::fprintf(stderr, "corvanta-hello: %s\n", qPrintable(error));
        std::exit(1);
    }
    button->setMinimumSize(120, 36);
    return button;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hello, Corvanta"));
    auto *status = new QLabel(QStringLiteral("Click a button"));

    // Colours are QColors, enums the button's own; the tooltip is the widget's.
    Corvantav1 *hello =
        makeButton({{QStringLiteral("caption"), QStringLiteral("&Hello")},
                    {QStringLiteral("appearancethemes"), Corvantav1::Theme::Olive},
                    {QStringLiteral("showfocus"), true},
                    {QStringLiteral("tooltipstyle"), Corvantav1::ToolTipStyle::Balloon},
                    {QStringLiteral("tooltiptitle"), QStringLiteral("Hello")}},
                   &window);
    hello->setToolTip(QStringLiteral("Says hello"));

    Corvantav1 *toggle =
        makeButton({{QStringLiteral("caption"), QStringLiteral("&Toggle")},
                    {QStringLiteral("appearance"), Corvantav1::Appearance::Office2003},
                    {QStringLiteral("appearancemode"), Corvantav1::Mode::Toggle},
                    {QStringLiteral("backcolor"), QColor(182, 209, 245)}},
                   &window);

    Corvantav1 *more = makeButton({{QStringLiteral("caption"), QStringLiteral("&More")},
                                   {QStringLiteral("appearance"), Corvantav1::Appearance::Explorer},
                                   {QStringLiteral("appearancemode"), Corvantav1::Mode::DropDown},
                                   {QStringLiteral("bordercolor"), QColor(206, 206, 195)}},
                                  &window);

    QObject::connect(hello, &Corvantav1::clicked, status,
                     [status] { status->setText(QStringLiteral("Hello!")); });
    QObject::connect(toggle, &Corvantav1::toggled, status, [status](bool on) {
        status->setText(on ? QStringLiteral("Toggled on") : QStringLiteral("Toggled off"));
    });
    QObject::connect(more, &Corvantav1::clicked, status,
                     [status] { status->setText(QStringLiteral("More, the main part")); });
    auto *menu = new QMenu(&window);
    menu->addAction(QStringLiteral("First"), status,
                    [status] { status->setText(QStringLiteral("First from the menu")); });
    menu->addAction(QStringLiteral("Second"), status,
                    [status] { status->setText(QStringLiteral("Second from the menu")); });
    // The drop-down part opens the menu under the button, by mouse or by Alt+Down and F4.
    more->setMenu(menu);

    auto *buttons = new QHBoxLayout;
    for (Corvantav1 *button : {hello, toggle, more})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(&window);
    layout->addLayout(buttons);
    layout->addWidget(status);
    window.show();
    return QApplication::exec();
}
