// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "corvantav1_p.h"

#include <QPixmap>
#include <QTest>

#include <memory>

using namespace corvanta;

namespace {
// Makes a button without a parent, owned by the caller. For a refused record the pointer is null
// and the reason is in error.
std::unique_ptr<Corvantav1> parse(const ButtonSettings &settings, QString *error)
{
    return std::unique_ptr<Corvantav1>(Corvantav1::create(settings, nullptr, error));
}
// QVariant compares no pixmaps: their images are.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Only two pixmaps are compared by their pixels; any other pair, even a pixmap with something
    // else, goes to QVariant's own comparison.
    if (a.typeId() == QMetaType::QPixmap && b.typeId() == QMetaType::QPixmap)
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}
// True when set() accepts a value of type T. It lets a static_assert check that a call does not
// compile, which no running test could do.
template <typename T>
concept CanSet = requires(ButtonSettings s, T value)
{
    s.set(QString(), value);
};
} // namespace

// Lets the tables of both data functions carry a setting of any kind in one column.
Q_DECLARE_METATYPE(corvanta::SettingValue)

class ButtonOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rejectsBadSetting_data();
    void rejectsBadSetting();
    void acceptsRecordsWithoutTheirPicture_data();
    void acceptsRecordsWithoutTheirPicture();
    void readsStoredMeanings();
    void typedValuesKeepTheirMeaning();
    void buttonsOfOneRecordKeepTheirOwnSettings_data();
    void buttonsOfOneRecordKeepTheirOwnSettings();
    void recordsMadeOneAfterAnother_data();
    void recordsMadeOneAfterAnother();
};

void ButtonOptionsTest::rejectsBadSetting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SettingValue>("value");
    // Text the message must hold besides the setting's name: the offending value where there is
    // one to show, or else the name again.
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unknown name") << "backcolour" << SettingValue(qint32(1)) << "backcolour";
    QTest::newRow("wrong kind") << "showfocus" << SettingValue(qint32(1)) << "showfocus";
    // The kind has to match exactly: a 16-bit integer is not widened for a setting stored in 32
    // bits.
    QTest::newRow("int16 for int32") << "appearance" << SettingValue(qint16(5)) << "appearance";
    QTest::newRow("style 3 does not exist") << "appearance" << SettingValue(qint32(3)) << "3";
    QTest::newRow("theme out of range") << "appearancethemes" << SettingValue(qint32(5)) << "5";
    QTest::newRow("mode out of range") << "appearancemode" << SettingValue(qint32(-1)) << "-1";
    // The high byte of a colour may be 0, or 0x80 for a system colour; 0x01 is neither.
    QTest::newRow("colour with a stray high byte")
        << "backcolor" << SettingValue(qint32(0x01000000)) << "backcolor";
    // The high byte marks a system colour, but there is none with the index 0x40. The message has
    // to give the number in hexadecimal, as such colours are written.
    QTest::newRow("unknown system colour")
        << "bordercolor" << SettingValue(qint32(0x80000040)) << "0x80000040";
    // 8 is accepted in the test further down, so 9 is the first value past the end.
    QTest::newRow("grid cell 9") << "picturealignment" << SettingValue(qint32(9)) << "9";
    // The events are bits: Over with Focus is 6, and 8 is a bit outside the set.
    QTest::newRow("event set 8") << "depthevent" << SettingValue(qint32(8)) << "depthevent";
    QTest::newRow("empty font face") << "font" << SettingValue(FontSpec{QString(), 8.25}) << "font";
    QTest::newRow("negative extent") << "_extentx" << SettingValue(qint32(-3)) << "-3";
}

