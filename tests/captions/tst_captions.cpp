// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <layoutbuttons.h>

#include <fonts.h>
#include <paint/paintpreview.h>
#include <wcagcontrast.h>

#include <QPainter>
#include <QTest>

#include <cmath>

using corvanta::PreviewLook;

namespace {

const std::vector<gallery::LayoutButton> &buttons()
{
    static host::AssetLibrary assets;
    static const std::vector<gallery::LayoutButton> made =
        gallery::layoutButtons(assets, corvanta::classicPalette());
    return made;
}

struct Look
{
    PreviewLook look;
    const char *name;
};
constexpr Look looks[] = {{PreviewLook::Normal, "normal"},
                          {PreviewLook::Over, "over"},
                          {PreviewLook::Down, "down"},
                          {PreviewLook::Focus, "focus"},
                          {PreviewLook::PressedIn, "pressed in"},
                          {PreviewLook::Disabled, "disabled"}};

// Rows: every button of the layout in every look it has; disabled only where asked; only
// the buttons that are their picture where asked.
void addRows(bool withDisabled, bool shapedOnly = false)
{
    QTest::addColumn<int>("button");
    QTest::addColumn<PreviewLook>("look");
    for (std::size_t i = 0; i < buttons().size(); ++i) {
        const auto &b = *buttons()[i].button;
        if (shapedOnly && b.appearance() != corvanta::Corvantav1::Appearance::Shaped)
            continue;
        for (const Look &l : looks) {
            if (l.look == PreviewLook::PressedIn && b.mode() != corvanta::Corvantav1::Mode::Toggle)
                continue;
            if (l.look == PreviewLook::Disabled && !withDisabled)
                continue;
            QTest::addRow("%s %s", qPrintable(buttons()[i].name), l.name) << int(i) << l.look;
        }
    }
}

// The caption's own pixels at the ratio: its alpha, button-sized.
QImage captionInk(const corvanta::Corvantav1 &button, PreviewLook look, qreal dpr)
{
    QImage ink((QSizeF(button.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(dpr);
    ink.fill(Qt::transparent);
    QPainter p(&ink);
    corvanta::paintCaption(p, corvanta::previewContext(button, look));
    return ink;
}

// The device pixels the caption covers at all.
QRect inkBounds(const QImage &ink)
{
    QRect bounds;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A logical rectangle's device pixels; with a pixel of clearance on every side when inner.
QRect devicePixels(const QRect &r, qreal dpr)
{
    return QRect(QPoint(int(std::ceil(r.left() * dpr)), int(std::ceil(r.top() * dpr))),
                 QPoint(int(std::ceil((r.right() + 1) * dpr)) - 1,
                        int(std::ceil((r.bottom() + 1) * dpr)) - 1));
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

Q_DECLARE_METATYPE(corvanta::PreviewLook)

class CaptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void captionKeepsItsMarginsAtEveryScale_data() { addRows(true); }
    void captionKeepsItsMarginsAtEveryScale();
    void glyphsKeepClearOfFrameAndFocus_data() { addRows(true); }
    void glyphsKeepClearOfFrameAndFocus();
    void shapedCaptionLiesWhereTheMouseHits_data() { addRows(true, true); }
    void shapedCaptionLiesWhereTheMouseHits();
    void captionStandsOutFromItsFace_data() { addRows(false); }
    void captionStandsOutFromItsFace();
};

void CaptionsTest::initTestCase()
{
    app::installLayoutFonts();
    QVERIFY(!buttons().empty());
}

// The box lies in the content box; the glyphs take the same room at 1.5 and 2 as at 1, within
// a pixel, so a face drawn in place of a bitmap one neither grows nor shrinks the caption.
void CaptionsTest::captionKeepsItsMarginsAtEveryScale()
{
    QFETCH(int, button);
    QFETCH(PreviewLook, look);
    const auto &b = *buttons()[std::size_t(button)].button;
    const corvanta::CaptionPlacement placement =
        corvanta::captionPlacement(corvanta::previewContext(b, look));
    QVERIFY(!placement.box.isEmpty());
    QVERIFY2(placement.area.contains(placement.box),
             qPrintable(describe(placement.box) + QStringLiteral(" outside ") +
                        describe(placement.area)));
    const QRect atOne = inkBounds(captionInk(b, look, 1));
    for (const qreal dpr : {1.5, 2.0}) {
        const QRect ink = inkBounds(captionInk(b, look, dpr));
        const QRectF logical(QPointF(ink.topLeft()) / dpr, QSizeF(ink.size()) / dpr);
        const QMarginsF off(logical.left() - atOne.left(), logical.top() - atOne.top(),
                            atOne.right() + 1 - logical.right(),
                            atOne.bottom() + 1 - logical.bottom());
        QVERIFY2(qAbs(off.left()) <= 1.5 && qAbs(off.right()) <= 1.5 && qAbs(off.top()) <= 1.5 &&
                     qAbs(off.bottom()) <= 1.5,
                 qPrintable(QStringLiteral("at %1 the glyphs cover %2 device pixels, at 1 %3")
                                .arg(dpr)
                                .arg(describe(ink), describe(atOne))));
    }
}

// At least one device pixel between any glyph and the frame, and the focus rectangle.
void CaptionsTest::glyphsKeepClearOfFrameAndFocus()
{
    QFETCH(int, button);
    QFETCH(PreviewLook, look);
    const auto &b = *buttons()[std::size_t(button)].button;
    const corvanta::CaptionPlacement placement =
        corvanta::captionPlacement(corvanta::previewContext(b, look));
    const bool shaped = b.appearance() == corvanta::Corvantav1::Appearance::Shaped;
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QRect ink = inkBounds(captionInk(b, look, dpr));
        QVERIFY(!ink.isEmpty());
        if (!shaped) {
            const QRect inside = devicePixels(placement.area, dpr).adjusted(1, 1, -1, -1);
            QVERIFY2(inside.contains(ink),
                     qPrintable(QStringLiteral("at %1 glyphs %2 touch the frame, room %3")
                                    .arg(dpr)
                                    .arg(describe(ink), describe(inside))));
        }
        if (!placement.focus.isEmpty()) {
            const QRect inside =
                devicePixels(placement.focus.adjusted(1, 1, -1, -1), dpr).adjusted(1, 1, -1, -1);
            QVERIFY2(inside.contains(ink),
                     qPrintable(QStringLiteral("at %1 glyphs %2 touch the focus rectangle, room %3")
                                    .arg(dpr)
                                    .arg(describe(ink), describe(inside))));
        }
    }
}

// Where the picture is the face, what is drawn is the button: every pixel drawn lies in its
// shape, the region the mouse hits and the widget's mask, and the shape is drawn, the
// caption's part of it too.
void CaptionsTest::shapedCaptionLiesWhereTheMouseHits()
{
    QFETCH(int, button);
    QFETCH(PreviewLook, look);
    const auto &b = *buttons()[std::size_t(button)].button;
    const QRegion shape = corvanta::buttonShape(corvanta::previewContext(b, look));
    for (const qreal dpr : {1.0, 2.0}) {
        QImage drawn((QSizeF(b.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            corvanta::paintButton(p, corvanta::previewContext(b, look));
        }
        // A pixel in from its edge, where the outline's anti-aliasing ends, all of it.
        const QRegion inner = shape & shape.translated(1, 0) & shape.translated(-1, 0) &
                              shape.translated(0, 1) & shape.translated(0, -1);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const bool painted = qAlpha(drawn.pixel(x, y)) > 0;
                const QPoint logical(int(x / dpr), int(y / dpr));
                QVERIFY2(!painted || shape.contains(logical),
                         qPrintable(QStringLiteral("at %1 pixel %2,%3 drawn where the mouse misses")
                                        .arg(dpr)
                                        .arg(x)
                                        .arg(y)));
                QVERIFY2(painted || !inner.contains(logical),
                         qPrintable(QStringLiteral("at %1 pixel %2,%3 of the shape left bare")
                                        .arg(dpr)
                                        .arg(x)
                                        .arg(y)));
            }
        }
    }
}

// WCAG's 3:1 for large or bold text, the least a caption on a button needs: the caption's
// colour against the average of the face around its letters, as drawn.
void CaptionsTest::captionStandsOutFromItsFace()
{
    QFETCH(int, button);
    QFETCH(PreviewLook, look);
    const auto &b = *buttons()[std::size_t(button)].button;
    const corvanta::CaptionPlacement placement =
        corvanta::captionPlacement(corvanta::previewContext(b, look));
    const QImage drawn = corvanta::renderPreview(b, look, 1, QColor(156, 197, 224));
    const QImage ink = captionInk(b, look, 1);
    qreal r = 0, g = 0, bl = 0;
    int n = 0;
    const QRect box = placement.box & QRect(QPoint(0, 0), b.size());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (qAlpha(ink.pixel(x, y)) != 0)
                continue;
            const QColor c = drawn.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            bl += c.blueF();
            ++n;
        }
    }
    QVERIFY(n > 0);
    const QColor face = QColor::fromRgbF(float(r / n), float(g / n), float(bl / n));
    const qreal ratio = wcag::contrast(placement.text, face);
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("caption %1 on face %2: %3:1")
                                          .arg(placement.text.name(), face.name())
                                          .arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
