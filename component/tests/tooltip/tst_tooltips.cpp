// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "tooltip/compositing.h"
#include "tooltip/tooltipcontroller.h"
#include "tooltip/tooltipgeometry.h"
#include "tooltip/tooltipwindow.h"

#include <corvanta/corvantav1.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <climits>

using namespace corvanta;

namespace {

// In button coordinates, inside the 99 x 36 button that makeButton() makes by default.
// restPointer() falls back to it when the wanted screen position lies off the button.
constexpr QPoint restSpot(30, 18);

// Found by scanning the application's top-level widgets, so a tooltip left behind by any button is
// counted too. Hidden windows that still exist are not.
QList<TooltipWindow *> shownTooltips()
{
    QList<TooltipWindow *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("corvanta-tooltip") && w->isVisible())
            shown << qobject_cast<TooltipWindow *>(w);
    }
    return shown;
}

// Null for no tooltip and also for two or more, so QVERIFY(shownTooltip()) asserts exactly one.
TooltipWindow *shownTooltip()
{
    const auto shown = shownTooltips();
    return shown.size() == 1 ? shown.first() : nullptr;
}

// A field left at its default is not stored at all, so the button is created without that setting.
struct TooltipSettings
{
    int style = -1; // -1: not stored
    QString title;
    int icon = 0;
    // Wider than the 32-bit setting, so that -1 can mean not stored beside every colour value from
    // 0 up.
    qint64 back = -1;
    qint64 fore = -1;
};

// The parent owns the button. It becomes visible only once the parent is, which lets a test build
// its window first and show it later.
Corvantav1 *makeButton(QWidget *parent, const TooltipSettings &t, const QString &text,
                       const QRect &geometry = QRect(40, 40, 99, 36))
{
    ButtonSettings settings{{"caption", QStringLiteral("Tooltip")}};
    if (t.style >= 0)
        settings.set("tooltipstyle", qint32(t.style));
    if (!t.title.isEmpty())
        settings.set("tooltiptitle", t.title);
    if (t.icon)
        settings.set("tooltipicon", qint32(t.icon));
    if (t.back >= 0)
        settings.set("tooltipbackcolor", qint32(t.back));
    if (t.fore >= 0)
        settings.set("tooltipforecolor", qint32(t.fore));
    QString error;
    Corvantav1 *button = Corvantav1::create(settings, parent, &error);
    // qFatal ends the whole run, so callers use the result without a null check.
    if (!button)
        qFatal("%s", qPrintable(error));
    button->setGeometry(geometry);
    button->setToolTipText(text);
    button->show();
    return button;
}

// What the button gets when the pointer rests on it.
void restPointer(Corvantav1 *button, QPoint globalPos = {})
{
    // QPoint's null is (0, 0), so that screen position cannot be asked for: it counts as not
    // given.
    if (globalPos.isNull())
        globalPos = button->mapToGlobal(restSpot);
    // A spot off the button stands for a pointer on it whose screen position is given.
    const QPoint local = button->mapFromGlobal(globalPos);
    // sendEvent delivers before it returns, so the tests look for the tooltip right after this
    // call, without waiting.
    QHelpEvent help(QEvent::ToolTip, button->rect().contains(local) ? local : restSpot, globalPos);
    QApplication::sendEvent(button, &help);
}

// The sum of the three channel differences, from 0 to 765. Alpha is left out, so callers check it
// separately.
int distance(QRgb a, const QColor &b)
{
    return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue());
}

// Translucent pixels such as a soft shadow are not counted.
QColor mostCommonOpaqueColor(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    // Fully transparent black is never among the counted keys, so its count is 0 and the first
    // real colour beats it. With no opaque pixel it stays, and the result is plain black.
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return QColor::fromRgb(best);
}