void ButtonOptionsTest::rejectsBadSetting()
{
    QFETCH(QString, name);
    QFETCH(SettingValue, value);
    QFETCH(QString, mentions);
    // The caption is in the record so that the message can say which button is at fault; the test
    // looks for it there.
    ButtonSettings settings{{"caption", QStringLiteral("Broken button")}};
    settings.set(name, value);
    QString error;
    QVERIFY(!parse(settings, &error));
    QVERIFY2(error.contains(QLatin1String("Broken button")), qPrintable(error));
    QVERIFY2(error.contains(name), qPrintable(error));
    QVERIFY2(error.contains(mentions), qPrintable(error));
}

void ButtonOptionsTest::acceptsRecordsWithoutTheirPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("value");
    // Both values are within range and merely have no picture to act on, which is no reason to
    // refuse the record.
    QTest::newRow("picturealignment without picture") << "picturealignment" << 8;
    QTest::newRow("captionposition without picture") << "captionposition" << 4;
}

void ButtonOptionsTest::acceptsRecordsWithoutTheirPicture()
{
    QFETCH(QString, name);
    QFETCH(qint32, value);
    ButtonSettings settings{{"caption", QStringLiteral("Royal theme")}};
    settings.set(name, value);
    settings.set("tooltiptitle", QStringLiteral("Title without a style"));
    QString error;
    const auto button = parse(settings, &error);
    QVERIFY2(button, qPrintable(error));
    const ButtonOptions *options = &buttonOptions(*button);
    // A title alone does not switch the tooltip to another style.
    QCOMPARE(options->tooltipStyle, TooltipStyle::Standard);
    QVERIFY(options->pictures.normal.isNull());
}

void ButtonOptionsTest::readsStoredMeanings()
{
    // The entries are the raw numbers a record holds, and the test pins down what each comes to
    // mean. Note the kinds: the border width has 16 bits, the others 32.
    const ButtonSettings settings{
        {"caption", QStringLiteral("Flat")},
        {"appearance", qint32(1)},
        {"borderdrawevent", qint32(6)},
        {"captioneffect", qint32(0)},
        {"backcolordisabled", qint32(0x8000000F)},
        {"borderwidth", qint16(0)},
    };
    QString error;
    const auto button = parse(settings, &error);
    QVERIFY2(button, qPrintable(error));
    const ButtonOptions *o = &buttonOptions(*button);
    QCOMPARE(o->style, Style::Flat);
    // 6 is 2 + 4, the bits of Over and Focus. The bit of Down is not in it, so that state draws no
    // border.
    QVERIFY(o->borderStates.has(StateSet::Over) && o->borderStates.has(StateSet::Focus));
    QVERIFY(!o->borderStates.has(StateSet::Down));
    // Zero stands for a shadow here, not for the absence of an effect.
    QCOMPARE(o->captionEffect, CaptionEffect::Shadow);
    // A system colour is kept as its number and not turned into a fixed colour on reading. The
    // comparison is unsigned because the high bit makes the stored 32-bit value negative.
    QCOMPARE(*o->backColors.disabled, 0x8000000Fu);
    QCOMPARE(o->borderWidth, 0);
}

