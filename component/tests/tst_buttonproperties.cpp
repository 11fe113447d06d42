// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Every setting is a property: set, read back, change signal, repaint, reset to the default,
// and a live change that shows in the widget's own grab.
#include <corvanta/corvantav1.h>

#include <QMetaProperty>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace corvanta;
using B = Corvantav1;

namespace {

// Installed as an event filter, it counts the paint events delivered to the watched object. Those
// a grab() causes count too, so a test has to read the number after its own grabs.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False passes the event on. True would swallow it and leave the button unpainted.
        return false;
    }
};

QPixmap discPixmap(const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 14, 14);
    // Painting ends here, so the conversion below does not read an image that still has an active
    // painter.
    p.end();
    return QPixmap::fromImage(image);
}

// Pixmaps have no equality of their own: compare their pixels.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Only a pair of pixmaps takes this path; anything else falls through to QVariant's own
    // equality. Both images go to one format first, because QImage counts images of different
    // formats as unequal. Two null pixmaps compare equal, which covers a picture that is not set.
    if (a.metaType() == QMetaType::fromType<QPixmap>() &&
        b.metaType() == QMetaType::fromType<QPixmap>()) {
        const QImage x = a.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage y = b.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
        return x == y;
    }
    return a == b;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so every row starts with fresh buttons.
class ButtonPropertiesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySettingIsALiveProperty_data();
    void everySettingIsALiveProperty();
    void enumsTakeTheirKeyNames_data();
    void enumsTakeTheirKeyNames();
    void colourPropertiesKeepSystemColours();
    void shapeFollowsALiveChange_data();
    void shapeFollowsALiveChange();
    void pressOutsideTheShapeGoesNowhere();
};

void ButtonPropertiesTest::everySettingIsALiveProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("showsInGrab");
    const QColor red(Qt::red);
    // The name serves as both the row's tag and the property to look up. Leaving shows at false
    // skips only the comparison of grabs; the signal, repaint and reset checks still run.
    const auto row = [](const char *name, const QVariant &value, bool shows = false) {
        QTest::newRow(name) << QByteArray(name) << value << shows;
    };
    row("extentX", 3000);
    row("extentY", 700);
    row("caption", QStringLiteral("&Other"), true);
    row("font", QFont(QStringLiteral("DejaVu Sans"), 14), true);
    row("transparentColor", QColor(1, 2, 3));
    row("appearance", QVariant::fromValue(B::Appearance::Flat), true);
    row("appearanceThemes", QVariant::fromValue(B::Theme::Silver), true);
    row("appearanceMode", QVariant::fromValue(B::Mode::DropDown), true);
    for (const char *name : {"backColor", "foreColor"})
        row(name, red, true);
    for (const char *name :
         {"backColorOver", "backColorDown", "backColorFocus", "backColorDisabled", "foreColorOver",
          "foreColorDown", "foreColorFocus", "foreColorDisabled", "toolTipBackColor",
          "toolTipForeColor"})
        row(name, red);
    row("borderColor", red, true);
    row("borderWidth", 0, true);
    // Wrapped in B::States so that the variant holds the flag set's type and not that of a single
    // enumerator.
    row("borderDrawEvent", QVariant::fromValue(B::States(B::Over)));
    row("maskColor", QColor(Qt::white));
    row("captionPosition", QVariant::fromValue(B::Placement::TopLeft), true);
    row("captionAlignment", QVariant::fromValue(B::Placement::BottomRight));
    row("captionEffect", QVariant::fromValue(B::CaptionEffect::Embossed), true);
    row("captionEffectEvent", QVariant::fromValue(B::States(B::Focus)));
    row("picture", discPixmap(Qt::blue), true);
    for (const char *name :
         {"pictureOver", "pictureDown", "pictureFocus", "pictureDisabled", "dropDownPicture"})
        row(name, discPixmap(Qt::green));
    row("dropDownWidth", 30);
    row("pictureAlignment", QVariant::fromValue(B::Placement::Centre));
    row("pictureOffsetX", -2);
    row("pictureOffsetY", 3);
    for (const char *name : {"pictureOverEffect", "pictureDownEffect", "pictureFocusEffect"})
        row(name, QVariant::fromValue(B::PictureEffect::Darker));
    // Unlike the three effects above, this row tries None: a row whose value the button already
    // has is stopped by the check on the initial value.
    row("pictureDisabledEffect", QVariant::fromValue(B::PictureEffect::None));
    row("depthMode", QVariant::fromValue(B::DepthMode::PictureOnly));
    row("depthEvent", QVariant::fromValue(B::States(B::Over | B::Focus)));
    row("showFocus", true);
    row("toolTipStyle", QVariant::fromValue(B::ToolTipStyle::Balloon));
    row("toolTipTitle", QStringLiteral("Title"));
    row("toolTipIcon", QVariant::fromValue(B::ToolTipIcon::Warning));
}