// The bounds of the runs of text rows, top to bottom: rows holding pixels of the text colour,
// separated by rows without any.
QList<QRect> inkLines(const QImage &image, const QRect &area, const QColor &fore)
{
    // A single empty row ends a run: ink in rows 5 to 7 and again in row 9 gives two rectangles, 3
    // rows and 1 row high. Within a line of text, tall letters bridge the gap under the dot of an
    // i.
    QList<QRect> lines;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // right stays -1 when the row has no ink, which works because the area's columns start at
        // 0 or later.
        int left = INT_MAX, right = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The slack takes in pixels slightly off the text colour; paler edge pixels of a glyph
            // are dropped, so the bounds can be a little tight.
            if (qAlpha(p) == 255 && distance(p, fore) < 40) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        if (right < 0) {
            inLine = false;
            continue;
        }
        const QRect row(left, y, right - left + 1, 1);
        if (inLine)
            lines.last() |= row;
        else
            lines << row;
        inLine = true;
    }
    return lines;
}

// Rows of the image, top to bottom, with how many pixels of the colour each holds.
QList<int> colorCountPerRow(const QImage &image, const QColor &color)
{
    // Rows without the colour get a 0, so the index in the list is the row's y in the image.
    QList<int> counts;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 255 && distance(image.pixel(x, y), color) < 6;
        counts << n;
    }
    return counts;
}

// The spread between the strongest and weakest channel. Greys give 0 and the pink (255, 192, 192)
// gives 63, so neither those text colours nor that background passes for a coloured icon.
bool isSaturated(QRgb p)
{
    return qMax(qRed(p), qMax(qGreen(p), qBlue(p))) - qMin(qRed(p), qMin(qGreen(p), qBlue(p))) >
           100;
}

// Renders the widget itself rather than copying the screen, so overlapping windows do not show.
// Image coordinates are window coordinates at a device pixel ratio of 1, which the pixel checks
// rely on.
QImage grabOf(TooltipWindow *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Lets QTest carry the struct as a data column. The macro has to stand outside any namespace,
// hence its place after the helpers.
Q_DECLARE_METATYPE(TooltipSettings)

class TooltipsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just around each test function.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void showsStyle_data();
    void showsStyle();
    void balloonStemPointsAtPointer_data();
    void balloonStemPointsAtPointer();
    void pointerTooltipStartsBesideCursor_data();
    void pointerTooltipStartsBesideCursor();
    void placement_data();
    void placement();
    void hides_data();
    void hides();
    void escapeDismissesOnlyTheTooltip();
    void oneTooltipAtATime();
    void tabFocusShowsTooltipUnderButton();
    void tabFocusTooltipLeavesTheNextButtonFree();
    void textChangeReachesDescriptionAndShownTooltip();
    void longTextStaysLonger();

private:
    // The parent of the buttons in most tests. cleanup() deletes it and they go with it, so no
    // pointer to such a button outlives its row.
    std::unique_ptr<QWidget> m_host;
};

void TooltipsTest::initTestCase()
{
    // Glyph stems this large have pixels of the full text colour to sample.
    QFont font = QToolTip::font();
    // This font is shared by the whole process, so it has to be set before the first tooltip is
    // made and holds for all the tests.
    font.setPixelSize(18);
    QToolTip::setFont(font);
}

void TooltipsTest::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->setGeometry(100, 100, 400, 300);
    m_host->show();
    // Waiting here lets the tests map button positions to the screen on a window that is really
    // up.
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TooltipsTest::cleanup()
{
    // The host goes first, taking its buttons along, so the last check also proves that a tooltip
    // still showing disappears with its button, at once and without an event loop.
    m_host.reset();
    // Both overrides are global and would otherwise leak into the next row.
    setDesktopCompositesForTesting(std::nullopt);
    TooltipController::setDisplayTimeForTesting(0);
    QVERIFY(shownTooltips().isEmpty());
}

