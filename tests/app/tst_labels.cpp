// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <emboldenedadvance.h>
#include <facemetrics.h>
#include <labelwidget.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>

// Runs at the scale its CTest entry sets through QT_SCALE_FACTOR (1 and 2).

using layout::ControlDef;
using layout::ControlKind;

namespace {

// A transparent label of the given font and size, on a white parent it fills.
struct Probe
{
    explicit Probe(const corvanta::FontSpec &font, const QString &caption, int width = 400,
                   int height = 100)
        : def{.kind = ControlKind::Label,
              .name = "Probe",
              .width = width * 15,
              .height = height * 15,
              .props = {.caption = caption,
                        .foreColor = 0x00000000,
                        .font = font,
                        .backStyle = layout::BackStyle::Transparent}}
    {
        parent.resize(width, height);
        parent.setAutoFillBackground(true);
        parent.setPalette(QPalette(Qt::white));
        label = new app::LabelWidget(def, &parent);
    }
    ControlDef def;
    QWidget parent;
    app::LabelWidget *label = nullptr;
};

// Rows of the image, in logical pixels from the top, that hold any ink.
QList<int> inkRows(const QImage &image)
{
    QList<int> rows;
    const qreal dpr = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                const int logical = int(y / dpr);
                if (rows.isEmpty() || rows.last() != logical)
                    rows << logical;
                break;
            }
        }
    }
    return rows;
}

// Rows of ink in each run of inked rows, as [first, last] pairs.
QList<QPair<int, int>> inkBands(const QImage &image)
{
    QList<QPair<int, int>> bands;
    for (const int row : inkRows(image)) {
        if (!bands.isEmpty() && bands.last().second >= row - 1)
            bands.last().second = row;
        else
            bands.append({row, row});
    }
    return bands;
}

// The topmost inked row, in device pixels, of the outermost inked column of a band of rows:
// the rightmost column, or the leftmost.
int topOfOutermostColumn(const QImage &image, int top, int bottom, bool rightmost)
{
    for (int i = 0; i < image.width(); ++i) {
        const int x = rightmost ? image.width() - 1 - i : i;
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return y;
        }
    }
    return -1;
}

// Renders a widget with the application laid out in a direction.
QImage grabIn(Qt::LayoutDirection direction, QWidget *w)
{
    QGuiApplication::setLayoutDirection(direction);
    QCoreApplication::processEvents();
    const QImage image = w->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return image;
}

} // namespace

class LabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void linesAndWrapping_data();
    void linesAndWrapping();
    void longWordBreaksOnlyWhereItMust();
    void relaidOutWhenCaptionOrWidthChanges();
    void pitchAscentAndWidthOfTheNamedFace_data();
    void pitchAscentAndWidthOfTheNamedFace();
    void autoSizeKeepsCornerAndFitsText_data();
    void autoSizeKeepsCornerAndFitsText();
    void bitmapFacesGiveWayToScalableOnes_data();
    void bitmapFacesGiveWayToScalableOnes();
    void titleStaysBold();
    void emboldenedFaceFiguresAreTheMeasuredOnes_data();
    void emboldenedFaceFiguresAreTheMeasuredOnes();
    void partialRepaintDrawsTheSamePixels();
    void stripsAtTheTextsEdgesDrawTheSamePixels_data();
    void stripsAtTheTextsEdgesDrawTheSamePixels();
    void directionFollowsTheText_data();
    void directionFollowsTheText();
    void punctuationStaysAtTheEnd_data();
    void punctuationStaysAtTheEnd();
    void transparentLabelShowsNoBackground();
    void defaultsFollowTheSystemPalette();
};

void LabelsTest::initTestCase()
{
    app::installLayoutFonts();
}

void LabelsTest::linesAndWrapping_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines"); // the first lines as drawn
    QTest::addColumn<int>("count");         // of lines, -1 when it depends on the face
    QTest::newRow("main info list")
        << "lblInfo" << QStringList{"Corvanta v1", "Fast and stable component,"} << 9;
    // The first item is wider than the label: it breaks at the blank before "(normal/", never
    // inside that word after its slash.
    QTest::newRow("other list")
        << "lblOther"
        << QStringList{"- Set BackColor and Text color for each button state",
                       "(normal/disabled/focus/mouse over)"}
        << -1;
    QTest::newRow("try it, two lines")
        << "Label1(11)" << QStringList{"Just try it by yourself, include in this"} << 2;
}

