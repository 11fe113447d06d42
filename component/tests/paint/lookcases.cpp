// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "lookcases.h"

#include <QTest>

#include <QCursor>

#include <QFile>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using corvanta::ButtonSettings;
using corvanta::FontSpec;
using corvanta::PictureAsset;
using corvanta::PreviewLook;

namespace lookcases {
namespace {

// Keeps the bit pattern while changing the type, so values with the top bit set turn negative:
// 0x80000014 becomes -2147483628.
constexpr qint32 color(quint32 ole)
{
    return qint32(ole);
}

const FontSpec sansSerif{u"MS Sans Serif"_s, 8.25};
const FontSpec tahoma{u"Tahoma"_s, 8.25};

// Space between cells and around the strip. Half of it, negated, is also where drive() parks the
// pointer, so it must be at least 2 for that point to lie outside the button. Changing it moves
// every cell in the reference images.
constexpr int gap = 6;
const QColor panel(156, 197, 224);

QImage discImage(int side, const QColor &color)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(side * 0.06, side * 0.06, side * 0.88, side * 0.88);
    QLinearGradient g(disc.topLeft(), disc.bottomLeft());
    g.setColorAt(0, color.lighter(150));
    g.setColorAt(1, color.darker(130));
    p.setPen(QPen(Qt::white, side / 16.0));
    p.setBrush(g);
    p.drawEllipse(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 0));
    p.drawRect(QRectF(side * 0.38, side * 0.38, side * 0.24, side * 0.24));
    return image;
}

// Starts from the caption, font and transparent colour shared by the cases, then applies the extra
// settings in the order given. The caption is read as UTF-8, which the Greek and Hebrew cases
// depend on.
ButtonSettings record(const char *caption, std::initializer_list<corvanta::Setting> extra,
                      const FontSpec &font = sansSerif)
{
    ButtonSettings s{{"caption", QString::fromUtf8(caption)},
                     {"font", font},
                     {"transparentcolor", color(0x00C0A57C)}};
    for (const auto &e : extra)
        s.set(e.name, e.value);
    return s;
}

} // namespace

// Each size is drawn afresh rather than scaled from one image, so the outline grows with it: 1 px
// at 16, 2 px at 32 and 3 px at 48.
PictureAsset discIcon(const QColor &color)
{
    return PictureAsset(u"Disc"_s, PictureAsset::Form::Icon,
                        {discImage(16, color), discImage(32, color), discImage(48, color)});
}

// Drawn without antialiasing on purpose of the mask: each pixel outside the pill keeps exactly the
// mask colour, where a smoothed edge would leave blends that no longer match it. A radius of 15 on
// a height of 30 makes both ends full half circles, and the highlight, from x = 12 to 116, stays
// inside them.
PictureAsset pillBitmap(const QColor &mask)
{
    QImage image(129, 30, QImage::Format_RGB32);
    image.fill(mask);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(20, 80, 170));
    g.setColorAt(1, QColor(90, 200, 250));
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0, 0, 129, 30), 15, 15);
    p.fillPath(pill, g);
    p.fillRect(QRect(12, 3, 105, 8), QColor(170, 215, 250));
    return PictureAsset(u"Pill"_s, PictureAsset::Form::Bitmap, {image});
}

PictureAsset splashBitmap()
{
    QImage image(57, 41, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QPolygonF star;
    for (int i = 0; i < 12; ++i) {
        // Twelve corners, 30 degrees apart, alternate between radius 20 and 9, which gives six
        // points. The factor 1.35 stretches the star sideways to suit the wide image: corner 0
        // lies at (55.5, 20.5), still within the 57 px width, and corner 3 at (28.5, 29.5).
        const qreal angle = i * M_PI / 6, r = i % 2 ? 9 : 20;
        star << QPointF(28.5 + r * 1.35 * std::cos(angle), 20.5 + r * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 122, 32));
    p.drawPolygon(star);
    return PictureAsset(u"Splash"_s, PictureAsset::Form::Bitmap, {image});
}

// The second rectangle covers rows 18 and 19 of the first, so the drawing order matters. The case
// that uses this picture leaves maskcolor unset, while the pill and splash cases give white
// explicitly.
PictureAsset printerBitmap()
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.fillRect(QRect(6, 18, 36, 20), QColor(200, 200, 205));
    p.fillRect(QRect(12, 6, 24, 14), QColor(225, 235, 250));
    p.fillRect(QRect(34, 30, 4, 3), QColor(40, 200, 60));
    return PictureAsset(u"Printer"_s, PictureAsset::Form::Bitmap, {image});
}

