// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The caption layout's shortcuts against what they stand in for: the glyphs' boxes against
// the drawn pixels in both faces, the lines kept for a caption's own width against Qt laying
// it out at that width, and the answers kept from the last questions against the questions.
#include <fonts.h>
#include <paint/captiontext.h>
#include <paint/fontmemo.h>

#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

namespace {

QFont face(const QString &family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The logical pixels the lines cover drawn in drawFont at the pixel ratio, relative to their box.
QRect drawnPixels(const corvanta::CaptionLines &lines, const QFont &drawFont, qreal dpr)
{
    const int m = 2 * lines.pitch;
    const QRect canvas = QRect(QPoint(0, 0), lines.size).adjusted(-m, -m, m, m);
    QImage image((QSizeF(canvas.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-canvas.topLeft());
        p.setPen(Qt::black);
        corvanta::drawCaptionLines(p, QRect(QPoint(0, 0), lines.size), lines, drawFont);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                ink |= QRect(int(x / dpr), int(y / dpr), 1, 1);
        }
    }
    return ink.translated(canvas.topLeft());
}

} // namespace

class CaptionShapingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void inkBoundHoldsTheDrawnInk_data();
    void inkBoundHoldsTheDrawnInk();
    void linesAtTheCaptionsWidthAreQts_data();
    void linesAtTheCaptionsWidthAreQts();
    void keptAnswersFollowTheQuestion_data();
    void keptAnswersFollowTheQuestion();
};

void CaptionShapingTest::initTestCase()
{
    app::installLayoutFonts();
}

void CaptionShapingTest::inkBoundHoldsTheDrawnInk_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("mnemonic");
    QTest::addColumn<int>("alignment");

    // The bitmap face is drawn in a substitute above 1.5: its boxes come from the substitute's
    // lines before they are fitted to the bitmap face's widths.
    const QFont bitmap = face(QStringLiteral("MS Sans Serif"), 11);
    const QFont bitmapBold = face(QStringLiteral("MS Sans Serif"), 11, true);
    const QFont scalable = face(QStringLiteral("DejaVu Sans"), 13);
    const int centre = Qt::AlignHCenter, right = Qt::AlignRight;
    QTest::newRow("one line") << "Item 12.34" << bitmap << 91 << false << centre;
    QTest::newRow("wide letters") << "WWW MMM www" << bitmap << 91 << false << centre;
    QTest::newRow("narrow letters") << "illicit lilt" << bitmap << 91 << false << right;
    QTest::newRow("bold") << "Office theme" << bitmapBold << 91 << false << centre;
    QTest::newRow("wrapped") << "Save all the open files now" << bitmap << 50 << false << centre;
    QTest::newRow("mnemonic") << "&Save as" << bitmap << 91 << true << centre;
    QTest::newRow("mnemonic on a wrapped line")
        << "Print the &whole document" << bitmap << 60 << true << right;
    QTest::newRow("line separator") << "Two\nlines" << bitmap << 91 << false << centre;
    QTest::newRow("accents") << QStringLiteral("Ångström Éclair") << bitmap << 91 << false
                             << centre;
    QTest::newRow("ligature letters") << "office fluff" << bitmap << 91 << false << centre;
    QTest::newRow("right to left")
        << QStringLiteral("שלום עולם") << bitmap << 91 << false << centre;
    QTest::newRow("scalable face") << "Item 12.34" << scalable << 91 << false << centre;
}

// Where a bound lies inside the room the glyphs must keep to, the layout keeps the caption
// where the drawn pixels would have put it, and the caption's image is cut to the face's box:
// a bound that misses a pixel of either face moves captions, a face's box that misses one
// cuts glyphs.
void CaptionShapingTest::inkBoundHoldsTheDrawnInk()
{
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(int, width);
    QFETCH(bool, mnemonic);
    QFETCH(int, alignment);
    const corvanta::CaptionLines lines =
        corvanta::layOutCaption(caption, font, width, mnemonic, Qt::Alignment(alignment));
    QVERIFY(!lines.lines.empty());
    const QRect ink = corvanta::captionInk(lines);
    QVERIFY(!ink.isEmpty());
    const QRect bound = corvanta::captionInkBound(lines);
    QVERIFY2(bound.contains(ink),
             qPrintable(QStringLiteral("bound %1, ink %2").arg(describe(bound), describe(ink))));
    // The quick bound stands in for the placed glyphs' boxes: it holds them, or it would pass
    // a caption whose glyphs touch.
    const QRect quick = corvanta::captionQuickBound(lines);
    QVERIFY2(
        quick.contains(bound),
        qPrintable(QStringLiteral("quick %1, bound %2").arg(describe(quick), describe(bound))));
    // The caption's image at a whole pixel ratio takes the bound of the face drawn there.
    for (const qreal dpr : {1.0, 2.0, 3.0}) {
        const QFont drawFont = corvanta::captionDrawingFont(font, dpr);
        const QRect face = corvanta::captionFaceBound(lines, drawFont);
        const QRect drawn = drawnPixels(lines, drawFont, dpr);
        QVERIFY2(face.contains(drawn), qPrintable(QStringLiteral("at %1: face %2, drawn %3")
                                                      .arg(dpr)
                                                      .arg(describe(face), describe(drawn))));
    }
}