void LabelsTest::linesAndWrapping()
{
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    QFETCH(int, count);
    Demo demo;
    app::LabelWidget *w = demo.window->controls().label(label);
    const QStringList drawn = w->layoutLines();
    if (count >= 0)
        QCOMPARE(drawn.size(), count);
    QCOMPARE(drawn.mid(0, lines.size()), lines);
    // Every break falls on a blank: the lines of each paragraph, joined by one, give it back.
    QStringList paragraphs = w->caption().split(QStringLiteral("\r\n"));
    for (QString &paragraph : paragraphs)
        paragraph = paragraph.trimmed();
    QCOMPARE(drawn.join(u' '), paragraphs.join(u' '));
    // Every line fits the width, and begins above the label's bottom.
    const QFontMetricsF fm(w->drawingFont(w->devicePixelRatioF()));
    const QList<QRectF> rects = w->layoutLineRects();
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        QVERIFY2(fm.horizontalAdvance(drawn[i]) <= w->width(), qPrintable(drawn[i]));
        QVERIFY2(rects[i].top() < w->height(), qPrintable(drawn[i]));
    }
}

void LabelsTest::longWordBreaksOnlyWhereItMust()
{
    const QString caption = QStringLiteral("a Pneumonoultramicroscopicsilicovolcanoconiosis b");
    Probe probe({.name = QStringLiteral("Tahoma"), .size = 9.75}, caption, 60);
    const QStringList drawn = probe.label->layoutLines();
    QVERIFY2(drawn.size() > 3, qPrintable(drawn.join(u'|')));
    // The word does not fit after "a", so it starts a line; it breaks between letters, and
    // its pieces give it back.
    QCOMPARE(drawn.first(), QStringLiteral("a"));
    QCOMPARE(drawn.join(QString()).remove(u' '), QString(caption).remove(u' '));
    const QFontMetricsF fm(probe.label->drawingFont(probe.label->devicePixelRatioF()));
    for (const QString &line : drawn)
        QVERIFY2(fm.horizontalAdvance(line) <= 60, qPrintable(line));
}

void LabelsTest::relaidOutWhenCaptionOrWidthChanges()
{
    Demo demo;
    app::LabelWidget *w = demo.window->controls().label("lblOther");
    const qsizetype wide = w->layoutLines().size();
    w->resize(w->width() / 2, w->height());
    QVERIFY(w->layoutLines().size() > wide);
    w->setCaption(QStringLiteral("one\r\ntwo"));
    QCOMPARE(w->layoutLines(), (QStringList{"one", "two"}));
}

void LabelsTest::pitchAscentAndWidthOfTheNamedFace_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<double>("average"); // advance in pixels; 0 where no figure is published
    QTest::addColumn<bool>("alphabet");  // the average over A-Z a-z, else letter frequency
    // Tahoma: ascent 2049 and descent 423 of 2048 units a em; letter-frequency weighted
    // advance 967 units. MS Sans Serif 8 pt: 13 px lines, ascent 11, A-Z a-z mean 6 px.
    // Fixedsys: 8 x 15 px cells, ascent 12.
    QTest::newRow("Tahoma 9.75 (lists)")
        << "Tahoma" << 9.75 << 400 << 16 << 13 << 13 * 967.0 / 2048 << false;
    QTest::newRow("Tahoma 9.75 bold (subheadings)")
        << "Tahoma" << 9.75 << 700 << 16 << 13 << 0.0 << false;
    QTest::newRow("Tahoma 14.25 (headings)")
        << "Tahoma" << 14.25 << 400 << 23 << 19 << 19 * 967.0 / 2048 << false;
    QTest::newRow("Tahoma 24 bold (title)") << "Tahoma" << 24.0 << 700 << 39 << 32 << 0.0 << false;
    QTest::newRow("MS Sans Serif 8.25 (default)")
        << "MS Sans Serif" << 8.25 << 400 << 13 << 11 << 6.0 << true;
    QTest::newRow("Fixedsys 9 (maker)") << "Fixedsys" << 9.0 << 400 << 15 << 12 << 8.0 << true;
}