// The table is built on the first call and then lives until the program ends, so references to its
// entries stay valid. A name serves both as a benchmark row and as the stem of a reference file,
// so it must be unique and fit for a file name; renaming a case also renames its images.
const std::vector<LookCase> &cases()
{
    static const PictureAsset blueDisc = discIcon(QColor(40, 90, 200));
    static const PictureAsset greenDisc = discIcon(QColor(40, 160, 60));
    static const PictureAsset redDisc = discIcon(QColor(200, 50, 40));
    static const std::vector<LookCase> table = {
        {"themed-blue",
         {92, 36},
         record(
             "&Windows XP",
             {{"appearancethemes", 1}, {"backcolordown", color(0x00E6EBEC)}, {"showfocus", true}})},
        {"themed-olive-picture",
         {92, 36},
         record("Olive theme", {{"appearancethemes", 2},
                                {"backcolor", color(0x00F6FFFF)},
                                {"backcolordown", color(0x00F6FFFF)},
                                {"bordercolor", color(0x00066237)},
                                {"picture", blueDisc},
                                {"showfocus", true}})},
        {"themed-silver-dropdown-picture",
         {99, 36},
         record("Customize size && icon", {{"appearancethemes", 3},
                                           {"appearancemode", 2},
                                           {"dropdownpicture", greenDisc},
                                           {"dropdownwidth", 30},
                                           {"showfocus", true}})},
        {"themed-stacked-state-pictures",
         {99, 36},
         record("Ελληνικά",
                {{"picture", blueDisc},
                 {"pictureover", greenDisc},
                 {"picturedown", redDisc},
                 {"picturealignment", 1},
                 {"captionposition", 4},
                 {"captionalignment", 7},
                 {"captioneffect", 0},
                 {"captioneffectevent", 0},
                 {"depthmode", 2},
                 {"showfocus", true}},
                FontSpec{u"Tahoma"_s, 9.75, 400, false, false, false, 161})},
        {"themed-hebrew-dropdown",
         {99, 36},
         record("עברית", {{"appearancethemes", 3}, {"appearancemode", 2}, {"showfocus", true}},
                FontSpec{u"Tahoma"_s, 9.75, 400, false, false, false, 177})},
        {"toolbar-tab",
         {92, 29},
         record("Appearance",
                {{"appearance", 5},
                 {"appearancemode", 1},
                 {"appearancethemes", 1},
                 {"backcolor", color(0x00F5D1B6)},
                 {"backcolordown", color(0x00F5D1B6)},
                 {"backcolorover", color(0x00CCF4FF)},
                 {"backcolorfocus", color(0x00F5D1B6)},
                 {"backcolordisabled", color(0x00F5D1B6)},
                 {"borderdrawevent", 1},
                 {"depthevent", 1}},
                tahoma)},
        {"toolbar-royal",
         {92, 36},
         record("Royal theme", {{"appearance", 5},
                                {"appearancethemes", 4},
                                {"backcolor", color(0x00EDE9EB)},
                                {"backcolordown", color(0x00D4AF99)},
                                {"backcolorover", color(0x00E5CFC2)},
                                {"backcolorfocus", color(0x00E5CFC2)}})},
        {"toolbar-printer-effects",
         {113, 57},
         record("Picture effect", {{"appearance", 5},
                                   {"appearancethemes", 2},
                                   {"backcolor", color(0x00A1D6C7)},
                                   {"picture", printerBitmap()},
                                   {"pictureovereffect", 2},
                                   {"picturedowneffect", 3}})},
        {"classic-toggle",
         {99, 36},
         record("All buttons", {{"appearance", 0},
                                {"appearancemode", 1},
                                {"bordercolor", color(0x80000014)},
                                {"captioneffect", 1},
                                {"captioneffectevent", 4},
                                {"showfocus", true}})},
        {"flat",
         {92, 36},
         record("Flat", {{"appearance", 1},
                         {"backcolor", color(0x00E0E0E0)},
                         {"backcolorover", color(0x00CFA8AF)},
                         {"backcolordown", color(0x00CFA8AF)},
                         {"backcolorfocus", color(0x00CFA8AF)},
                         {"backcolordisabled", color(0x8000000F)},
                         {"bordercolor", color(0x007F0000)},
                         {"borderdrawevent", 6}})},
        {"explorer-dropdown",
         {99, 36},
         record("Explorer custom", {{"appearance", 4},
                                    {"appearancemode", 2},
                                    {"backcolor", color(0x00CAA16A)},
                                    {"bordercolor", color(0x00C3CECE)},
                                    {"borderdrawevent", 6}})},
        {"shaped-pill",
         {129, 30},
         record("Light on mouse over", {{"appearance", 2},
                                        {"picture", pillBitmap(Qt::white)},
                                        {"maskcolor", color(0x00FFFFFF)},
                                        {"pictureovereffect", 2},
                                        {"borderwidth", qint16(0)},
                                        {"borderdrawevent", 1},
                                        {"picturealignment", 4},
                                        {"captionposition", 4},
                                        {"depthmode", 1},
                                        {"forecolorover", color(0x00C66938)},
                                        {"forecolordown", color(0x00C66938)},
                                        {"forecolorfocus", color(0x00C66938)}})},
        {"shaped-splash",
         {92, 43},
         record("Shaped", {{"appearance", 2},
                           {"picture", splashBitmap()},
                           {"maskcolor", color(0x00FFFFFF)},
                           {"bordercolor", color(0x80000014)},
                           {"picturealignment", 4},
                           {"captionposition", 4},
                           {"depthmode", 1},
                           {"forecolorover", color(0x00C66938)},
                           {"showfocus", true}})},
    };
    return table;
}

