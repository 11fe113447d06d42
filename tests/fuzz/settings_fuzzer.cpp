// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Fuzz target: a settings record from bytes, a button created from it, drawn once in the
// state the bytes ask for. Every record is either accepted or rejected with an error that
// names one of its settings; nothing may crash, hang or trip a sanitizer.

#include "settingscodec.h"

#include <assetlibrary.h>
#include <corvanta/corvantav1.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Set by LLVMFuzzerInitialize and shared by every input after it, so that call has to come first.
host::AssetLibrary *assets = nullptr;

[[noreturn]] void failWith(const char *what, const QString &detail)
{
    std::fprintf(stderr, "settings_fuzzer: %s: %s\n", what, qPrintable(detail));
    // Aborting ends the process abnormally, which libFuzzer records as a crash with its input; a
    // return value would not.
    std::abort();
}

// The quotes are part of the match, so an error about "FontSize" does not count as naming "Font".
// An empty record gives false.
bool namesOneOf(const QString &error, const corvanta::ButtonSettings &settings)
{
    for (const auto &entry : settings.entries()) {
        if (error.contains(QLatin1Char('"') + entry.name + QLatin1Char('"')))
            return true;
    }
    return false;
}

// buttons is the state after the event: Left for a press, none for its release.
void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they are static and outlast this call.
    static int argc = 1;
    static char name[] = "settings_fuzzer";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole run
    assets = new host::AssetLibrary;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size, assets);
    QString error;
    std::unique_ptr<corvanta::Corvantav1> button(
        corvanta::Corvantav1::create(input.settings, nullptr, &error));
    if (!button) {
        if (error.isEmpty())
            failWith("rejected without an error", QString::number(input.settings.size()));
        if (!namesOneOf(error, input.settings))
            failWith("the error names no setting of the record", error);
        return 0;
    }
    // Built at the first accepted input, when the application already exists. The index is not
    // checked here: input.palette must be 0 to 3.
    static const QPalette palettes[] = {QPalette(), QPalette(QColor(53, 53, 53)),
                                        QPalette(Qt::white), QPalette(QColor(0, 0, 128))};
    button->setPalette(palettes[input.palette]);
    button->setLayoutDirection(input.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    button->resize(input.size);
    button->setEnabled(!input.disabled);
    button->setValue(input.value);

    // Read after the resize, since the fallback point is the centre of the final rectangle.
    const QRect dropDown = button->dropDownRect();
    const QPoint at =
        input.overDropDown && !dropDown.isEmpty() ? dropDown.center() : button->rect().center();
    // A press without hover still enters and moves first, as a real pointer would. sendEvent
    // delivers at once, so no event loop is needed before drawing.
    if (input.hovered || input.pressed) {
        QEnterEvent enter(at, button->mapToGlobal(at), button->mapToGlobal(at));
        QApplication::sendEvent(button.get(), &enter);
        send(button.get(), QEvent::MouseMove, at, Qt::NoButton);
    }
    if (input.pressed)
        send(button.get(), QEvent::MouseButtonPress, at, Qt::LeftButton);

    // Drawn between press and release, so a pressed input is rendered while the mouse button is
    // still held.
    QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button->render(&image);

    if (input.pressed)
        send(button.get(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    return 0;
}