void LabelsTest::pitchAscentAndWidthOfTheNamedFace()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(int, pitch);
    QFETCH(int, ascent);
    QFETCH(double, average);
    QFETCH(bool, alphabet);
    const corvanta::FontSpec font{.name = face, .size = points, .weight = weight};
    Probe probe(font, QStringLiteral("HHH\r\nHHH"));
    const qreal dpr = probe.parent.devicePixelRatioF();

    const QList<QRectF> rects = probe.label->layoutLineRects();
    QCOMPARE(rects.size(), 2);
    QCOMPARE(rects[1].top() - rects[0].top(), qreal(pitch));

    // Capitals stand on the baseline: the lowest row of a line's ink is the one above it.
    const QList<QPair<int, int>> bands = inkBands(probe.parent.grab().toImage());
    QCOMPARE(bands.size(), 2);
    QCOMPARE(bands[0].second, ascent - 1);
    QCOMPARE(bands[1].second - bands[0].second, pitch);

    if (average > 0) {
        const QFont drawn = probe.label->drawingFont(dpr);
        const qreal measured =
            app::averageAdvance(drawn, alphabet ? app::FaceFigures::Average::Alphabet
                                                : app::FaceFigures::Average::LetterFrequency);
        // fonts-wine's bitmap MS Sans Serif cannot be respaced: its mean is 6.2 px.
        QVERIFY2(qAbs(measured - average) <= average * 0.04,
                 qPrintable(QStringLiteral("%1 px, not %2").arg(measured).arg(average)));
    }
}

void LabelsTest::autoSizeKeepsCornerAndFitsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("shorter") << "Corvanta";
    QTest::newRow("longer") << "Corvanta Labs 2007, all rights reserved";
}

void LabelsTest::autoSizeKeepsCornerAndFitsText()
{
    QFETCH(QString, caption);
    Demo demo;
    app::LabelWidget *maker = demo.window->controls().label("Label17");
    // Fixedsys: 8 x 15 pixel cells; above pixel ratio 1.5 its substitute comes within a
    // pixel.
    const int slack = maker->devicePixelRatioF() < 1.5 ? 0 : 1;
    QCOMPARE(maker->pos(), QPoint(8, 48));
    QVERIFY2(qAbs(maker->width() - 18 * 8) <= slack, qPrintable(QString::number(maker->width())));
    QCOMPARE(maker->height(), 15);
    maker->setCaption(caption);
    QCOMPARE(maker->pos(), QPoint(8, 48));
    QVERIFY(qAbs(maker->width() - int(caption.size()) * 8) <= slack);
    QCOMPARE(maker->height(), 15);
}

void LabelsTest::bitmapFacesGiveWayToScalableOnes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("face"); // drawn above pixel ratio 1.5
    QTest::addColumn<bool>("bold");
    QTest::newRow("MS Sans Serif") << "Label5(0)"
                                   << "Tahoma" << false;
    QTest::newRow("Fixedsys") << "Label17"
                              << "Noto Sans Mono" << true;
    QTest::newRow("Tahoma") << "lblInfo"
                            << "Tahoma" << false;
}

void LabelsTest::bitmapFacesGiveWayToScalableOnes()
{
    QFETCH(QString, label);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    Demo demo;
    app::LabelWidget *w = demo.window->controls().label(label);
    const qreal dpr = w->devicePixelRatioF();
    if (dpr < 1.5)
        QSKIP("bitmap faces draw as they are below pixel ratio 1.5");
    const QFontInfo drawn(w->drawingFont(dpr));
    QCOMPARE(drawn.family(), face);
    QVERIFY(QFontDatabase::isSmoothlyScalable(drawn.family(), drawn.styleName()));
    QCOMPARE(drawn.bold(), bold);
}

void LabelsTest::titleStaysBold()
{
    // The title's emboldened Tahoma covers clearly more pixels in black than the regular, at
    // every scale, drawn inside the window as the user sees it.
    const auto dark = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    Demo demo;
    app::LabelWidget *title = demo.window->controls().label("Label16");
    const QImage window = demo.window->grab().toImage();
    const qreal dpr = window.devicePixelRatio();
    const int bold =
        dark(window.copy(QRect(title->mapTo(demo.window, QPoint()) * dpr, title->size() * dpr)));
    Probe regular({.name = QStringLiteral("Tahoma"), .size = 24, .weight = 400}, title->caption(),
                  title->width(), title->height());
    const int regularCount = dark(regular.parent.grab().toImage());
    QVERIFY2(bold > regularCount * 1.15,
             qPrintable(QStringLiteral("%1 : %2").arg(bold).arg(regularCount)));
}

void LabelsTest::emboldenedFaceFiguresAreTheMeasuredOnes_data()
{
    QTest::addColumn<int>("entry");
    const auto known = app::knownEmboldenedAdvances();
    for (int i = 0; i < int(known.size()); ++i) {
        const auto &k = known[size_t(i)];
        QTest::addRow("%s %d px %s", k.family, k.em,
                      k.hinting == QFont::PreferNoHinting ? "unhinted" : "hinted")
            << i;
    }
}