// Call this once the application object exists and before any button is drawn. A family the system
// already has is left alone, and a missing file is passed over without a message; Qt then draws
// the text in a substitute font, and the pictures differ for that reason alone.
void installFonts()
{
    const QString wine = u"/usr/share/wine/fonts/"_s;
    const std::pair<const char *, const char *> faces[] = {{"Tahoma", "tahoma.ttf"},
                                                           {"Tahoma", "tahomabd.ttf"},
                                                           {"MS Sans Serif", "ms_sans_serif.ttf"}};
    for (const auto &[family, file] : faces) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)) && QFile::exists(wine + file))
            QFontDatabase::addApplicationFont(wine + file);
    }
}

// The caller owns the button, which has no parent yet. Settings that create() rejects end the
// process with its error text, so the result needs no null check.
std::unique_ptr<corvanta::Corvantav1> makeButton(const ButtonSettings &settings, QSize size)
{
    QString error;
    std::unique_ptr<corvanta::Corvantav1> button(
        corvanta::Corvantav1::create(settings, nullptr, &error));
    if (!button)
        qFatal("%s", qPrintable(error));
    // Replaces the palette the desktop theme would give, so that pictures taken on different
    // desktops can be compared.
    button->setPalette(corvanta::classicPalette());
    button->resize(size);
    return button;
}

