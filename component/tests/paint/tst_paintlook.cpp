// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "lookcases.h"
#include "paint/themepalette.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace corvanta;
using namespace Qt::Literals::StringLiterals;

namespace {

// Largest difference of any channel at which two pixels still count as equal: anti-aliased
// text and curves may move by a shade between font and raster versions.
constexpr int tolerance = 8;

// The largest of the three channel differences, with alpha left out. (100, 50, 200) against (108,
// 50, 195) gives 8, which still counts as equal because callers test for more than tolerance.
int channelDifference(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qAbs(qBlue(a) - qBlue(b)));
}

// Pixels of a and b (same size) further apart than tolerance.
int differingPixels(const QImage &a, const QImage &b, QRect *bounds = nullptr)
{
    // One opaque format for both, so alpha takes no part in the comparison and pictures loaded
    // from a file compare with freshly painted ones.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    QRect box;
    // Runs over the size of the first image alone, so a caller that can't be sure of equal sizes
    // has to compare them first, as matchesReference does.
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (channelDifference(x.pixel(col, row), y.pixel(col, row)) > tolerance) {
                ++count;
                // A default QRect is null, and uniting it with a pixel yields that pixel, so the
                // box needs no special start. Pixels (3, 2) and (10, 5) give a box at (3, 2) that
                // is 8 wide and 4 high.
                box |= QRect(col, row, 1, 1);
            }
        }
    }
    // Written even when nothing differs; the caller then gets a null rectangle.
    if (bounds)
        *bounds = box;
    return count;
}

// Scale and background are fixed here, so a difference between two results comes from the settings
// or the look. The format has no alpha; a test that measures transparency must call renderPreview
// itself.
QImage render(const Corvantav1 &button, PreviewLook look)
{
    return renderPreview(button, look, 1.0, Qt::black).convertToFormat(QImage::Format_RGB32);
}

// The caption is there first and the entries follow in order, so a case may name its own caption,
// as the mnemonic and edge tests do.
ButtonSettings settingsWith(std::initializer_list<Setting> entries)
{
    ButtonSettings s{{"caption", u"Look"_s}};
    for (const auto &e : entries)
        s.set(e.name, e.value);
    return s;
}

// Counts the paint events of the widgets it watches.
struct PaintCounter : QObject
{
    // Keyed by widget, so one counter can watch several. value() gives 0 for a widget that has not
    // painted since the last clear(), without adding an entry.
    QHash<QObject *, int> paints;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // False lets the event go on to the widget. True would swallow it, and the watched button
        // would not be drawn at all.
        return false;
    }
};

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace, with the type's qualified name.
Q_DECLARE_METATYPE(corvanta::PreviewLook)

class ButtonLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it and runs that
    // one once for each row. Renaming one of a pair means renaming the other.
    void matchesReference_data();
    void matchesReference();
    void everyLookDiffersFromNormal_data();
    void everyLookDiffersFromNormal();
    void stateBackColourFillsTheFace_data();
    void stateBackColourFillsTheFace();
    void borderOnlyInItsStates_data();
    void borderOnlyInItsStates();
    void derivedPictureFollowsTheStateEffect_data();
    void derivedPictureFollowsTheStateEffect();
    void maskColourIsNotDrawn();
    void shapedButtonIsItsPicture();
    void shapedEdgeIsAntiAliased_data();
    void shapedEdgeIsAntiAliased();
    void onlyTheChangedButtonRepaints();
    void altUnderlinesEveryButtonsMnemonic();
    void themeFollowsTheDesktopHighlight_data();
    void themeFollowsTheDesktopHighlight();
    void blankCaptionPaintsAsNone_data();
    void blankCaptionPaintsAsNone();
};

void ButtonLookTest::initTestCase()
{
    // The fonts must be installed before the check below asks for them. If that check fails, Qt
    // Test runs none of the test functions, so a missing font shows up as one clear message
    // instead of a failure for every picture.
    lookcases::installFonts();
    QVERIFY2(QFontDatabase::hasFamily(u"Tahoma"_s) && QFontDatabase::hasFamily(u"MS Sans Serif"_s),
             "the references are drawn in Tahoma and MS Sans Serif (Debian: fonts-wine)");
}

