// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// A caption's glyph boxes taken from its letters: where a face's tables leave each letter one
// glyph at its own advance, the boxes are exactly those of the glyphs Qt lays out; where they
// may join, kern or replace letters, or the run has letters outside Latin, the letters are not
// used at all. The same letters drawn as a glyph run draw Qt's pixels, and a caption measured
// from them breaks where Qt's layout breaks it.
#include "lookcases.h"
#include "paint/captiontext.h"
#include "paint/letterglyphs.h"

#include <corvanta/buttonfont.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

enum class Expect
{
    Letters,   // from the letters, equal to the glyphs
    Glyphs,    // left to the glyphs
    EitherWay, // whichever, but never different from the glyphs
};

// The union of the glyph boxes of text laid out on one line, the first at the line's start,
// and its glyphs with their places on the line.
struct LaidOut
{
    QRectF ink;
    qreal naturalWidth = 0;
    qreal baseline = 0;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

// The layout's text on one line, at its start.
QTextLine oneLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

LaidOut laidOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    const QTextLine line = oneLine(layout);
    LaidOut out{{}, line.naturalTextWidth(), line.ascent(), {}, {}};
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            const QRectF box = face.boundingRect(glyphs.at(g));
            if (!box.isEmpty())
                out.ink |= box.translated(positions.at(g));
        }
        out.glyphs += glyphs;
        out.positions += positions;
    }
    return out;
}

// What draw paints on a transparent canvas at the scale, a pixel and a half in from its corner
// (as a centred line may start), in black.
template <typename Draw> QImage drawn(qreal scale, Draw draw)
{
    QImage image(QSize(160, 24) * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setPen(Qt::black);
    draw(p, QPointF(1.5, 2));
    return image;
}

QFont buttonFont()
{
    return corvanta::toQFont(corvanta::FontSpec{u"MS Sans Serif"_s, 8.25});
}

QFont dejaVu()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    return font;
}

} // namespace

class TestLetterGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        lookcases::installFonts();
        QVERIFY2(QFontInfo(buttonFont()).family() == u"MS Sans Serif"_s,
                 "the button's face is needed (Debian: fonts-wine)");
    }

    void lettersGiveTheGlyphsBoxes_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Expect>("expect");

        const QFont button = buttonFont();
        QTest::newRow("words and digits") << button << u"Item 1000.42"_s << Expect::Letters;
        QTest::newRow("capitals and punctuation")
            << button << u"Hello, World! (x_y-z) 1/2"_s << Expect::Letters;
        QTest::newRow("Latin-1 and Extended-A")
            << button << u"Ünïcödé ß Œuvre ĳ"_s << Expect::EitherWay;
        QTest::newRow("blanks inside") << button << u" a  b"_s << Expect::Letters;
        QTest::newRow("trailing blank") << button << u"a b "_s << Expect::Glyphs;
        QTest::newRow("no-break space") << button << u"a\u00a0b"_s << Expect::EitherWay;
        // The face's own ligatures: three full stops make an ellipsis, T and M a trade mark.
        QTest::newRow("ellipsis ligature") << button << u"Wait..."_s << Expect::Glyphs;
        QTest::newRow("trade mark ligature") << button << u"BrandTM"_s << Expect::Glyphs;
        QTest::newRow("ligature letters apart") << button << u"T a M b . c"_s << Expect::Letters;
        QTest::newRow("combining mark") << button << u"e\u0301"_s << Expect::Glyphs;
        QTest::newRow("Cyrillic") << button << u"Русский"_s << Expect::Glyphs;
        QTest::newRow("Hebrew") << button << u"עברית"_s << Expect::Glyphs;
        QTest::newRow("soft hyphen") << button << u"co\u00adop"_s << Expect::Glyphs;
        QTest::newRow("tab") << button << u"a\tb"_s << Expect::Glyphs;
        // A face that kerns its letters is left to the glyphs whatever the text.
        QTest::newRow("kerning face") << dejaVu() << u"Wave"_s << Expect::Glyphs;
        QFont spaced = button;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        QTest::newRow("letter spacing") << spaced << u"Item"_s << Expect::Glyphs;
        QFont capitals = button;
        capitals.setCapitalization(QFont::AllUppercase);
        QTest::newRow("capitalised") << capitals << u"Item"_s << Expect::Glyphs;
    }

    void lettersGiveTheGlyphsBoxes()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(Expect, expect);
        const LaidOut glyphs = laidOut(text, font);
        const auto run = corvanta::letterRun(text, font, QPointF(0, glyphs.baseline));
        if (expect == Expect::Letters)
            QVERIFY(run);
        if (expect == Expect::Glyphs)
            QVERIFY(!run);
        if (run) {
            QCOMPARE(run->ink, glyphs.ink);
            QCOMPARE(run->advance, glyphs.naturalWidth);
        }

        const auto letters = corvanta::letterGlyphs(text, font);
        QCOMPARE(bool(letters), bool(run));
        if (!letters)
            return;
        QCOMPARE(letters->advance, glyphs.naturalWidth);
        QCOMPARE(letters->run.glyphIndexes(), glyphs.glyphs);
        QList<QPointF> onLine;
        for (const QPointF &at : letters->run.positions())
            onLine << at + QPointF(0, glyphs.baseline);
        QCOMPARE(onLine, glyphs.positions);
        QTextLayout layout(text, font);
        const QTextLine line = oneLine(layout);
        for (const qreal scale : {1.0, 1.25, 2.0}) {
            const QImage byQt = drawn(scale, [&](QPainter &p, QPointF at) { line.draw(&p, at); });
            const QImage byLetters = drawn(scale, [&](QPainter &p, QPointF at) {
                p.drawGlyphRun(at + QPointF(0, glyphs.baseline), letters->run);
            });
            QVERIFY2(byLetters == byQt, qPrintable(u"at scale %1"_s.arg(scale)));
        }
    }

    // A caption drawn from its letters' glyphs must draw what Qt's layout of it draws, in a
    // face the rasteriser emboldens or slants, and with the decorations of its font.
    void captionDrawsAsQtDoes_data()
    {
        QTest::addColumn<QFont>("font");
        const QFont plain = buttonFont();
        QFont underlined = plain;
        underlined.setUnderline(true);
        QFont struck = plain;
        struck.setStrikeOut(true);
        QFont overlined = plain;
        overlined.setOverline(true);
        QFont bold = plain;
        bold.setWeight(QFont::Bold);
        QFont italic = plain;
        italic.setItalic(true);
        QTest::newRow("plain") << plain;
        QTest::newRow("bold") << bold;
        QTest::newRow("italic") << italic;
        QTest::newRow("underlined") << underlined;
        QTest::newRow("struck out") << struck;
        QTest::newRow("overlined") << overlined;
    }

    void captionDrawsAsQtDoes()
    {
        QFETCH(QFont, font);
        const QString caption = u"Item 1000.42"_s;
        const corvanta::CaptionLines &lines =
            corvanta::layOutCaption(caption, font, 200, false, Qt::AlignLeft);
        QCOMPARE(lines.lines.size(), size_t(1));
        QTextLayout layout(lines.text, font);
        const QTextLine line = oneLine(layout);
        const QImage byQt = drawn(1, [&](QPainter &p, QPointF at) {
            line.draw(&p, QPointF(std::floor(at.x()), at.y() + lines.ascent - line.ascent()));
        });
        const QImage byCaption = drawn(1, [&](QPainter &p, QPointF at) {
            corvanta::drawCaptionLines(p, QRect(QPoint(int(at.x()), int(at.y())), lines.size),
                                       lines, font);
        });
        QVERIFY(byCaption == byQt);
    }

    // Lines measured from the letters must break where Qt's own layout breaks them: at the
    // caption's width and a pixel either side.
    void captionBreaksAsQtDoes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("slack"); // the width tried, past the caption's own

        for (const QString &caption : {u"Item 1000.42"_s, u"Olive theme"_s, u"W"_s,
                                       u"Custom color"_s, u"a very long caption of words"_s}) {
            for (const int slack : {-1, 0, 1}) {
                QTest::addRow("%s, %+d", qPrintable(caption), slack) << caption << slack;
            }
        }
    }

    void captionBreaksAsQtDoes()
    {
        QFETCH(QString, caption);
        QFETCH(int, slack);
        const QFont font = buttonFont();
        const LaidOut natural = laidOut(caption, font);
        const int width = int(std::ceil(natural.naturalWidth)) + slack;

        // Qt's lines at the width: at blanks, or anywhere where a word is wider.
        QTextLayout layout(caption, font);
        QList<std::pair<int, int>> expected;
        qreal widest = 0;
        for (const auto wrap : {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
            QTextOption option;
            option.setWrapMode(wrap);
            layout.setTextOption(option);
            expected.clear();
            widest = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                expected << std::pair(line.textStart(), line.textLength());
                widest = qMax(widest, line.naturalTextWidth());
            }
            layout.endLayout();
            if (widest <= width)
                break;
        }

        const corvanta::CaptionLines &lines =
            corvanta::layOutCaption(caption, font, width, false, Qt::AlignLeft);
        QList<std::pair<int, int>> actual;
        for (const auto &line : lines.lines)
            actual << std::pair(line.start, line.length);
        QCOMPARE(actual, expected);
        if (expected.size() == 1)
            QCOMPARE(lines.lines.front().width, natural.naturalWidth);
    }
};

QTEST_MAIN(TestLetterGlyphs)
#include "tst_paintletterglyphs.moc"
