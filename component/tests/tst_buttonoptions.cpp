#include "corvantav1_p.h"

#include <QTest>

#include <memory>

using namespace corvanta;

namespace {
std::unique_ptr<Corvantav1> parse(const ButtonSettings &settings, QString *error)
{
    return std::unique_ptr<Corvantav1>(Corvantav1::create(settings, nullptr, error));
}
} // namespace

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
};

void ButtonOptionsTest::rejectsBadSetting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unknown name") << "backcolour" << SettingValue(qint32(1)) << "backcolour";
    QTest::newRow("wrong kind") << "showfocus" << SettingValue(qint32(1)) << "showfocus";
    QTest::newRow("int16 for int32") << "appearance" << SettingValue(qint16(5)) << "appearance";
    QTest::newRow("style 3 does not exist") << "appearance" << SettingValue(qint32(3)) << "3";
    QTest::newRow("theme out of range") << "appearancethemes" << SettingValue(qint32(5)) << "5";
    QTest::newRow("mode out of range") << "appearancemode" << SettingValue(qint32(-1)) << "-1";
    QTest::newRow("colour with a stray high byte")
        << "backcolor" << SettingValue(qint32(0x01000000)) << "backcolor";
    QTest::newRow("unknown system colour")
        << "bordercolor" << SettingValue(qint32(0x80000040)) << "0x80000040";
    QTest::newRow("grid cell 9") << "picturealignment" << SettingValue(qint32(9)) << "9";
    QTest::newRow("event set 8") << "depthevent" << SettingValue(qint32(8)) << "depthevent";
    QTest::newRow("empty font face") << "font" << SettingValue(FontSpec{QString(), 8.25}) << "font";
    QTest::newRow("negative extent") << "_extentx" << SettingValue(qint32(-3)) << "-3";
}

void ButtonOptionsTest::rejectsBadSetting()
{
    QFETCH(QString, name);
    QFETCH(SettingValue, value);
    QFETCH(QString, mentions);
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
    QCOMPARE(options->tooltipStyle, TooltipStyle::Standard);
    QVERIFY(options->pictures.normal.isNull());
}

void ButtonOptionsTest::readsStoredMeanings()
{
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
    QVERIFY(o->borderStates.has(StateSet::Over) && o->borderStates.has(StateSet::Focus));
    QVERIFY(!o->borderStates.has(StateSet::Down));
    QCOMPARE(o->captionEffect, CaptionEffect::Shadow);
    QCOMPARE(*o->backColors.disabled, 0x8000000Fu);
    QCOMPARE(o->borderWidth, 0);
}

QTEST_MAIN(ButtonOptionsTest)
#include "tst_buttonoptions.moc"
