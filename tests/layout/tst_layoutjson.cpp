// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <controldef.h>
#include <layoutjson.h>

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace layout;

// Checks the JSON written for settings, control properties, single controls and the main window's
// layout, against values spelled out here or the layout itself. Slots ending in _data fill a
// table, and Qt Test calls the slot of the same name without that ending once per row, where
// QFETCH reads the columns by name and type. The remaining slots build their input in place or
// take it from mainWindowLayout(). No state passes between the tests through the class, which has
// no data members.
Q_DECLARE_METATYPE(layout::SettingValue)
Q_DECLARE_METATYPE(layout::Props)

class LayoutJsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingValue_data();
    void settingValue();
    void propWords_data();
    void propWords();
    void propsHoldOnlyWhatIsSet();
    void controlFields();
    void wholeLayout();
};

// The kind column is needed beside the value because several kinds share a JSON type: string and
// picture both give a JSON string, int16 and int32 both a number.
void LayoutJsonTest::settingValue_data()
{
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonValue>("json");
    // Settings write a colour as a signed 32-bit number: 0x8000000F is 2147483663 unsigned, and
    // subtracting 4294967296 gives -2147483633. The next row has the top bit clear, so 0x00C0A57C
    // stays positive at 12625276.
    QTest::newRow("system colour is negative")
        << SettingValue(color(0x8000000F)) << u"int32"_s << QJsonValue(-2147483633);
    QTest::newRow("fixed colour") << SettingValue(color(0x00C0A57C)) << u"int32"_s
                                  << QJsonValue(12625276);
    QTest::newRow("int16") << SettingValue(qint16(-2)) << u"int16"_s << QJsonValue(-2);
    QTest::newRow("bool") << SettingValue(true) << u"bool"_s << QJsonValue(true);
    // The doubled ampersand must come through unchanged.
    QTest::newRow("string") << SettingValue(u"Customize size && icon"_s) << u"string"_s
                            << QJsonValue(u"Customize size && icon"_s);
    QTest::newRow("picture") << SettingValue(AssetRef{"GlobeIcon"}) << u"picture"_s
                             << QJsonValue(u"GlobeIcon"_s);
    // A font becomes a nested object in which false flags are written out too and the size keeps
    // its fraction. The order of the keys does not affect the comparison.
    QTest::newRow("font") << SettingValue(
                                 FontSpec{u"Tahoma"_s, 9.75, 400, false, false, false, 222})
                          << u"font"_s
                          << QJsonValue(QJsonObject{{u"name"_s, u"Tahoma"_s},
                                                    {u"size"_s, 9.75},
                                                    {u"weight"_s, 400},
                                                    {u"italic"_s, false},
                                                    {u"underline"_s, false},
                                                    {u"strikethrough"_s, false},
                                                    {u"charset"_s, 222}});
}

void LayoutJsonTest::settingValue()
{
    QFETCH(SettingValue, value);
    QFETCH(QString, kind);
    QFETCH(QJsonValue, json);
    const QJsonArray settings = settingsToJson({{"x", value}});
    QCOMPARE(settings.size(), 1);
    const QJsonObject setting = settings.first().toObject();
    QCOMPARE(setting.value("name"_L1).toString(), u"x"_s);
    QCOMPARE(setting.value("kind"_L1).toString(), kind);
    // Compared as a QJsonValue without conversion, so the JSON type counts as well: true would not
    // equal 1.
    QCOMPARE(setting.value("value"_L1), json);
}

// Each row sets a single property, which lets propWords() compare the complete key list. Enum
// values are expected as lower-case words without separators, while asset names keep their case.
void LayoutJsonTest::propWords_data()
{
    QTest::addColumn<Props>("props");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("word");
    QTest::newRow("transparent") << Props{.backStyle = BackStyle::Transparent} << u"BackStyle"_s
                                 << u"transparent"_s;
    QTest::newRow("opaque") << Props{.backStyle = BackStyle::Opaque} << u"BackStyle"_s
                            << u"opaque"_s;
    QTest::newRow("left") << Props{.alignment = Alignment::Left} << u"Alignment"_s << u"left"_s;
    QTest::newRow("centre") << Props{.alignment = Alignment::Centre} << u"Alignment"_s
                            << u"centre"_s;
    // None is a value in its own right: a property set to it is written as "none", whereas an
    // unset one yields no key.
    QTest::newRow("align none") << Props{.align = Align::None} << u"Align"_s << u"none"_s;
    QTest::newRow("align top") << Props{.align = Align::Top} << u"Align"_s << u"top"_s;
    QTest::newRow("no border") << Props{.borderStyle = BorderStyle::None} << u"BorderStyle"_s
                               << u"none"_s;
    QTest::newRow("fixed dialog") << Props{.borderStyle = BorderStyle::FixedDialog}
                                  << u"BorderStyle"_s << u"fixeddialog"_s;
    QTest::newRow("centre screen") << Props{.startPosition = StartPosition::CentreScreen}
                                   << u"StartPosition"_s << u"centrescreen"_s;
    QTest::newRow("picture") << Props{.picture = AssetRef{"PanelBackground"}} << u"Picture"_s
                             << u"PanelBackground"_s;
    QTest::newRow("icon") << Props{.icon = AssetRef{"ProgramIcon"}} << u"Icon"_s
                          << u"ProgramIcon"_s;
}