void CaptionShapingTest::linesAtTheCaptionsWidthAreQts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");

    QTest::newRow("bitmap face") << "Item 12.34" << face(QStringLiteral("MS Sans Serif"), 11);
    QTest::newRow("scalable face") << "Item 12.34" << face(QStringLiteral("DejaVu Sans"), 13);
    // Its last letter reaches past its advance and past the box.
    QTest::newRow("overhanging last letter")
        << "Of staff" << face(QStringLiteral("DejaVu Serif"), 15, false, true);
    QTest::newRow("trailing blank") << "Open all " << face(QStringLiteral("DejaVu Sans"), 13);
}

// A caption is measured in its room and then drawn in a box of its own width: the lines it
// keeps for that width, and for a pixel less, are the ones Qt makes there.
void CaptionShapingTest::linesAtTheCaptionsWidthAreQts()
{
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    const corvanta::CaptionLines roomy =
        corvanta::layOutCaption(caption, font, 200, false, Qt::AlignHCenter);
    QCOMPARE(roomy.lines.size(), size_t(1));
    for (const int width : {roomy.size.width(), roomy.size.width() - 1}) {
        const corvanta::CaptionLines own =
            corvanta::layOutCaption(caption, font, width, false, Qt::AlignHCenter);
        QTextLayout layout(caption, font);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QList<int> expected;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            expected << line.textStart() << line.textLength();
        }
        layout.endLayout();
        QList<int> got;
        for (const auto &line : own.lines)
            got << line.start << line.length;
        QVERIFY2(got == expected, qPrintable(QStringLiteral("at width %1").arg(width)));
    }
}

void CaptionShapingTest::keptAnswersFollowTheQuestion_data()
{
    QTest::addColumn<QFont>("otherFont");
    QTest::addColumn<int>("otherWidth");
    QTest::addColumn<bool>("otherMnemonic");

    const QFont font = face(QStringLiteral("DejaVu Sans"), 13);
    QTest::newRow("an equal font of its own")
        << face(QStringLiteral("DejaVu Sans"), 13) << 200 << true;
    QTest::newRow("another size") << face(QStringLiteral("DejaVu Sans"), 20) << 200 << true;
    QTest::newRow("bold") << face(QStringLiteral("DejaVu Sans"), 13, true) << 200 << true;
    QTest::newRow("another family") << face(QStringLiteral("MS Sans Serif"), 13) << 200 << true;
    QTest::newRow("narrower") << font << 40 << true;
    QTest::newRow("no mnemonic") << font << 200 << false;
}

// One caption asked for in turns, the questions apart in one respect: each answer, and each
// font's hash, is the one for its own question, never the one before.
void CaptionShapingTest::keptAnswersFollowTheQuestion()
{
    QFETCH(QFont, otherFont);
    QFETCH(int, otherWidth);
    QFETCH(bool, otherMnemonic);
    const QString caption = QStringLiteral("Save &all files");
    const QFont font = face(QStringLiteral("DejaVu Sans"), 13);
    struct Question
    {
        QFont font;
        int width;
        bool mnemonic;
    };
    const Question questions[] = {{font, 200, true}, {otherFont, otherWidth, otherMnemonic}};
    std::vector<corvanta::CaptionLines> first;
    for (int round = 0; round < 3; ++round) {
        for (size_t q = 0; q < std::size(questions); ++q) {
            const Question &asked = questions[q];
            QCOMPARE(corvanta::fontHash(asked.font), qHash(asked.font));
            QCOMPARE(corvanta::sharedFont(asked.font), asked.font);
            const corvanta::CaptionLines lines = corvanta::layOutCaption(
                caption, asked.font, asked.width, asked.mnemonic, Qt::AlignHCenter);
            QCOMPARE(lines.font, asked.font);
            QCOMPARE(lines.mnemonic >= 0, asked.mnemonic);
            QCOMPARE(lines.lines.size() > 1, asked.width < 100);
            if (round == 0) {
                first.push_back(lines);
                continue;
            }
            QCOMPARE(lines.text, first[q].text);
            QCOMPARE(lines.size, first[q].size);
            QCOMPARE(lines.lines.size(), first[q].lines.size());
            QCOMPARE(lines.ascent, first[q].ascent);
        }
    }
}

QTEST_MAIN(CaptionShapingTest)
#include "tst_captionshaping.moc"