void ButtonPropertiesTest::everySettingIsALiveProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(bool, showsInGrab);

    B button;
    const B sibling; // starts with the same settings, which it shares until one changes
    button.setText(QStringLiteral("Button"));
    button.resize(110, 36);
    button.show();
    // A window that is not exposed gets no paint events, and the wait for a repaint further down
    // would time out.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    PaintCounter counter;
    button.installEventFilter(&counter);

    const QMetaObject *mo = button.metaObject();
    const int index = mo->indexOfProperty(name);
    QVERIFY2(index >= 0, name.constData());
    const QMetaProperty property = mo->property(index);
    QVERIFY(property.isWritable());
    QVERIFY(property.isResettable());
    QVERIFY(property.hasNotifySignal());
    // The signal is known only at run time, so the spy takes it as a string. The leading "2" is
    // the code the SIGNAL() macro puts before a signature.
    QSignalSpy notified(&button, QByteArray("2" + property.notifySignal().methodSignature()));
    QVERIFY(notified.isValid());

    const QVariant initial = property.read(&button);
    // The default comes from a new button that has had no setup. The temporary lives to the end of
    // this statement, long enough for the read.
    const QVariant byDefault = property.read(std::make_unique<B>().get());
    QVERIFY2(!sameValue(initial, value), "the test value must differ from the one it has");
    // Paints still pending from the setup are handled here, before the count is taken, so they
    // cannot pass for the repaint that the change must cause.
    QCoreApplication::processEvents();
    const QImage before = button.grab().toImage();
    const int paints = counter.paints;

    QVERIFY(property.write(&button, value));
    QVERIFY(sameValue(property.read(&button), value));
    // The sibling was made before the write, so a change that leaked into shared settings would
    // show up here.
    QVERIFY(sameValue(property.read(&sibling), byDefault));
    QCOMPARE(notified.count(), 1);
    // This wait must come before the next grab, which would raise the count by itself and hide a
    // missing repaint.
    QTRY_VERIFY(counter.paints > paints);
    if (showsInGrab)
        QVERIFY(button.grab().toImage() != before);
    // The same value again is no change.
    property.write(&button, value);
    QCOMPARE(notified.count(), 1);

    QVERIFY(property.reset(&button));
    QVERIFY(sameValue(property.read(&button), byDefault));
    // The count runs over the whole test: one signal for the first write, none for the repeated
    // one, one for the reset.
    QCOMPARE(notified.count(), 2);
    // The first picture returns only if the button started at the default. The setup gives it a
    // text, so a property that this affects may reset to something other than its initial value.
    if (sameValue(initial, byDefault))
        QCOMPARE(button.grab().toImage(), before);
}

void ButtonPropertiesTest::enumsTakeTheirKeyNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("appearance") << QByteArray("appearance") << "Flat"
                                << QVariant::fromValue(B::Appearance::Flat);
    QTest::newRow("theme") << QByteArray("appearanceThemes") << "Royal"
                           << QVariant::fromValue(B::Theme::Royal);
    QTest::newRow("mode") << QByteArray("appearanceMode") << "Toggle"
                          << QVariant::fromValue(B::Mode::Toggle);
    QTest::newRow("placement") << QByteArray("pictureAlignment") << "BottomRight"
                               << QVariant::fromValue(B::Placement::BottomRight);
    QTest::newRow("state set") << QByteArray("depthEvent") << "Over|Focus"
                               << QVariant::fromValue(B::States(B::Over | B::Focus));
}

void ButtonPropertiesTest::enumsTakeTheirKeyNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    B button;
    // The meta-object system turns the key into the enum value, and "Over|Focus" into a combined
    // flag set. setProperty() returns false for a key it cannot convert.
    QVERIFY(button.setProperty(name, key));
    QCOMPARE(button.property(name), expected);
}