void ButtonOptionsTest::typedValuesKeepTheirMeaning()
{
    // An enum that is no setting's would be stored as a plain number: it does not compile.
    static_assert(!CanSet<Qt::AlignmentFlag> && CanSet<QColor> && CanSet<Corvantav1::Theme>);
    // The same guard for records written as a literal, where entries are built by the constructor
    // and do not pass through set().
    static_assert(!std::is_constructible_v<Setting, const char *, Qt::AlignmentFlag>);
    const ButtonSettings settings{
        {"caption", QStringLiteral("Typed")},
        {"backcolor", Qt::red},
        {"bordercolor", QColor(1, 2, 3)},
        {"forecolor", Corvantav1::systemColor(18)},
        {"appearance", Corvantav1::Appearance::Flat},
        {"depthevent", Corvantav1::Over | Corvantav1::Focus},
    };
    // Colours are stored with red in the lowest byte and blue in the third, so red is 0xFF and
    // QColor(1, 2, 3) becomes 0x00030201.
    QCOMPARE(std::get<qint32>(*settings.find(u"backcolor")), 0x000000FF);
    QCOMPARE(std::get<qint32>(*settings.find(u"bordercolor")), 0x00030201);
    // System colour 18 is 0x12, with the high bit set to tell it from an ordinary colour.
    QCOMPARE(quint32(std::get<qint32>(*settings.find(u"forecolor"))), 0x80000012u);
    QCOMPARE(std::get<qint32>(*settings.find(u"appearance")), 1);
    // Over and Focus combine to 2 | 4 = 6, the same number readsStoredMeanings takes apart.
    QCOMPARE(std::get<qint32>(*settings.find(u"depthevent")), 6);
    QString error;
    const auto button = parse(settings, &error);
    QVERIFY2(button, qPrintable(error));
    QCOMPARE(button->backColor(), QColor(Qt::red));
    QCOMPARE(button->appearance(), Corvantav1::Appearance::Flat);

    // An invalid colour leaves the setting at its default; in a literal record it is refused.
    ButtonSettings edited = settings;
    // The entry is already there from the copy, so setting an invalid colour has to remove it and
    // not merely skip the write.
    edited.set("backcolor", QColor());
    QVERIFY(!edited.contains(u"backcolor"));
    // A literal keeps the invalid entry, and the refusal comes when the button is made.
    QVERIFY(!parse({{"caption", QStringLiteral("Bad")}, {"backcolor", QColor()}}, &error));
    QVERIFY2(error.contains(QLatin1String("backcolor")), qPrintable(error));
}

void ButtonOptionsTest::buttonsOfOneRecordKeepTheirOwnSettings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QPixmap picture(8, 8);
    picture.fill(Qt::blue);
    // Each value has to differ from what the record below gives the property, or the test could
    // not tell a change from none.
    QTest::newRow("appearance") << QByteArray("appearance")
                                << QVariant::fromValue(Corvantav1::Appearance::Shaped);
    QTest::newRow("border width") << QByteArray("borderWidth") << QVariant(5);
    QTest::newRow("colour of a state") << QByteArray("backColorOver") << QVariant(QColor(Qt::red));
    QTest::newRow("picture") << QByteArray("pictureDown") << QVariant(picture);
    QTest::newRow("tooltip title") << QByteArray("toolTipTitle") << QVariant(QStringLiteral("T"));
}

void ButtonOptionsTest::buttonsOfOneRecordKeepTheirOwnSettings()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    const ButtonSettings settings{
        {"caption", QStringLiteral("One of many")},
        {"appearance", qint32(1)},
        {"borderwidth", qint16(2)},
        {"backcolorover", Qt::green},
        {"tooltiptitle", QStringLiteral("Title")},
    };
    QString error;
    const auto first = parse(settings, &error);
    // Both buttons come from the same record, so anything they share internally must part as soon
    // as one of them is changed.
    const auto second = parse(settings, &error);
    QVERIFY2(first && second, qPrintable(error));
    const QVariant recorded = first->property(property);
    // Guards the table: a row whose value equals the recorded one would pass without proving
    // anything.
    QVERIFY(!sameValue(recorded, value));

    // A change to either is that button's alone, and the next button made from the record
    // still has the record's settings.
    QVERIFY(first->setProperty(property, value));
    // Only the first button has been changed so far, so the second must still read as recorded.
    QVERIFY(sameValue(second->property(property), recorded));
    QVERIFY(second->setProperty(property, value));
    // Now the roles are swapped: the first goes back to the recorded value while the second keeps
    // the new one, so a leak in either direction shows.
    QVERIFY(first->setProperty(property, recorded));
    QVERIFY(sameValue(first->property(property), recorded));
    // A third button is made while the second still differs from the record, so it shows whether
    // that change has reached the record's settings.
    QVERIFY(sameValue(parse(settings, &error)->property(property), recorded));
    QVERIFY(sameValue(second->property(property), value));
}