void ButtonLookTest::matchesReference_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("scale");
    for (std::size_t i = 0; i < lookcases::cases().size(); ++i) {
        // Each case gives two rows, named like "name@1x" and "name@2x". The row carries the case's
        // index, and matchesReference looks the case up again by it.
        for (const qreal scale : {1.0, 2.0}) {
            const auto &c = lookcases::cases()[i];
            QTest::addRow("%s@%gx", c.name, scale) << int(i) << scale;
        }
    }
}

// Every style in every state against the committed pictures. A missing or changed picture
// fails; corvanta-paint-references redraws them after a deliberate change.
void ButtonLookTest::matchesReference()
{
    QFETCH(int, index);
    QFETCH(qreal, scale);
    const auto &lookCase = lookcases::cases()[std::size_t(index)];
    const QString file = QDir(QStringLiteral(CORVANTA_PAINT_REFERENCE_DIR))
                             .filePath(lookcases::referenceFileName(lookCase, scale));
    // A file that is missing or can't be read gives a null image. It is caught before the size
    // comparison, so the failure tells how to draw the references.
    const QImage reference(file);
    QVERIFY2(
        !reference.isNull(),
        qPrintable(
            u"no reference %1; draw the references with: cmake --build <build> --target paint-references"_s
                .arg(file)));
    const QImage actual = lookcases::renderStrip(lookCase, scale);
    // Has to come before differingPixels, which walks the size of the drawing and would read
    // outside a smaller reference.
    QCOMPARE(actual.size(), reference.size());
    QRect bounds;
    const int differing = differingPixels(actual, reference, &bounds);
    // The tolerance is for the shade of a pixel, not for the number of pixels: a single one beyond
    // it fails the row.
    if (differing > 0) {
        // Saved under the reference's own file name, so the two are easy to match up; a drawing
        // left there by an earlier run is overwritten.
        const QString saved = QDir::temp().filePath(lookcases::referenceFileName(lookCase, scale));
        actual.save(saved);
        QStringList looks;
        // Built again just to get the titles of the strip's cells for the message.
        const auto button = lookcases::makeButton(lookCase.settings, lookCase.size);
        const auto cells = lookcases::stripCells(*button);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QRect cell = lookcases::stripCellRect(lookCase, int(i));
            // The bounds are in pixels of the scaled strip and the cell is in unscaled units,
            // hence the factor: at scale 2 a cell at (100, 0) of 92 by 36 covers (200, 0) and 184
            // by 72. As bounds is one box round all differences, an unchanged cell lying between
            // two changed ones is named as well.
            if (bounds.intersects(QRect(cell.topLeft() * scale, cell.size() * scale)))
                looks << QString::fromLatin1(cells[i].title);
        }
        QFAIL(qPrintable(u"%1 pixels differ in %2; this drawing is in %3"_s.arg(differing).arg(
            looks.join(u", "_s), saved)));
    }
}