void ButtonPropertiesTest::colourPropertiesKeepSystemColours()
{
    B button;
    // The button face as a record stores it and as Designer edits it.
    ButtonSettings settings{{"caption", QStringLiteral("Face")},
                            {"backcolor", qint32(0x8000000F)},
                            {"bordercolor", qint32(0x007F0000)}};
    // With a null parent nothing else owns the button, so the unique_ptr deletes it. A rejected
    // record gives null, caught on the next line.
    std::unique_ptr<B> fromRecord(B::create(settings, nullptr));
    QVERIFY(fromRecord);
    // In 0x8000000F the top bit marks a system colour and the low byte, 15, is its index. The
    // QColor carries the same 32 bits as its ARGB value. Plain colours have red in the lowest
    // byte, so 0x007F0000 reads as blue 127.
    QCOMPARE(fromRecord->backColor(), B::systemColor(15));
    QCOMPARE(fromRecord->backColor().rgba(), 0x8000000Fu);
    QCOMPARE(fromRecord->borderColor(), QColor(0, 0, 127));
    // A system colour follows the palette: the face repaints in the new button colour.
    fromRecord->resize(80, 30);
    fromRecord->setAppearance(B::Appearance::Flat);
    QPalette palette = fromRecord->palette();
    palette.setColor(QPalette::Button, QColor(10, 200, 10));
    // The palette changes after the record was read, so the test fails if the system colour was
    // fixed to a plain one at creation.
    fromRecord->setPalette(palette);
    const QImage grab = fromRecord->grab().toImage();
    QCOMPARE(grab.pixelColor(5, 5), QColor(10, 200, 10));
}

void ButtonPropertiesTest::shapeFollowsALiveChange_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    // A hidden button works its shape out when shown, or when painted before that, as a
    // window rendered off screen is.
    QTest::newRow("hidden, rendered") << false;
}

void ButtonPropertiesTest::shapeFollowsALiveChange()
{
    QFETCH(bool, shown);
    // A shaped button's mask is its picture: changing the picture moves it at once.
    QImage wide(60, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QImage narrow = wide.copy();
    // Only the left 20 columns stay red and the rest is magenta, so (10, 10) lies inside the shape
    // and (50, 10) outside it.
    narrow.fill(QColor(255, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            narrow.setPixelColor(x, y, Qt::red);
    QWidget window;
    // The window owns the button and deletes it, hence the reference to a bare new.
    B &button = *new B(&window);
    button.resize(60, 20);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QImage frame(60, 20, QImage::Format_ARGB32_Premultiplied);
    // Rendering the window paints the hidden button and so brings its mask up to date. For a shown
    // button this does nothing, so the setters alone must have moved the mask.
    const auto settle = [&] {
        if (!shown)
            window.render(&frame);
    };
    button.setAppearance(B::Appearance::Shaped);
    button.setPictureAlignment(B::Placement::TopLeft);
    button.setPicture(QPixmap::fromImage(wide));
    settle();
    // An empty region from mask() means that no mask is set, which is as good here because the
    // wide picture fills the whole button.
    QVERIFY(button.mask().isEmpty() || button.mask().contains(QPoint(50, 10)));
    button.setPicture(QPixmap::fromImage(narrow));
    settle();
    QVERIFY(!button.mask().isEmpty());
    QVERIFY(button.mask().contains(QPoint(10, 10)));
    QVERIFY(!button.mask().contains(QPoint(50, 10)));
}

void ButtonPropertiesTest::pressOutsideTheShapeGoesNowhere()
{
    // A disc: the mask holds it in a few coarse bands, which take in pixels beside its rim.
    QImage disc(40, 40, QImage::Format_RGB32);
    disc.fill(QColor(255, 0, 255));
    {
        // Without antialiasing every pixel is exactly red or exactly magenta, which the search
        // below relies on. The inner scope ends the painter before the image is used.
        QPainter p(&disc);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(QRect(0, 0, 40, 40));
    }
    QWidget window;
    B &button = *new B(&window);
    button.resize(120, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button.setAppearance(B::Appearance::Shaped);
    button.setPictureAlignment(B::Placement::TopLeft);
    button.setPicture(QPixmap::fromImage(disc));
    const QRegion mask = button.mask();
    QVERIFY(!mask.isEmpty());
    QVERIFY(mask.rectCount() <= 6);
    QPoint beside(-1, -1);
    // Finds the first pixel that the mask holds but the disc does not; a negative x means none
    // found yet and keeps both loops going. Picture and button coordinates agree because the
    // picture sits at the top left.
    for (int y = 0; y < disc.height() && beside.x() < 0; ++y)
        for (int x = 0; x < disc.width() && beside.x() < 0; ++x)
            if (mask.contains(QPoint(x, y)) && disc.pixelColor(x, y) == QColor(255, 0, 255))
                beside = QPoint(x, y);
    QVERIFY2(beside.x() >= 0, "the mask is the exact shape");
    QSignalSpy clicked(&button, &B::clicked);
    // The mask includes this point, so it cannot keep the click out: the button itself has to
    // compare the position with the exact shape.
    QTest::mouseClick(&button, Qt::LeftButton, {}, beside);
    QCOMPARE(clicked.count(), 0);
    // A click at the disc's centre must count, which shows that the zero above did not come from a
    // button deaf to all clicks.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
}

// Widgets need a QApplication, which this macro's main() creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ButtonPropertiesTest)
#include "tst_buttonproperties.moc"