void TooltipsTest::showsStyle_data()
{
    QTest::addColumn<TooltipSettings>("settings");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("composited");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<bool>("rightToLeft");

    const QPalette tips = QToolTip::palette();
    // Compared for equality with colours read from an image, which are in the RGB spec; QColor's
    // comparison takes the spec into account, hence toRgb().
    const QColor tipBack = tips.color(QPalette::Inactive, QPalette::ToolTipBase).toRgb();
    const QColor tipText = tips.color(QPalette::Inactive, QPalette::ToolTipText).toRgb();
    const QColor pink(255, 192, 192), grey(128, 128, 128);

    QTest::newRow("standard") << TooltipSettings{} << "This a classic tooltip" << false << tipBack
                              << tipText << false;
    QTest::newRow("standard with title") << TooltipSettings{-1, "New from version 4"}
                                         << "With tooltip" << false << tipBack << tipText << false;
    QTest::newRow("balloon") << TooltipSettings{1, "Balloon tooltip"} << "This a balloon tooltip"
                             << true << tipBack << tipText << false;
    // Same content as the row before. Only the compositing differs, which leads showsStyle() to
    // check the window's mask instead of its alpha.
    QTest::newRow("balloon without compositing")
        << TooltipSettings{1, "Balloon tooltip"} << "This a balloon tooltip" << false << tipBack
        << tipText << false;
    QTest::newRow("rectangular with icon")
        << TooltipSettings{2, "Rectangular tooltip", 2} << "This a tooltip" << false << tipBack
        << tipText << false;
    // The colours are stored with red in the lowest byte: 0x00C0C0FF is red 0xFF, green 0xC0, blue
    // 0xC0, the pink (255, 192, 192) expected here.
    QTest::newRow("custom colours")
        << TooltipSettings{1, "Custom tooltip", 2, 0x00C0C0FF, 0x00808080}
        << "This a balloon tooltip customized" << true << pink << grey << false;
    // No setting asks for right to left: the last column only tells the test which edge to expect,
    // and the layout has to follow from the text.
    QTest::newRow("right-to-left")
        << TooltipSettings{1, QString::fromUtf16(u"עברית")}
        << QString::fromUtf16(u"זהו טקסט עברי ארוך יותר") << true << tipBack << tipText << true;
    QTest::newRow("right-to-left with icon")
        << TooltipSettings{2, QString::fromUtf16(u"עברית"), 3}
        << QString::fromUtf16(u"זהו טקסט עברי ארוך יותר") << false << tipBack << tipText << true;
}