void ButtonLookTest::everyLookDiffersFromNormal_data()
{
    QTest::addColumn<ButtonSettings>("settings");
    QTest::addColumn<PreviewLook>("look");
    QTest::addColumn<int>("atLeast");
    const struct
    {
        const char *style;
        ButtonSettings settings;
    } styles[] = {
        {"themed", settingsWith({{"showfocus", true}})},
        {"standard 3-D", settingsWith({{"appearance", 0}, {"showfocus", true}})},
        {"flat", settingsWith({{"appearance", 1}, {"showfocus", true}})},
        {"explorer", settingsWith({{"appearance", 4}, {"showfocus", true}})},
        {"toolbar", settingsWith({{"appearance", 5}, {"showfocus", true}})},
        {"shaped", settingsWith({{"appearance", 2},
                                 {"showfocus", true},
                                 {"picture", lookcases::splashBitmap()},
                                 {"maskcolor", qint32(0x00FFFFFF)}})},
    };
    // How many pixels must change at least: about a frame's worth for a state, the dots of a
    // focus outline for the focus, the caption's for disabled (greyed text), less for the
    // shaped style, whose rim alone may change.
    const std::tuple<const char *, PreviewLook, int, int> looks[] = {
        {"over", PreviewLook::Over, 200, 40},
        {"down", PreviewLook::Down, 200, 40},
        {"focus", PreviewLook::Focus, 50, 30},
        {"disabled", PreviewLook::Disabled, 40, 40}};
    for (const auto &style : styles) {
        // Compares the text of the row's style name, so renaming "shaped" in the table above would
        // silently apply the larger thresholds to it.
        const bool shaped = qstrcmp(style.style, "shaped") == 0;
        for (const auto &[name, look, atLeast, atLeastShaped] : looks)
            QTest::addRow("%s %s", style.style, name)
                << style.settings << look << (shaped ? atLeastShaped : atLeast);
    }
    // The tabs: normal and down store the same colour, and the pressed tab still stands out.
    for (const auto &style : styles) {
        ButtonSettings toggle = style.settings;
        toggle.set(u"appearancemode"_s, qint32(1));
        // The low byte is red, so this is R 182, G 209, B 245. With the same value stored for
        // down, the colour alone can't tell the pressed tab from the normal one; the threshold has
        // to be met by the rest of the drawing.
        toggle.set(u"backcolor"_s, qint32(0x00F5D1B6));
        toggle.set(u"backcolordown"_s, qint32(0x00F5D1B6));
        QTest::addRow("%s pressed in, same colours", style.style)
            << toggle << PreviewLook::PressedIn << (qstrcmp(style.style, "shaped") == 0 ? 40 : 200);
    }
}

void ButtonLookTest::everyLookDiffersFromNormal()
{
    QFETCH(ButtonSettings, settings);
    QFETCH(PreviewLook, look);
    QFETCH(int, atLeast);
    const auto button = lookcases::makeButton(settings, {92, 36});
    // Both looks are painted from the same button, so nothing but the look can differ. Changes
    // within tolerance are not counted, which keeps a barely visible shift from passing as a
    // distinct look.
    const int differing =
        differingPixels(render(*button, PreviewLook::Normal), render(*button, look));
    QVERIFY2(differing >= atLeast, qPrintable(u"only %1 pixels differ"_s.arg(differing)));
}

void ButtonLookTest::stateBackColourFillsTheFace_data()
{
    QTest::addColumn<int>("appearance");
    QTest::addColumn<PreviewLook>("look");
    QTest::addColumn<QString>("setting");
    const std::tuple<const char *, PreviewLook, const char *> states[] = {
        {"normal", PreviewLook::Normal, "backcolor"},
        {"over", PreviewLook::Over, "backcolorover"},
        {"down", PreviewLook::Down, "backcolordown"},
        {"focus", PreviewLook::Focus, "backcolorfocus"},
        {"disabled", PreviewLook::Disabled, "backcolordisabled"}};
    // Two rows for each state, one for each plain-faced style; the setting named is the one that
    // holds that state's colour.
    for (const auto &[name, look, setting] : states) {
        QTest::addRow("flat %s", name) << 1 << look << QString::fromLatin1(setting);
        QTest::addRow("explorer %s", name) << 4 << look << QString::fromLatin1(setting);
    }
}

// The plain-faced styles show a state's stored colour as it is, away from frame and caption.
void ButtonLookTest::stateBackColourFillsTheFace()
{
    QFETCH(int, appearance);
    QFETCH(PreviewLook, look);
    QFETCH(QString, setting);
    // The base colour is R 48, G 32, B 16, far from the one set next. A state that fell back to
    // backcolor would show it and fail; in the normal rows the next line replaces it.
    ButtonSettings settings =
        settingsWith({{"appearance", appearance}, {"backcolor", qint32(0x00102030)}});
    settings.set(setting, qint32(0x0000C0FF)); // R 255, G 192, B 0
    const auto button = lookcases::makeButton(settings, {92, 36});
    // Eight pixels in from the left at half height. The comparison is exact, without tolerance,
    // since a plain fill has no blended pixels there.
    QCOMPARE(render(*button, look).pixelColor(8, 18), QColor(255, 192, 0));
}

