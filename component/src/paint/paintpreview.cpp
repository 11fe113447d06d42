// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "paintpreview.h"

#include "../corvantav1_p.h"

#include <QGuiApplication>
#include <QPainter>

namespace corvanta {

// Draws a button into an image of its own, either in a look the caller names or in the state its
// live input has left it. Both ways build a PaintContext through
// Corvantav1Private::paintContext(), detach it from the screen and pass it to render(), which
// clips to the button's shape and calls paintButton(). No state is kept between calls. The palette
// builder stands apart: the drawing functions here do not apply it.
QPalette classicPalette()
{
    const QColor face(212, 208, 200);
    QPalette p(Qt::black, face, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160), Qt::black,
               Qt::white, Qt::white, face);
    p.setColor(QPalette::Midlight, face);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    p.setColor(QPalette::Highlight, QColor(10, 36, 106));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // Has to follow the setColor() calls above, which write every colour group and would undo it.
    // For WindowText this grey lasts only until the last Disabled call below.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    p.setColor(QPalette::Inactive, QPalette::Mid, QColor(128, 128, 128));
    // System colour 19, inactive title-bar text, is the light grey of the classic scheme.
    p.setColor(QPalette::Disabled, QPalette::WindowText, face);
    return p;
}

PaintContext previewContext(const Corvantav1 &button, PreviewLook look, bool showMnemonic)
{
    const bool toggle = button.isCheckable();
    StateInputs in;
    StateInputs dropDown;
    switch (look) {
    case PreviewLook::Normal:
        break;
    case PreviewLook::Over:
        in.hovered = true;
        break;
    case PreviewLook::Down:
        in.hovered = in.pressed = true;
        break;
    case PreviewLook::Focus:
        in.focused = true;
        break;
    case PreviewLook::Disabled:
        in.enabled = dropDown.enabled = false;
        break;
    case PreviewLook::PressedIn:
        // On a button that is not checkable this leaves the same inputs as Normal.
        in.toggled = toggle;
        break;
    case PreviewLook::DropDownOver:
        in.hovered = dropDown.hovered = true;
        break;
    case PreviewLook::DropDownDown:
        // Only the drop-down part is pressed; the main part is merely hovered.
        in.hovered = dropDown.hovered = dropDown.pressed = true;
        break;
    }
    PaintContext c = Corvantav1Private::get(&button)->paintContext(in, dropDown, showMnemonic);
    // Drawn into an image of its own, not onto the screen the button may be a window of.
    c.devicePixelRatio = 1;
    c.device = nullptr;
    c.isWindow = false;
    return c;
}

namespace {
QImage render(const Corvantav1 &button, const PaintContext &c, qreal dpr, const QColor &background)
{
    // Rounded to whole device pixels: a 75 x 25 button at ratio 1.5 gives 112.5 x 37.5, so 113 x
    // 38.
    QImage image((QSizeF(button.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // Filled before the clip is set, so that pixels outside the shape keep the background.
    image.fill(background);
    QPainter p(&image);
    p.setClipRegion(buttonShape(c));
    paintButton(p, c);
    p.end();
    return image;
}
} // namespace

QImage renderPreview(const Corvantav1 &button, PreviewLook look, qreal dpr,
                     const QColor &background, bool showMnemonic)
{
    return render(button, previewContext(button, look, showMnemonic), dpr, background);
}

QImage renderCurrent(const Corvantav1 &button, qreal dpr, const QColor &background)
{
    using Part = Corvantav1Private::Part;
    const Corvantav1Private *d = Corvantav1Private::get(&button);
    // Qt updates these modifiers as events arrive, so Alt counts as held only once its key event
    // has been received.
    PaintContext c = d->paintContext(d->liveInputs(Part::Main), d->liveInputs(Part::DropDown),
                                     QGuiApplication::keyboardModifiers() & Qt::AltModifier);
    c.devicePixelRatio = 1;
    c.device = nullptr;
    c.isWindow = false;
    return render(button, c, dpr, background);
}

} // namespace corvanta