// The position in this list is the cell's index in the strip, so adding or reordering entries
// shifts the reference images. A button with neither special mode has five cells, a toggle or a
// drop-down has seven, and a mnemonic adds one more.
std::vector<StripCell> stripCells(const corvanta::Corvantav1 &button)
{
    std::vector<StripCell> cells = {{Input::None, "normal"},
                                    {Input::Hover, "over"},
                                    {Input::Press, "down (pressed, so focused)"},
                                    {Input::Focus, "focus"},
                                    {Input::Disable, "disabled"}};
    if (button.mode() == corvanta::Corvantav1::Mode::Toggle) {
        cells.push_back({Input::WriteValue, "pressed in"});
        cells.push_back({Input::ClickAndLeave, "pressed in with focus"});
    }
    if (button.mode() == corvanta::Corvantav1::Mode::DropDown) {
        cells.push_back({Input::HoverDropDown, "drop-down part over"});
        cells.push_back({Input::PressDropDown, "drop-down part down"});
    }
    // "&Windows XP" gives Alt+W and so gets this cell. In "Customize size && icon" the doubled
    // ampersand is a literal one, so no mnemonic is found and the cell is left out.
    if (!QKeySequence::mnemonic(button.caption()).isEmpty())
        cells.push_back({Input::HoldAlt, "normal with Alt held"});
    return cells;
}

// For a button of 92 x 36, cell 0 starts at (6, 6), cell 1 at (104, 6) and cell 2 at (202, 6): one
// width plus one gap further each time.
QRect stripCellRect(const LookCase &lookCase, int cell)
{
    return QRect(QPoint(gap + cell * (lookCase.size.width() + gap), gap), lookCase.size);
}

namespace {

// Where the pointer rests on the main part: its centre, or the shape's where it is shaped.
QPoint mainPoint(const corvanta::Corvantav1 &button)
{
    const QRect dropDown = button.dropDownRect();
    // The left edge of the drop-down part serves as the width of the main part. Were it at x = 69
    // on a height of 36, the main part would cover columns 0 to 68 and its centre would be (34,
    // 17).
    const QRect main =
        dropDown.isEmpty() ? button.rect() : QRect(0, 0, dropDown.left(), button.height());
    const QPoint centre = main.center();
    // An empty mask means the widget has no shape, so its plain centre will do. Otherwise the
    // point must lie in the mask, or the input would miss the button.
    if (button.mask().isEmpty() || button.mask().contains(centre))
        return centre;
    return (button.mask() & main).boundingRect().center();
}

// Brings the button into one look and leaves it there: a press or a held key stays down until
// undrive(), so the picture has to be taken between the two calls.
void drive(corvanta::Corvantav1 &button, Input input)
{
    const QPoint outside(-gap / 2, -gap / 2); // the gap beside the button, in the window
    // Starting outside makes a later move onto the button a real entry, and keeps the hover look
    // out of the cells that don't ask for it.
    QTest::mouseMove(&button, outside);
    switch (input) {
    case Input::None:
        break;
    case Input::Hover:
        QTest::mouseMove(&button, mainPoint(button));
        break;
    case Input::Press:
        QTest::mouseMove(&button, mainPoint(button));
        QTest::mousePress(&button, Qt::LeftButton, {}, mainPoint(button));
        break;
    case Input::Focus:
        button.setFocus(Qt::OtherFocusReason);
        break;
    case Input::Disable:
        button.setEnabled(false);
        break;
    case Input::WriteValue:
        // Sets the value without any click, so the button is pressed in but gains no focus.
        // ClickAndLeave reaches the same value with it.
        button.setValue(true);
        break;
    case Input::ClickAndLeave:
        QTest::mouseMove(&button, mainPoint(button));
        QTest::mouseClick(&button, Qt::LeftButton, {}, mainPoint(button));
        // Leaves again after the click, so that the pressed-in look with focus is drawn without
        // the hover look.
        QTest::mouseMove(&button, outside);
        break;
    case Input::HoverDropDown:
        QTest::mouseMove(&button, button.dropDownRect().center());
        break;
    case Input::PressDropDown:
        QTest::mouseMove(&button, button.dropDownRect().center());
        QTest::mousePress(&button, Qt::LeftButton, {}, button.dropDownRect().center());
        break;
    case Input::HoldAlt:
        QTest::keyPress(&button, Qt::Key_Alt, Qt::AltModifier);
        break;
    }
    // Delivers events still queued, so that the button has reacted before it is drawn.
    QCoreApplication::processEvents();
}

// Lets go of what drive() holds, so the next cell starts from rest.
void undrive(corvanta::Corvantav1 &button, Input input)
{
    const QPoint outside(-gap / 2, -gap / 2);
    switch (input) {
    case Input::Press:
    case Input::PressDropDown:
        // Moves off before letting go, so that the release doesn't land on the button and count as
        // a click.
        QTest::mouseMove(&button, outside);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, outside);
        break;
    case Input::HoldAlt:
        QTest::keyRelease(&button, Qt::Key_Alt, Qt::NoModifier);
        break;
    case Input::Hover:
    case Input::HoverDropDown:
        QTest::mouseMove(&button, outside);
        break;
    // The other inputs hold nothing down. A disabled or pressed-in button may stay so, because
    // each cell has a button of its own, and any focus is taken away below.
    default:
        break;
    }
    // The window keeps the focus between cells, so that no other button has it.
    button.window()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

} // namespace