void ButtonLookTest::borderOnlyInItsStates_data()
{
    QTest::addColumn<int>("appearance");
    QTest::addColumn<qint16>("width");
    QTest::addColumn<PreviewLook>("look");
    QTest::addColumn<bool>("drawn");
    for (const int appearance : {1, 4, 5}) {
        const char *style = appearance == 1 ? "flat" : appearance == 4 ? "explorer" : "toolbar";
        QTest::addRow("%s over", style) << appearance << qint16(1) << PreviewLook::Over << true;
        QTest::addRow("%s focus", style) << appearance << qint16(1) << PreviewLook::Focus << true;
        QTest::addRow("%s normal", style)
            << appearance << qint16(1) << PreviewLook::Normal << false;
        QTest::addRow("%s down", style) << appearance << qint16(1) << PreviewLook::Down << false;
        // Over is a state in which the border is drawn, so this row shows that width 0 alone
        // suppresses it.
        QTest::addRow("%s width 0", style) << appearance << qint16(0) << PreviewLook::Over << false;
    }
}

// borderdrawevent 6 (over and focus): the border colour frames the button there only.
void ButtonLookTest::borderOnlyInItsStates()
{
    QFETCH(int, appearance);
    QFETCH(qint16, width);
    QFETCH(PreviewLook, look);
    QFETCH(bool, drawn);
    const auto button = lookcases::makeButton(settingsWith({{"appearance", appearance},
                                                            {"bordercolor", qint32(0x000000FF)},
                                                            {"borderdrawevent", 6},
                                                            {"borderwidth", width}}),
                                              {92, 36});
    // Samples the leftmost column at half height. bordercolor 0x000000FF is pure red with red in
    // the low byte. The result of the comparison is checked against drawn, so in the false rows
    // any other colour passes.
    QCOMPARE(render(*button, look).pixelColor(0, 18) == QColor(255, 0, 0), drawn);
}

void ButtonLookTest::derivedPictureFollowsTheStateEffect_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("effect");
    QTest::addColumn<PreviewLook>("look");
    QTest::addColumn<QColor>("expected");
    // The picture is R 100, G 50, B 200.
    QTest::newRow("normal as it is")
        << u"pictureovereffect"_s << 2 << PreviewLook::Normal << QColor(100, 50, 200);
    // Each channel times 1.2: 100 becomes 120, 50 becomes 60 and 200 becomes 240.
    QTest::newRow("over lighter") << u"pictureovereffect"_s << 2 << PreviewLook::Over
                                  << QColor(120, 60, 240);
    // Each channel times 0.85, with the fraction dropped: 50 gives 42.5 and so 42.
    QTest::newRow("down darker") << u"picturedowneffect"_s << 3 << PreviewLook::Down
                                 << QColor(85, 42, 170);
    // The plain mean of the channels, (100 + 50 + 200) / 3 = 116 with the fraction dropped, not a
    // weighted brightness.
    QTest::newRow("focus grey") << u"picturefocuseffect"_s << 1 << PreviewLook::Focus
                                << QColor(116, 116, 116);
    // Names no setting, so the test stores no effect and the built-in choice for disabled shows.
    // The row after it stores 0 and expects the picture unchanged, which tells a stored 0 from a
    // value not stored.
    QTest::newRow("disabled grey by default")
        << QString() << 0 << PreviewLook::Disabled << QColor(116, 116, 116);
    QTest::newRow("disabled effect none")
        << u"picturedisabledeffect"_s << 0 << PreviewLook::Disabled << QColor(100, 50, 200);
}

