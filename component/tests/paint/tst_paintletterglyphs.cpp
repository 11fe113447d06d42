// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// A caption's glyph boxes taken from its letters: where a face's tables leave each letter one
// glyph at its own advance, the boxes are exactly those of the glyphs Qt lays out; where they
// may join, kern or replace letters, or the run has letters outside Latin, the letters are not
// used at all.
#include "lookcases.h"
#include "paint/letterglyphs.h"

#include <corvanta/buttonfont.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

enum class Expect
{
    Letters,   // from the letters, equal to the glyphs
    Glyphs,    // left to the glyphs
    EitherWay, // whichever, but never different from the glyphs
};

// The union of the glyph boxes of text laid out on one line, the first at the line's start.
struct LaidOut
{
    QRectF ink;
    qreal naturalWidth = 0;
    qreal baseline = 0;
};

LaidOut laidOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    LaidOut out{{}, line.naturalTextWidth(), line.ascent()};
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            const QRectF box = face.boundingRect(glyphs.at(g));
            if (!box.isEmpty())
                out.ink |= box.translated(positions.at(g));
        }
    }
    return out;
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
    }
};

QTEST_MAIN(TestLetterGlyphs)
#include "tst_paintletterglyphs.moc"