void TooltipsTest::showsStyle()
{
    QFETCH(TooltipSettings, settings);
    QFETCH(QString, text);
    QFETCH(bool, composited);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(bool, rightToLeft);
    // Has to come before the pointer rests, since the tooltip shown then is checked against it.
    setDesktopCompositesForTesting(composited);
    Corvantav1 *button = makeButton(m_host.get(), settings, text);

    restPointer(button);
    TooltipWindow *window = shownTooltip();
    QVERIFY(window);
    // A style that was not stored, -1 here, is expected to act as style 0.
    QCOMPARE(window->tooltipStyle(), qMax(0, settings.style));
    QCOMPARE(window->title(), settings.title);
    QCOMPARE(window->text(), text);
    QVERIFY(window->isWindow());

    const QImage image = grabOf(window);
    // Holds because the bubble's fill covers more pixels than the text, the border or the icon.
    QCOMPARE(mostCommonOpaqueColor(image), back);

    // The text is the last line of ink; the icon, if any, sits at the title's leading edge,
    // where it may hold pixels of the text colour too, so the title is measured beside it.
    const QRect content = window->outlineRect().adjusted(3, 3, -3, -3);
    // The area is drawn in by 3 pixels on each side to keep the border out of the ink.
    const QList<QRect> lines = inkLines(image, content, fore);
    QVERIFY(!lines.isEmpty());
    const QRect body = lines.last();
    QRect titleArea(content.topLeft(), QPoint(content.right(), body.top() - 1));
    // Cuts off the 16 columns of the icon. With the body's right edge at 100 the icon takes
    // columns 85 to 100 and the title area ends at 84; left to right, a body starting at 10 moves
    // the area's start to 26.
    if (settings.icon && rightToLeft)
        titleArea.setRight(body.right() - 16);
    else if (settings.icon)
        titleArea.setLeft(body.left() + 16);
    const QList<QRect> titleLines = inkLines(image, titleArea, fore);
    // One run exactly, so a title that is missing or wrapped fails, and so does stray ink above
    // the text when there is no title.
    QCOMPARE(titleLines.size(), settings.title.isEmpty() ? 0 : 1);
    if (!settings.title.isEmpty()) {
        // The title leads on the same side as the text, after the icon and its gap.
        const QRect title = titleLines.first();
        // The icon's 16 pixels and a gap of 6: with the body's ink starting at 10, the title's
        // should start at 32.
        const int iconRoom = settings.icon ? 16 + 6 : 0;
        const int expected = rightToLeft ? body.right() - iconRoom : body.left() + iconRoom;
        const int actual = rightToLeft ? title.right() : title.left();
        // Glyphs do not fill their cells to the edge, so two lines aligned alike can start a few
        // pixels apart.
        QVERIFY2(
            qAbs(actual - expected) <= 3,
            qPrintable(QStringLiteral("title edge at %1, expected %2").arg(actual).arg(expected)));
        // The title is shorter than the text, so when both align right its left end must lie well
        // inside.
        if (rightToLeft)
            QVERIFY(title.left() > body.left() + 10);
        if (settings.icon) {
            const int iconX = rightToLeft ? body.right() - 15 : body.left();
            int iconPixels = 0;
            // Four rows more on either side, because the icon can be taller than the title's ink.
            for (int y = title.top() - 4; y <= title.bottom() + 4; ++y)
                for (int x = iconX; x < iconX + 16; ++x)
                    iconPixels += isSaturated(image.pixel(x, y));
            QVERIFY2(iconPixels > 20, "no icon at the title's leading edge");
        }
    }

    if (settings.style == 1) {
        QCOMPARE(window->isComposited(), composited);
        // The stem: above the body, a few pixels of the bubble's colour that narrow upwards.
        const QList<int> perRow = colorCountPerRow(image, back);
        // The search cannot run off the end: the image's most common colour was just found to be
        // the bubble's, so some row holds it.
        const int first =
            int(std::find_if(perRow.cbegin(), perRow.cend(), [](int n) { return n > 0; }) -
                perRow.cbegin());
        // Near the tip a row has under 8 pixels. Six rows on it must be wider than at two rows,
        // yet under 20, so still stem and not body.
        QVERIFY(perRow.at(first) < 8);
        QVERIFY(perRow.at(first + 6) > perRow.at(first + 2));
        QVERIFY(perRow.at(first + 6) < 20);
        const int widest = *std::max_element(perRow.cbegin(), perRow.cend());
        // Some row must span most of the outline, or the narrow rows above would prove nothing
        // about a bubble below them.
        QVERIFY(widest > window->outlineRect().width() * 3 / 4);
        if (composited) {
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            const QRect outline = window->outlineRect();
            // Two rows under the outline the alpha must be partial: 0 would mean no shadow, 255 a
            // solid edge.
            const QRgb below = image.pixel(outline.center().x(), outline.bottom() + 2);
            QVERIFY2(qAlpha(below) > 0 && qAlpha(below) < 255, "no soft shadow below");
        } else {
            // Without compositing there is no alpha to shape the window, so the mask has to cut
            // the corners away. The outline includes the stem, so its top left corner lies beside
            // the stem.
            QVERIFY(!window->mask().isEmpty());
            QVERIFY(!window->mask().contains(window->outlineRect().topLeft()));
            QVERIFY(!window->mask().contains(window->outlineRect().bottomRight()));
            QVERIFY(window->mask().contains(window->outlineRect().center()));
        }
    }
}