void ButtonLookTest::derivedPictureFollowsTheStateEffect()
{
    QFETCH(QString, setting);
    QFETCH(int, effect);
    QFETCH(PreviewLook, look);
    QFETCH(QColor, expected);
    QImage square(16, 16, QImage::Format_RGB32);
    // A single flat colour, so a pixel more or less in the picture's position does not change what
    // is sampled.
    square.fill(QColor(100, 50, 200));
    ButtonSettings settings = settingsWith(
        {{"appearance", 1},
         {"picture", PictureAsset(u"Square"_s, PictureAsset::Form::Bitmap, {square})}});
    if (!setting.isEmpty())
        settings.set(setting, qint32(effect));
    const auto button = lookcases::makeButton(settings, {92, 36});
    // The picture sits middle-left, inside the frame and padding; depth may move it a pixel.
    QCOMPARE(render(*button, look).pixelColor(12, 18), expected);
}

void ButtonLookTest::maskColourIsNotDrawn()
{
    QImage bitmap(16, 16, QImage::Format_RGB32);
    bitmap.fill(QColor(255, 0, 255));
    // One dot in a field of the mask colour. No maskcolor is set, so the test relies on the
    // default to leave out the magenta.
    bitmap.setPixelColor(8, 8, QColor(0, 128, 0));
    const auto button = lookcases::makeButton(
        settingsWith({{"picture", PictureAsset(u"Dot"_s, PictureAsset::Form::Bitmap, {bitmap})}}),
        {92, 36});
    for (const PreviewLook look : {PreviewLook::Normal, PreviewLook::Over, PreviewLook::Disabled}) {
        const QImage image = render(*button, look);
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY(image.pixelColor(x, y) != QColor(255, 0, 255));
                green += image.pixelColor(x, y) == QColor(0, 128, 0);
            }
        }
        // Exactly one green pixel proves the picture is drawn unscaled and its colour kept. The
        // disabled look greys the picture, so no pure green may remain there.
        QCOMPARE(green, look == PreviewLook::Disabled ? 0 : 1);
    }
}

// Outside its picture's mask the shaped button is not there: the parent shows through and a
// click goes past it.
void ButtonLookTest::shapedButtonIsItsPicture()
{
    QWidget parent;
    parent.resize(200, 60);
    // Declared after the parent and therefore destroyed before it, also when a failed check
    // returns early; the parent never deletes a button that the pointer still owns.
    auto button = lookcases::makeButton(settingsWith({{"appearance", 2},
                                                      {"picture", lookcases::pillBitmap(Qt::white)},
                                                      {"maskcolor", qint32(0x00FFFFFF)},
                                                      {"picturealignment", 4}}),
                                        {129, 30});
    button->setParent(&parent);
    button->move(10, 10);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(!button->mask().isEmpty());
    // The two opposite corners of the 129 by 30 button must be outside the mask, and the points
    // below, near the top, left and right edges and in the middle, inside it. A mask that is
    // inverted, shifted or too small fails one of them.
    QVERIFY(!button->mask().contains(QPoint(0, 0)));
    QVERIFY(!button->mask().contains(QPoint(128, 29)));
    for (const QPoint inside : {QPoint(64, 15), QPoint(64, 1), QPoint(5, 15), QPoint(124, 15)})
        QVERIFY2(button->mask().contains(inside),
                 qPrintable(u"%1, %2"_s.arg(inside.x()).arg(inside.y())));
    QSignalSpy clicked(button.get(), &Corvantav1::clicked);
    // The point is in the button's own coordinates. (0, 0) would not do: QTest takes a null point
    // to mean the centre of the widget.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(64, 15));
    // The click in the middle also shows that the zero before it came from the place clicked and
    // not from a button that doesn't react at all.
    QCOMPARE(clicked.count(), 1);
    button->setParent(nullptr);
}

void ButtonLookTest::shapedEdgeIsAntiAliased_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("borderWidth");
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        QTest::addRow("rim @%gx", scale) << scale << 1;
        QTest::addRow("no rim @%gx", scale) << scale << 0;
    }
}