void ButtonOptionsTest::recordsMadeOneAfterAnother_data()
{
    // The second record is the first with one entry's value changed.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<QByteArray>("property"); // that reads the value back
    QTest::addColumn<QVariant>("expected");   // invalid: the record is refused
    QTest::newRow("caption") << "caption" << SettingValue(QStringLiteral("Second"))
                             << QByteArray("caption") << QVariant(QStringLiteral("Second"));
    QTest::newRow("font") << "font"
                          << SettingValue(FontSpec{QStringLiteral("DejaVu Sans"), 12, 700})
                          << QByteArray("font")
                          << QVariant(toQFont(FontSpec{QStringLiteral("DejaVu Sans"), 12, 700}));
    // A size of 0 is refused although the face is valid. The empty expected value marks the row as
    // one where no button may result.
    QTest::newRow("invalid font") << "font" << SettingValue(FontSpec{QStringLiteral("Arial"), 0})
                                  << QByteArray("font") << QVariant();
    // The first record is a toggle, so a false here shows that the mode was read anew for the
    // second.
    QTest::newRow("push instead of toggle") << "appearancemode" << SettingValue(qint32(0))
                                            << QByteArray("checkable") << QVariant(false);
    QTest::newRow("drop-down instead of toggle")
        << "appearancemode" << SettingValue(qint32(2)) << QByteArray("appearanceMode")
        << QVariant::fromValue(Corvantav1::Mode::DropDown);
    // Red is the lowest byte of a stored colour, so 0x0000FF reads back as Qt::red.
    QTest::newRow("a colour") << "backcolor" << SettingValue(qint32(0x0000FF))
                              << QByteArray("backColor") << QVariant(QColor(Qt::red));
    QTest::newRow("invalid colour")
        << "backcolor" << SettingValue(qint32(0x01000000)) << QByteArray("backColor") << QVariant();
}

void ButtonOptionsTest::recordsMadeOneAfterAnother()
{
    QFETCH(QString, entry);
    QFETCH(SettingValue, value);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    const ButtonSettings first{
        {"caption", QStringLiteral("First")}, {"font", FontSpec{QStringLiteral("DejaVu Serif"), 9}},
        {"appearancemode", qint32(1)},        {"backcolor", qint32(0x00FF00)},
        {"borderwidth", qint16(3)},
    };
    ButtonSettings second = first;
    // The entry is already in the copy and has its value replaced; the first record stays as it
    // was.
    second.set(entry, value);

    QString error;
    const auto a = parse(first, &error);
    QVERIFY2(a, qPrintable(error));
    const auto b = parse(second, &error);
    // The first record was accepted just before, so the refusal also shows that the second is
    // checked on its own and not passed because it is nearly the same.
    if (!expected.isValid()) {
        QVERIFY(!b);
        QVERIFY2(error.contains(entry), qPrintable(error));
        return;
    }
    QVERIFY2(b, qPrintable(error));
    QCOMPARE(b->property(property), expected);
    // Everything else is the record's, on both buttons.
    for (const auto *button : {a.get(), b.get()}) {
        QCOMPARE(button->borderWidth(), 3);
        // The first button is a toggle in every row. The second is one too, unless the row changes
        // the mode, and both rows that do so choose a mode that is not checkable.
        QCOMPARE(button->isCheckable(), button == a.get() || entry != u"appearancemode");
        // In the row that changes the colour the check is left out for both buttons; the second
        // button's new colour has been compared above.
        if (entry != u"backcolor")
            QCOMPARE(button->backColor(), QColor(Qt::green));
    }
    // These are read after the second button was made, so they show that making it did not reach
    // back into the first.
    QCOMPARE(a->text(), QStringLiteral("First"));
    QCOMPARE(a->font(), toQFont(FontSpec{QStringLiteral("DejaVu Serif"), 9}));
}

QTEST_MAIN(ButtonOptionsTest)
#include "tst_buttonoptions.moc"