void LabelsTest::emboldenedFaceFiguresAreTheMeasuredOnes()
{
    // A bold label is spaced by its regular face's figure instead of a measure of it: the
    // figure must be the measure, to the last bit, for the label to be laid out the same.
    QFETCH(int, entry);
    const app::EmboldenedAdvance &k = app::knownEmboldenedAdvances()[size_t(entry)];
    const QString family = QString::fromLatin1(k.family);
    const auto average = app::namedFaceFigures(family)->average;
    QFont bold(family);
    bold.setPixelSize(k.em);
    bold.setWeight(QFont::Bold);
    bold.setHintingPreference(k.hinting);
    QCOMPARE(QFontInfo(bold).styleName(), QStringLiteral("Regular")); // emboldened
    QFont regular = bold;
    regular.setWeight(QFont::Normal);
    const qreal boldAverage = app::averageAdvance(bold, average);
    const qreal regularAverage = app::averageAdvance(regular, average);
    const auto exact = [](qreal v) {
        char text[40];
        std::snprintf(text, sizeof text, "%a", v);
        return QString::fromLatin1(text);
    };
    QCOMPARE(exact(boldAverage), exact(k.bold));
    QCOMPARE(exact(regularAverage), exact(k.normal));
    QCOMPARE(app::knownRegularAdvance(family, k.em, k.hinting, boldAverage), k.normal);
    // Another file, size or hinting measures otherwise and is measured afresh.
    QCOMPARE(app::knownRegularAdvance(family, k.em, k.hinting, boldAverage + 1.0 / 64),
             std::nullopt);
    QCOMPARE(app::knownRegularAdvance(QStringLiteral("DejaVu Sans"), k.em, k.hinting, boldAverage),
             std::nullopt);
}

void LabelsTest::partialRepaintDrawsTheSamePixels()
{
    Demo demo;
    app::LabelWidget *w = demo.window->controls().label("lblInfo");
    app::PanelWidget *panel = demo.panel("fraMain");
    const QImage whole = panel->grab().toImage();
    // Strips of the panel across the label, as a button's repaint over it would dirty them;
    // on even pixels, so that they start on a device pixel at scale 1.5 too.
    QVERIFY(w->geometry().contains(QRect(0, 8, 540, 200)));
    for (const QRect strip : {QRect(0, 38, 540, 8), QRect(200, 8, 40, 200), QRect(250, 58, 4, 4)}) {
        const QImage part = panel->grab(strip).toImage();
        const qreal dpr = part.devicePixelRatio();
        const QImage expected = whole.copy(QRect(strip.topLeft() * dpr, part.size()));
        QCOMPARE(part.convertToFormat(expected.format()), expected);
    }
}

void LabelsTest::stripsAtTheTextsEdgesDrawTheSamePixels_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("label");
    // Transparent labels of one line and of several, the Appearance panel's beside buttons.
    QTest::addRow("heading") << "fraAppearance"
                             << "Label2";
    QTest::addRow("above a row of buttons") << "fraAppearance"
                                            << "Label6";
    QTest::addRow("lines") << "fraMain"
                           << "lblInfo";
}

void LabelsTest::stripsAtTheTextsEdgesDrawTheSamePixels()
{
    // A partial repaint skips the lines whose glyphs miss the dirty area: strips two pixels
    // wide (whole device pixels at 1.5 too) along each edge of the label and of its text must
    // come out as the whole panel draws them.
    QFETCH(QString, panel);
    QFETCH(QString, label);
    Demo demo;
    app::PanelWidget *container = demo.panel(panel);
    container->show();
    app::LabelWidget *w = demo.window->controls().label(label);
    const QImage whole = container->grab().toImage();
    const qreal dpr = whole.devicePixelRatio();
    QRect text;
    for (const QRectF &line : w->layoutLineRects())
        text |= line.toAlignedRect();
    text = text.translated(w->pos()) & w->geometry();
    QList<QRect> strips;
    QRect area = w->geometry().united(text).adjusted(-6, -6, 6, 6) & container->rect();
    area.setTopLeft(QPoint(area.left() & ~1, area.top() & ~1));
    area.setSize(QSize(area.width() & ~1, area.height() & ~1));
    for (int y = area.top(); y < area.bottom(); y += 2)
        strips << QRect(area.left(), y, area.width(), 2);
    // At 1.5 a clipped glyph at the end of a long line comes out a shade off however the
    // label draws it: columns there are left to the whole-panel comparisons above.
    QList<int> columns{w->x(), w->geometry().right()};
    if (dpr == qRound(dpr))
        columns << text.left() << text.right();
    for (int x : std::as_const(columns)) {
        for (int dx = -6; dx <= 6; dx += 2)
            strips << QRect(((x + dx) & ~1), area.top(), 2, area.height());
    }
    for (const QRect &strip : std::as_const(strips)) {
        const QRect inside = strip & container->rect();
        if (inside.isEmpty())
            continue;
        const QImage part = container->grab(inside).toImage();
        const QImage expected = whole.copy(QRect(inside.topLeft() * dpr, part.size()));
        QVERIFY2(part.convertToFormat(expected.format()) == expected,
                 qPrintable(QStringLiteral("strip %1,%2 %3x%4")
                                .arg(inside.x())
                                .arg(inside.y())
                                .arg(inside.width())
                                .arg(inside.height())));
    }
}