void TooltipsTest::balloonStemPointsAtPointer_data()
{
    QTest::addColumn<QPoint>("pointer"); // relative to the screen's corner nearest to it
    QTest::addColumn<bool>("stemOnTop");
    QTest::newRow("middle of the screen") << QPoint(300, 300) << true;
    // Too little room under the pointer puts the balloon above it, and so the stem at its bottom.
    QTest::newRow("near the bottom") << QPoint(300, -20) << false;
    QTest::newRow("near the right edge") << QPoint(-12, 300) << true;
    QTest::newRow("near the left edge") << QPoint(12, 300) << true;
    QTest::newRow("bottom right corner") << QPoint(-12, -12) << false;
}

void TooltipsTest::balloonStemPointsAtPointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, stemOnTop);
    // The tip is found by alpha below, which needs a composited window.
    setDesktopCompositesForTesting(true);
    Corvantav1 *button = makeButton(m_host.get(), {1, "Balloon tooltip"}, "Points at the spot");
    const QRect screen = button->screen()->availableGeometry();
    // QRect's right() and bottom() are the last pixel inside, hence the 1. On a screen with
    // columns 0 to 1919, -12 gives 1908. Values from 0 up are used as global coordinates
    // unchanged.
    const QPoint spot(pointer.x() < 0 ? screen.right() + 1 + pointer.x() : pointer.x(),
                      pointer.y() < 0 ? screen.bottom() + 1 + pointer.y() : pointer.y());

    restPointer(button, spot);
    TooltipWindow *window = shownTooltip();
    QVERIFY(window);
    QCOMPARE(window->stemSide(), stemOnTop ? StemSide::Top : StemSide::Bottom);
    // outlineRect() is in window coordinates and leaves out the shadow, so only the bubble and
    // stem have to fit on the screen.
    const QRect outline = window->outlineRect().translated(window->pos());
    QVERIFY(screen.contains(outline));

    // The tip is the outermost opaque row; it sits on the spot.
    const QImage image = grabOf(window);
    const int tipY = stemOnTop ? window->outlineRect().top() : window->outlineRect().bottom();
    int tipX = -1;
    // Ends with the rightmost pixel of the tip's row that is more than half opaque, which passes
    // over faint shadow.
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, tipY)) > 128)
            tipX = x;
    QVERIFY(tipX >= 0);
    QVERIFY2(qAbs(window->x() + tipX - spot.x()) <= 1,
             qPrintable(
                 QStringLiteral("tip at %1, pointer at %2").arg(window->x() + tipX).arg(spot.x())));
    QVERIFY(qAbs(window->y() + tipY - spot.y()) <= 2);
    // Not even the shadow's margin lies under the pointer, which would leave the button.
    QVERIFY(!window->geometry().contains(spot));
}

// The styles without a stem, which are placed by their top left corner instead of a tip.
void TooltipsTest::pointerTooltipStartsBesideCursor_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("standard") << -1;
    QTest::newRow("rectangular") << 2;
}

void TooltipsTest::pointerTooltipStartsBesideCursor()
{
    QFETCH(int, style);
    Corvantav1 *button = makeButton(m_host.get(), {style, "Title"}, "Beside the cursor");
    const QPoint spot = button->mapToGlobal(restSpot);
    restPointer(button, spot);
    TooltipWindow *window = shownTooltip();
    QVERIFY(window);
    // Its left edge near the hotspot, its top clear of the arrow below it.
    QVERIFY2(window->x() >= spot.x() && window->x() <= spot.x() + 4,
             qPrintable(QStringLiteral("left edge %1, pointer %2").arg(window->x()).arg(spot.x())));
    // At least 16 pixels down keeps clear of the arrow, at most 24 keeps the tooltip near it.
    QVERIFY(window->y() >= spot.y() + 16);
    QVERIFY(window->y() <= spot.y() + 24);
    QVERIFY(!window->geometry().contains(spot));
}