void LayoutJsonTest::propWords()
{
    QFETCH(Props, props);
    QFETCH(QString, key);
    QFETCH(QString, word);
    const QJsonObject json = propsToJson(props);
    // Comparing the whole key list also catches a property that is written without having been
    // set.
    QCOMPARE(json.keys(), QStringList{key});
    QCOMPARE(json.value(key).toString(), word);
}

void LayoutJsonTest::propsHoldOnlyWhatIsSet()
{
    QCOMPARE(propsToJson({}), QJsonObject());
    // A false autoSize still counts as set and must appear. Designated initialisers have to follow
    // the order in which Props declares its members.
    const Props props{.caption = u"Label"_s,
                      .backColor = 0x80000010,
                      .foreColor = 0x00404040,
                      .autoSize = false,
                      .clientWidth = 8205};
    const QJsonObject expected{{u"Caption"_s, u"Label"_s},
                               {u"BackColor"_s, 2147483664.0}, // unsigned, unlike a setting
                               {u"ForeColor"_s, 0x00404040},
                               {u"AutoSize"_s, false},
                               {u"ClientWidth"_s, 8205}};
    QCOMPARE(propsToJson(props), expected);
}

// Covers the optional fields from both sides: the menu entry has an index but no tabIndex or
// settings, the button the reverse.
void LayoutJsonTest::controlFields()
{
    const ControlDef entry{.kind = ControlKind::MenuItem,
                           .name = "MNav_",
                           .index = 0,
                           .container = "MNav",
                           .props = {.caption = u"Main Info"_s}};
    const QJsonObject entryJson = toJson(entry);
    QCOMPARE(entryJson.value("kind"_L1).toString(), u"menuitem"_s);
    // The fallback of -1 tells a stored index of 0 from a missing key, which plain toInt() would
    // also report as 0.
    QCOMPARE(entryJson.value("index"_L1).toInt(-1), 0);
    QCOMPARE(entryJson.value("container"_L1).toString(), u"MNav"_s);
    // An unset tabIndex and an empty settings list must leave no key behind, not a null or an
    // empty array.
    QVERIFY(!entryJson.contains("tabIndex"_L1));
    QVERIFY(!entryJson.contains("settings"_L1));

    const ControlDef button{.kind = ControlKind::Button,
                            .name = "MyButton10",
                            .container = "fraPicture",
                            .left = 1155,
                            .top = 3255,
                            .width = 1935,
                            .height = 450,
                            .tabIndex = 31,
                            .settings = {{"_extentx", 3413}, {"caption", u"Light"_s}}};
    const QJsonObject buttonJson = toJson(button);
    QCOMPARE(buttonJson.value("kind"_L1).toString(), u"button"_s);
    QVERIFY(!buttonJson.contains("index"_L1));
    QCOMPARE(buttonJson.value("tabIndex"_L1).toInt(), 31);
    QCOMPARE(buttonJson.value("left"_L1).toInt(), 1155);
    QCOMPARE(buttonJson.value("height"_L1).toInt(), 450);
    // The definition above does not mention visible, so this checks that the default is written
    // out explicitly.
    QCOMPARE(buttonJson.value("visible"_L1), QJsonValue(true));
    QCOMPARE(buttonJson.value("props"_L1).toObject(), QJsonObject());
    const QJsonArray settings = buttonJson.value("settings"_L1).toArray();
    QCOMPARE(settings.size(), 2);
    // Settings are a JSON array, so their order is part of the result and must match the
    // definition.
    QCOMPARE(settings.at(0).toObject().value("name"_L1).toString(), u"_extentx"_s);
    QCOMPARE(settings.at(1).toObject().value("name"_L1).toString(), u"caption"_s);
}

void LayoutJsonTest::wholeLayout()
{
    const WindowLayout &layout = mainWindowLayout();
    const QJsonObject json = toJson(layout);
    // QJsonObject::keys() returns sorted names, so the expected list must be alphabetical.
    QCOMPARE(json.keys(), QStringList({u"controls"_s, u"window"_s}));
    const QJsonObject window = json.value("window"_L1).toObject();
    QCOMPARE(window.keys(), QStringList({u"name"_s, u"props"_s}));
    QCOMPARE(window.value("name"_L1).toString(), u"frmMain"_s);

    const QJsonArray controls = json.value("controls"_L1).toArray();
    // QCOMPARE returns from the test on a mismatch, so the loop below can index layout.controls by
    // the JSON position without running past its end.
    QCOMPARE(std::size_t(controls.size()), layout.controls.size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QJsonObject control = controls.at(i).toObject();
        QCOMPARE(control.value("name"_L1).toString(),
                 QString::fromLatin1(layout.controls[std::size_t(i)].name));
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the definition.
QTEST_MAIN(LayoutJsonTest)
#include "tst_layoutjson.moc"