// The splash's outline, rim or not, blends into what lies behind at every scale: most of
// the pixels along it are partly covered, none of the bitmap's stair steps show whole.
void ButtonLookTest::shapedEdgeIsAntiAliased()
{
    QFETCH(qreal, scale);
    QFETCH(int, borderWidth);
    auto button = lookcases::makeButton(settingsWith({{"caption", QString()},
                                                      {"appearance", 2},
                                                      {"picture", lookcases::splashBitmap()},
                                                      {"maskcolor", qint32(0x00FFFFFF)},
                                                      {"borderwidth", qint16(borderWidth)},
                                                      {"picturealignment", 4}}),
                                        {92, 43});
    // Calls renderPreview directly, because render() paints on black and drops alpha. On a
    // transparent ground a pixel's alpha tells how far the button covers it.
    const QImage image = renderPreview(*button, PreviewLook::Normal, scale, Qt::transparent);
    int edge = 0, partial = 0;
    // Leaves out the outermost rows and columns, so the four neighbours read below always exist.
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            if (a == 0)
                continue;
            // An edge pixel is one with some cover that has a fully transparent pixel directly
            // beside, above or below it; diagonal neighbours don't count.
            const bool outside =
                qAlpha(image.pixel(x - 1, y)) == 0 || qAlpha(image.pixel(x + 1, y)) == 0 ||
                qAlpha(image.pixel(x, y - 1)) == 0 || qAlpha(image.pixel(x, y + 1)) == 0;
            if (!outside)
                continue;
            ++edge;
            if (a < 255)
                ++partial;
        }
    }
    // Keeps a blank or nearly blank picture from being judged by a share taken from a handful of
    // pixels.
    QVERIFY(edge > 50);
    // More than half, in whole numbers: 60 of 119 passes, 60 of 120 does not.
    QVERIFY2(partial * 2 > edge,
             qPrintable(u"%1 of %2 edge pixels blended"_s.arg(partial).arg(edge)));
}

// Hovering one button repaints it and leaves its neighbour alone.
void ButtonLookTest::onlyTheChangedButtonRepaints()
{
    // Declared before the buttons, so it outlives them and can still be called while they are
    // being destroyed.
    PaintCounter counter;
    QWidget window;
    window.resize(220, 60);
    auto left = lookcases::makeButton(settingsWith({}), {92, 36});
    auto right = lookcases::makeButton(settingsWith({}), {92, 36});
    left->setParent(&window);
    right->setParent(&window);
    right->move(110, 0);
    left->installEventFilter(&counter);
    right->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the neighbour's first paint before the counts are cleared; arriving later, it
    // would be taken for a repaint caused by the hover.
    QTRY_VERIFY(counter.paints.value(right.get()) > 0);
    counter.paints.clear();
    QTest::mouseMove(left.get(), QPoint(20, 18));
    QTRY_VERIFY(left->isHovered());
    QTRY_VERIFY(counter.paints.value(left.get()) > 0);
    // A count of zero means little right after the hover, so a late paint of the neighbour gets
    // time to arrive.
    QTest::qWait(50);
    QCOMPARE(counter.paints.value(right.get()), 0);
    // The window is the buttons' parent while their pointers own them; detaching leaves each with
    // one owner.
    left->setParent(nullptr);
    right->setParent(nullptr);
}

// Only the focused button gets the key; the others must show their mnemonic too.
void ButtonLookTest::altUnderlinesEveryButtonsMnemonic()
{
    QWidget window;
    window.resize(220, 60);
    auto focused = lookcases::makeButton(settingsWith({{"caption", u"&One"_s}}), {92, 36});
    auto other = lookcases::makeButton(settingsWith({{"caption", u"&Two"_s}}), {92, 36});
    focused->setParent(&window);
    other->setParent(&window);
    other->move(110, 0);
    window.show();
    // A widget has focus only while its window is active, so hasFocus() below depends on this and
    // on the wait after it.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    // Taken before the counter is installed, because grab() paints the widget and would be counted
    // itself.
    const QImage before = other->grab().toImage();
    PaintCounter counter;
    other->installEventFilter(&counter);
    // Lets paints still pending from showing and focusing run out, so that what is counted after
    // clear() comes from the key.
    QTest::qWait(20);
    counter.paints.clear();
    QTest::keyPress(focused.get(), Qt::Key_Alt, Qt::AltModifier);
    // Must stay ahead of the grab below, which sends a paint event of its own and would make this
    // pass without any repaint from the key.
    QTRY_VERIFY(counter.paints.value(other.get()) > 0);
    QVERIFY(differingPixels(other->grab().toImage(), before) > 0);
    QTest::keyRelease(focused.get(), Qt::Key_Alt, Qt::NoModifier);
    // The macro evaluates its expression again on every try, so each one grabs a new picture until
    // the underline is gone.
    QTRY_COMPARE(differingPixels(other->grab().toImage(), before), 0);
    focused->setParent(nullptr);
    other->setParent(nullptr);
}