void TooltipsTest::placement_data()
{
    QTest::addColumn<QPoint>("spot");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("above");
    // A 100 x 40 tooltip on a 400 x 300 screen with a 4 pixel margin; below starts 20 under the
    // spot, above ends 4 over it.
    QTest::newRow("room below") << QPoint(100, 100) << 10 << QRect(90, 120, 100, 40) << false;
    // Below would need rows 280 to 319, past the limit of 296. Above, the last row is 256, so 40
    // rows start at 217.
    QTest::newRow("no room below flips above")
        << QPoint(100, 260) << 10 << QRect(90, 217, 100, 40) << true;
    // 390 - 10 would start at 380 and run off the screen, so the frame is pushed to 400 - 4 - 100
    // = 296.
    QTest::newRow("right edge pushes left")
        << QPoint(390, 100) << 10 << QRect(296, 120, 100, 40) << false;
    // 2 - 10 = -8 is pushed in to the margin, 4.
    QTest::newRow("left edge pushes right")
        << QPoint(2, 100) << 10 << QRect(4, 120, 100, 40) << false;
    // An indent of half the width puts the middle over the spot: 200 - 50 = 150.
    QTest::newRow("centred") << QPoint(200, 100) << 50 << QRect(150, 120, 100, 40) << false;
}

// Pure geometry with a made-up screen, so the result does not depend on the machine's display.
void TooltipsTest::placement()
{
    QFETCH(QPoint, spot);
    QFETCH(int, indent);
    // Made from the spot in the order x, first row below, last row above, indent.
    const TooltipAnchor anchor{spot.x(), spot.y() + 20, spot.y() - 4, indent};
    const TooltipPlacement placed = placeTooltip(QSize(100, 40), anchor, QRect(0, 0, 400, 300), 4);
    QTEST(placed.frame, "frame");
    QTEST(placed.above, "above");
}

enum class Dismissal
{
    Leave,
    Click,
    Escape,
    Timeout,
    Destroyed,
    Hidden,
    // Here the button's parent is hidden, so nobody calls hide() on the button itself.
    PanelHidden,
    Disabled
};
Q_DECLARE_METATYPE(Dismissal)

void TooltipsTest::hides_data()
{
    QTest::addColumn<Dismissal>("dismissal");
    QTest::addColumn<int>("style");
    // Two styles by eight ways to dismiss, sixteen rows.
    for (auto [name, style] : {std::pair("standard", -1), std::pair("balloon", 1)}) {
        const auto row = [&](const char *what, Dismissal d) {
            QTest::addRow("%s: %s", name, what) << d << style;
        };
        row("leave", Dismissal::Leave);
        row("click", Dismissal::Click);
        row("escape", Dismissal::Escape);
        row("timeout", Dismissal::Timeout);
        row("button destroyed", Dismissal::Destroyed);
        row("button hidden", Dismissal::Hidden);
        row("panel hidden", Dismissal::PanelHidden);
        row("button disabled", Dismissal::Disabled);
    }
}

void TooltipsTest::hides()
{
    QFETCH(Dismissal, dismissal);
    QFETCH(int, style);
    // Set before the tooltip is shown, so that its display time is the short one from the start.
    if (dismissal == Dismissal::Timeout)
        TooltipController::setDisplayTimeForTesting(100);
    // A parent between the host and the button, which the panel row can hide while the host stays
    // visible.
    auto *panel = new QWidget(m_host.get());
    panel->setGeometry(0, 0, 300, 200);
    panel->show();
    QPointer<Corvantav1> button = makeButton(panel, {style, "Title"}, "Goes away");
    restPointer(button);
    // Turns null when the window is deleted, which the check at the end uses to tell deleted from
    // hidden.
    QPointer<TooltipWindow> window = shownTooltip();
    QVERIFY(window);

    switch (dismissal) {
    case Dismissal::Leave: {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        break;
    }
    case Dismissal::Click:
        QTest::mouseClick(button, Qt::LeftButton, {}, restSpot);
        break;
    case Dismissal::Escape:
        QTest::keyClick(button, Qt::Key_Escape);
        break;
    // Nothing to do: the wait below outlasts the 100 ms set above.
    case Dismissal::Timeout:
        break;
    case Dismissal::Destroyed:
        // Deleting a child takes it off its parent's list, so the panel does not delete it again.
        delete button;
        break;
    case Dismissal::Hidden:
        button->hide();
        break;
    case Dismissal::PanelHidden:
        panel->hide();
        break;
    case Dismissal::Disabled:
        button->setEnabled(false);
        break;
    }
    // Shorter than the display time, which only the timeout row cuts down.
    QTRY_VERIFY_WITH_TIMEOUT(shownTooltips().isEmpty(), 2000);
    if (dismissal == Dismissal::Destroyed || dismissal == Dismissal::Hidden)
        QVERIFY(!window); // gone, not merely hidden
}