void LabelsTest::directionFollowsTheText_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("main info list") << "lblInfo";
    QTest::newRow("main info closing line") << "Label13";
    QTest::newRow("unicode heading") << "Label15";
    QTest::newRow("tooltip heading") << "Label14";
}

void LabelsTest::directionFollowsTheText()
{
    // Under -reverse (or a right-to-left locale) English labels still read left to right:
    // the labels draw exactly as they do without it.
    QFETCH(QString, label);
    const auto render = [&](Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        Demo demo;
        const QImage image = demo.window->controls().label(label)->grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    };
    QCOMPARE(render(Qt::RightToLeft), render(Qt::LeftToRight));
}

void LabelsTest::punctuationStaysAtTheEnd_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("endsRight"); // the end of the text is its right side
    QTest::addColumn<int>("direction");  // of the application
    QTest::newRow("English, -reverse")
        << "Fast and stable component," << true << int(Qt::RightToLeft);
    QTest::newRow("English") << "Fast and stable component," << true << int(Qt::LeftToRight);
    // Hebrew reads right to left in any case: its full stop is on the left.
    QTest::newRow("Hebrew, -reverse")
        << QString::fromUtf16(u"\u05E2\u05D1\u05E8\u05D9\u05EA.") << false << int(Qt::RightToLeft);
    QTest::newRow("Hebrew") << QString::fromUtf16(u"\u05E2\u05D1\u05E8\u05D9\u05EA.") << false
                            << int(Qt::LeftToRight);
}

void LabelsTest::punctuationStaysAtTheEnd()
{
    QFETCH(QString, caption);
    QFETCH(bool, endsRight);
    QFETCH(int, direction);
    Probe probe({.name = QStringLiteral("Tahoma"), .size = 14.25}, caption, 400, 30);
    const QImage image = grabIn(Qt::LayoutDirection(direction), &probe.parent);
    // The outermost ink at the text's end is the punctuation: it rises no higher than half
    // the x-height above the baseline (ascent 19 of a 19 px em), where a letter would.
    const qreal dpr = image.devicePixelRatio();
    const int baseline = qRound(19 * dpr);
    const int top = topOfOutermostColumn(image, 0, image.height(), endsRight);
    QVERIFY2(top > baseline - qRound(5 * dpr), qPrintable(QString::number(top)));
}

void LabelsTest::transparentLabelShowsNoBackground()
{
    // Label1(11) sets a back colour (button shadow) that its transparent background never shows.
    ControlDef def{.kind = ControlKind::Label,
                   .name = "Probe",
                   .width = 1500,
                   .height = 300,
                   .props = {.caption = QStringLiteral("  "),
                             .backColor = 0x000000FF,
                             .backStyle = layout::BackStyle::Transparent}};
    QWidget parent;
    parent.resize(100, 20);
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(Qt::green));
    app::LabelWidget label(def, &parent);
    QCOMPARE(QColor(parent.grab().toImage().pixel(50, 10)), QColor(Qt::green));
    def.props.backStyle = layout::BackStyle::Opaque;
    app::LabelWidget opaque(def, &parent);
    QCOMPARE(QColor(parent.grab().toImage().pixel(50, 10)), QColor(Qt::red));
}

void LabelsTest::defaultsFollowTheSystemPalette()
{
    Demo demo;
    app::LabelWidget *label = demo.window->controls().label("Label5(0)");
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::ButtonText, QColor(200, 0, 200));
    label->setPalette(palette);
    const QImage image = label->grab().toImage();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = QColor(image.pixel(x, y)) == QColor(200, 0, 200);
    QVERIFY2(found, "the label's text does not use the button text colour");
}

QTEST_MAIN(LabelsTest)
#include "tst_labels.moc"