void ButtonLookTest::themeFollowsTheDesktopHighlight_data()
{
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QString>("theme");
    QTest::newRow("classic navy") << QColor(10, 36, 106) << u"blue"_s;
    QTest::newRow("blue selection") << QColor(49, 106, 197) << u"blue"_s;
    // A muted colour whose channels are 48 apart (160 against 112) still counts as green.
    QTest::newRow("olive green") << QColor(147, 160, 112) << u"olive"_s;
    QTest::newRow("grass green") << QColor(60, 170, 60) << u"olive"_s;
    // Blue is the strongest channel, but with only 13 between 191 and 178 the colour counts as
    // grey, not blue.
    QTest::newRow("silver grey") << QColor(178, 180, 191) << u"silver"_s;
    QTest::newRow("black") << QColor(0, 0, 0) << u"silver"_s;
    QTest::newRow("red, anything else") << QColor(200, 30, 30) << u"blue"_s;
    QTest::newRow("purple, anything else") << QColor(120, 40, 160) << u"blue"_s;
}

// Without appearancethemes the theme is the one the desktop's highlight colour suggests.
void ButtonLookTest::themeFollowsTheDesktopHighlight()
{
    QFETCH(QColor, highlight);
    QFETCH(QString, theme);
    QPalette desktop = classicPalette();
    // Nothing else in the palette changes between rows, so the theme can follow from the highlight
    // alone.
    desktop.setColor(QPalette::Highlight, highlight);
    QCOMPARE(QString::fromLatin1(themePalette(Theme::Detect, desktop).name), theme);
}

void ButtonLookTest::blankCaptionPaintsAsNone_data()
{
    QTest::addColumn<ButtonSettings>("settings");
    QTest::addColumn<qreal>("scale");
    // The embossed and shadowed rows use caption effects, which must leave no trace either when
    // the caption has nothing to show.
    const std::pair<const char *, ButtonSettings> styles[] = {
        {"themed", settingsWith({})},
        {"standard 3-D embossed", settingsWith({{"appearance", 0}, {"captioneffect", 2}})},
        {"flat shadowed", settingsWith({{"appearance", 1}, {"captioneffect", 0}})},
    };
    for (const auto &[style, settings] : styles) {
        for (const qreal scale : {1.0, 1.5, 2.0})
            QTest::addRow("%s@%gx", style, scale) << settings << scale;
    }
}

// A caption of blanks draws no pixel: its image is empty, and the button looks as it does
// without a caption.
void ButtonLookTest::blankCaptionPaintsAsNone()
{
    QFETCH(ButtonSettings, settings);
    QFETCH(qreal, scale);
    // Replaces the caption that settingsWith put in, so the two buttons differ in nothing but no
    // caption against three blanks.
    settings.set(u"caption"_s, QString());
    const auto none = lookcases::makeButton(settings, {92, 36});
    settings.set(u"caption"_s, u"   "_s);
    const auto blank = lookcases::makeButton(settings, {92, 36});
    // Compares the images exactly, unlike differingPixels: a stray pixel of the faintest shade
    // fails.
    QCOMPARE(renderPreview(*blank, PreviewLook::Normal, scale, Qt::black),
             renderPreview(*none, PreviewLook::Normal, scale, Qt::black));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included after it, as
// the next line does.
QTEST_MAIN(ButtonLookTest)
#include "tst_paintlook.moc"