void TooltipsTest::escapeDismissesOnlyTheTooltip()
{
    // A QDialog closes on Escape by default, which shows whether the key got past the tooltip.
    QDialog dialog;
    dialog.setGeometry(150, 150, 300, 200);
    auto *edit = new QLineEdit(&dialog);
    edit->setGeometry(10, 150, 100, 24);
    Corvantav1 *button = makeButton(&dialog, {1, "Title"}, "Escape me");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The key goes to a widget other than the button, so the tooltip must catch it wherever the
    // focus is.
    edit->setFocus();

    restPointer(button);
    QVERIFY(shownTooltip());
    // The first Escape is used up by the tooltip and the dialog stays; the second finds no tooltip
    // and closes it.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(shownTooltips().isEmpty());
    QVERIFY(dialog.isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TooltipsTest::oneTooltipAtATime()
{
    Corvantav1 *first = makeButton(m_host.get(), {1, "First"}, "one", QRect(10, 10, 99, 36));
    Corvantav1 *second = makeButton(m_host.get(), {}, "two", QRect(10, 60, 99, 36));
    Corvantav1 *third = makeButton(m_host.get(), {2, "Third"}, "three", QRect(10, 110, 99, 36));
    // No leave event is sent in between, so each new tooltip has to replace the previous one
    // itself. Returning to the first button checks that a replaced tooltip can come back.
    for (Corvantav1 *button : {first, second, third, first}) {
        restPointer(button);
        const auto shown = shownTooltips();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), button->toolTipText());
    }
}