// Works in three stages: a probe button tells which cells there are, a window is filled with one
// button per cell and shown, and then each button in turn is driven, drawn and released. It needs
// a running QApplication and a platform where a window can become active.
QImage renderStrip(const LookCase &lookCase, qreal scale)
{
    // The cells depend on the mode and caption, which are read from a real button, and the
    // window's size depends on their number.
    auto probe = makeButton(lookCase.settings, lookCase.size);
    const auto cells = stripCells(*probe);
    probe.reset();
    const QRect last = stripCellRect(lookCase, int(cells.size()) - 1);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 before the closing
    // gap. Five cells of 92 x 36 end at x = 489, so the strip is 496 x 48.
    const QSize size(last.right() + 1 + gap, last.bottom() + 1 + gap);

    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFocusPolicy(Qt::StrongFocus); // an active window focuses its first button else
    window.resize(size);
    std::vector<std::unique_ptr<corvanta::Corvantav1>> buttons;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        buttons.push_back(makeButton(lookCase.settings, lookCase.size));
        // Parenting comes before show(), since a child added to a window already visible stays
        // hidden until shown itself.
        buttons.back()->setParent(&window);
        buttons.back()->move(stripCellRect(lookCase, int(i)).topLeft());
    }
    // Shown away from the pointer, which then comes in over its corner, outside every button.
    window.move(100, 100);
    QCursor::setPos(10, 10);
    window.show();
    window.activateWindow();
    // Focus goes to widgets of the active window, so without activation the focus cells may come
    // out wrong. The strip is still drawn, with a warning.
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("lookcases: the strip's window did not become active");
    window.setFocus(Qt::OtherFocusReason);
    QTest::mouseMove(&window, QPoint(1, 1));
    QCoreApplication::processEvents();

    // With the pixel ratio set, painting goes on in logical coordinates, so stripCellRect() serves
    // every scale. At scale 2 a strip of 496 x 48 holds 992 x 96 pixels.
    QImage strip((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(scale);
    strip.fill(panel);
    QPainter p(&strip);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        corvanta::Corvantav1 &button = *buttons[i];
        drive(button, cells[i].input);
        p.drawImage(stripCellRect(lookCase, int(i)).topLeft(),
                    corvanta::renderCurrent(button, scale, panel));
        undrive(button, cells[i].input);
    }
    p.end();
    // A parent deletes its children, but these belong to the unique_ptrs. Unparented, they have a
    // single owner when the function ends.
    for (auto &button : buttons)
        button->setParent(nullptr);
    return strip.convertToFormat(QImage::Format_RGB32);
}

QString referenceFileName(const LookCase &lookCase, qreal scale)
{
    return u"%1@%2x.png"_s.arg(QString::fromLatin1(lookCase.name)).arg(scale);
}

} // namespace lookcases
