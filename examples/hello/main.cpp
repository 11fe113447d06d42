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

    // Colours are OleColors, 0x00BBGGRR; the tooltip text is set on the button itself.
    Corvantav1 *hello = makeButton({{QStringLiteral("caption"), QStringLiteral("&Hello")},
                                    {QStringLiteral("appearancethemes"), qint32(2)},
                                    {QStringLiteral("showfocus"), true},
                                    {QStringLiteral("tooltipstyle"), qint32(1)},
                                    {QStringLiteral("tooltiptitle"), QStringLiteral("Hello")}},
                                   &window);
    hello->setToolTipText(QStringLiteral("Says hello"));

    Corvantav1 *toggle = makeButton({{QStringLiteral("caption"), QStringLiteral("&Toggle")},
                                     {QStringLiteral("appearance"), qint32(5)},
                                     {QStringLiteral("appearancemode"), qint32(1)},
                                     {QStringLiteral("backcolor"), qint32(0x00F5D1B6)}},
                                    &window);

    Corvantav1 *more = makeButton({{QStringLiteral("caption"), QStringLiteral("&More")},
                                   {QStringLiteral("appearance"), qint32(4)},
                                   {QStringLiteral("appearancemode"), qint32(2)},
                                   {QStringLiteral("bordercolor"), qint32(0x00C3CECE)}},
                                  &window);

    QObject::connect(hello, &Corvantav1::clicked, status,
                     [status] { status->setText(QStringLiteral("Hello!")); });
    QObject::connect(toggle, &Corvantav1::clicked, status, [status, toggle] {
        status->setText(toggle->value() ? QStringLiteral("Toggled on")
                                        : QStringLiteral("Toggled off"));
    });
    QObject::connect(more, &Corvantav1::clicked, status,
                     [status] { status->setText(QStringLiteral("More, the main part")); });
    auto *menu = new QMenu(&window);
    menu->addAction(QStringLiteral("First"), status,
                    [status] { status->setText(QStringLiteral("First from the menu")); });
    menu->addAction(QStringLiteral("Second"), status,
                    [status] { status->setText(QStringLiteral("Second from the menu")); });
    QObject::connect(more, &Corvantav1::dropDownClicked, menu,
                     [menu, more] { menu->exec(more->mapToGlobal(more->rect().bottomLeft())); });

    auto *buttons = new QHBoxLayout;
    for (Corvantav1 *button : {hello, toggle, more})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(&window);
    layout->addLayout(buttons);
    layout->addWidget(status);
    window.show();
    return QApplication::exec();
}