void TooltipsTest::tabFocusShowsTooltipUnderButton()
{
    Corvantav1 *first = makeButton(m_host.get(), {}, "first", QRect(10, 10, 99, 36));
    Corvantav1 *second = makeButton(m_host.get(), {1, "Keyboard"}, "second", QRect(10, 60, 99, 36));
    // Keyboard focus needs an active window, so hasFocus() would fail without this wait.
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    // The focus moves for a reason other than Tab, which must not bring up a tooltip here.
    first->setFocus(Qt::OtherFocusReason);
    QVERIFY(shownTooltips().isEmpty());

    QElapsedTimer clock;
    // Started before the key press so that it covers the whole delay. For a delay of 700 ms, the
    // check below accepts 630 ms.
    clock.start();
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    // After the delay a resting pointer waits for, not at once.
    QVERIFY(shownTooltips().isEmpty());
    QTRY_VERIFY(shownTooltip());
    // A coarse timer may fire a few per cent early.
    QVERIFY(clock.elapsed() * 10 >= 9 * second->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    TooltipWindow *window = shownTooltip();
    QCOMPARE(window->text(), "second");
    const QRect outline = window->outlineRect().translated(window->pos());
    const QRect button(second->mapToGlobal(QPoint(0, 0)), second->size());
    QVERIFY(outline.top() > button.bottom());
    // One pixel of slack for halves lost when the centres are rounded.
    QVERIFY(qAbs(outline.center().x() - button.center().x()) <= 1);

    QTest::keyClick(second, Qt::Key_Backtab);
    QVERIFY(first->hasFocus());
    // The wait accepts any single tooltip, so the text check after it also demands that the second
    // button's is already gone.
    QTRY_VERIFY(shownTooltip());
    QCOMPARE(shownTooltip()->text(), "first");
}

void TooltipsTest::tabFocusTooltipLeavesTheNextButtonFree()
{
    // Tab runs from start to the button over next, which lies right under it.
    Corvantav1 *start = makeButton(m_host.get(), {}, QString(), QRect(200, 10, 99, 36));
    // Ends at row 185 and the next button starts at 190, so a tooltip in its usual place below
    // would cover that button.
    Corvantav1 *over = makeButton(m_host.get(), {1, "Title"}, "over", QRect(10, 150, 99, 36));
    Corvantav1 *next = makeButton(m_host.get(), {}, QString(), QRect(10, 190, 99, 36));
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    start->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(start, Qt::Key_Tab);
    QVERIFY(over->hasFocus());
    QTRY_VERIFY(shownTooltip());
    const QRect outline = shownTooltip()->outlineRect().translated(shownTooltip()->pos());
    const QRect below(next->mapToGlobal(QPoint(0, 0)), next->size());
    QVERIFY2(!outline.intersects(below), "the tooltip covers the next button");
    // Clear of the next button is not enough: the tooltip has to sit above its own button.
    QVERIFY(outline.bottom() < over->mapToGlobal(QPoint(0, 0)).y());

    // Tabbing on before the delay shows nothing for the button passed over.
    QTest::keyClick(over, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Backtab);
    QTest::keyClick(over, Qt::Key_Backtab);
    QVERIFY(start->hasFocus());
    // Waits out the full delay and 100 ms more, so a timer still pending for the button passed
    // over would have shown its tooltip. The other two buttons have no text to show.
    QTest::qWait(next->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 100);
    QVERIFY(shownTooltips().isEmpty());
}

void TooltipsTest::textChangeReachesDescriptionAndShownTooltip()
{
    Corvantav1 *button = makeButton(m_host.get(), {2, "Title"}, "old");
    // Asks the accessibility interface, as a screen reader would, instead of the widget's
    // property.
    const auto description = [button] {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
    };
    QCOMPARE(description(), "old");
    restPointer(button);
    QVERIFY(shownTooltip());
    const int oldWidth = shownTooltip()->width();

    button->setToolTipText("a new and much longer text");
    QCOMPARE(description(), "a new and much longer text");
    // The window is looked up anew after each change, so the test holds whether it is updated in
    // place or replaced.
    QVERIFY(shownTooltip());
    QCOMPARE(shownTooltip()->text(), "a new and much longer text");
    QVERIFY(shownTooltip()->width() > oldWidth);

    // Clearing the text takes down the tooltip on show, and resting the pointer again must not
    // bring up an empty one.
    button->setToolTipText(QString());
    QVERIFY(shownTooltips().isEmpty());
    restPointer(button);
    QVERIFY(shownTooltips().isEmpty());

    // A description the program gave the button itself outlives any tooltip text.
    button->setAccessibleDescription("the program's own");
    button->setToolTipText("another text");
    QCOMPARE(button->accessibleDescription(), "the program's own");
    QCOMPARE(description(), "the program's own");
}

void TooltipsTest::longTextStaysLonger()
{
    TooltipContent shortTip, longTip;
    shortTip.text = QStringLiteral("Thai");
    longTip.text = QString(200, u'x');
    // The least display time is longer than the 2 seconds hides() waits, so a tooltip there cannot
    // pass by simply timing out.
    QVERIFY(tooltipDisplayMsec(shortTip) >= 3000);
    QVERIFY(tooltipDisplayMsec(longTip) > tooltipDisplayMsec(shortTip));
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TooltipsTest)
#include "tst_tooltips.moc"
