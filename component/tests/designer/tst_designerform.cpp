// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "ui_buttonform.h"

#include <corvanta/corvantav1.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <QUiLoader>

using corvanta::Corvantav1;

namespace {

// The plugin of this build, or the one CORVANTA_DESIGNER_PLUGIN_DIR names (an installed one).
QString pluginDir()
{
    const QString dir = qEnvironmentVariable("CORVANTA_DESIGNER_PLUGIN_DIR");
    // An unset and an empty variable both give an empty string, so either one falls back to the
    // path compiled in.
    return dir.isEmpty() ? QStringLiteral(CORVANTA_DESIGNER_PLUGIN_DIR) : dir;
}

// Builds the form through the code uic generated. The Ui object holds just pointers, so it may go
// out of scope here: the widgets are children of the returned form and live as long as it does.
std::unique_ptr<QWidget> compiledForm()
{
    auto form = std::make_unique<QWidget>();
    Ui::ButtonForm ui;
    ui.setupUi(form.get());
    return form;
}

// Builds the same form at run time from the .ui resource. The result is null when the resource
// can't be opened or the loader fails, so callers check it before use.
std::unique_ptr<QWidget> loadedForm()
{
    QUiLoader loader;
    // Drops the default search path first, so that a copy of the plugin installed elsewhere can't
    // stand in for the one under test.
    loader.clearPluginPaths();
    loader.addPluginPath(pluginDir());
    QFile file(QStringLiteral(":/forms/buttonform.ui"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form)
        qWarning() << "QUiLoader:" << loader.errorString();
    return form;
}

// Only "uic" is compared; any other string takes the QUiLoader route.
std::unique_ptr<QWidget> makeForm(const QString &how)
{
    return how == QLatin1String("uic") ? compiledForm() : loadedForm();
}

// Converting to RGB32 puts both pictures in one format without alpha, so a comparison sees colours
// alone. Resizing to the current size changes no dimension but marks the size as explicitly set.
QImage grabbed(QWidget *form)
{
    form->resize(form->size());
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Checks one form by both routes into a program, uic and QUiLoader: property values, the pixels of
// the whole form and the mask of the shaped button. Qt Test runs a slot once per row of its _data
// slot.
class DesignerFormTest : public QObject
{
    Q_OBJECT

private slots:
    void pluginOffersTheButton();
    void formHasItsValues_data();
    void formHasItsValues();
    void compiledAndLoadedFormsLookTheSame();
    void shapedButtonIsItsPicture_data();
    void shapedButtonIsItsPicture();
};

// The loader must list the class under its qualified name. On failure the message shows every
// widget it does offer.
void DesignerFormTest::pluginOffersTheButton()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(pluginDir());
    QVERIFY2(loader.availableWidgets().contains(QStringLiteral("corvanta::Corvantav1")),
             qPrintable(loader.availableWidgets().join(u' ')));
}

void DesignerFormTest::formHasItsValues_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QFont bold(QStringLiteral("DejaVu Sans"), 11);
    bold.setBold(true);
    // Each expected value carries its C++ type, which formHasItsValues() later uses as the type to
    // convert to.
    const struct
    {
        const char *row;
        const char *button;
        const char *property;
        QVariant expected;
    } rows[] = {
        {"toggle text", "toggle", "text", QStringLiteral("&Toggle")},
        {"toggle mode", "toggle", "appearanceMode", QVariant::fromValue(Corvantav1::Mode::Toggle)},
        {"toggle checkable", "toggle", "checkable", true},
        {"toggle checked", "toggle", "checked", true},
        {"toggle style", "toggle", "appearance", QVariant::fromValue(Corvantav1::Appearance::Flat)},
        {"toggle back colour", "toggle", "backColor", QColor(32, 64, 128)},
        {"toggle fore colour", "toggle", "foreColor", QColor(255, 255, 255)},
        {"toggle font", "toggle", "font", bold},
        {"drop-down mode", "dropDown", "appearanceMode",
         QVariant::fromValue(Corvantav1::Mode::DropDown)},
        {"drop-down theme", "dropDown", "appearanceThemes",
         QVariant::fromValue(Corvantav1::Theme::Olive)},
        {"drop-down part width", "dropDown", "dropDownWidth", 20},
        {"drop-down not checkable", "dropDown", "checkable", false},
        {"shaped style", "shaped", "appearance",
         QVariant::fromValue(Corvantav1::Appearance::Shaped)},
        {"shaped fore colour", "shaped", "foreColor", QColor(255, 255, 0)},
    };
    // Crosses the 14 rows with both routes, giving 28 tests. The route leads the name, as in "uic:
    // toggle text", so a failure tells which one lost the value.
    for (const char *how : {"uic", "QUiLoader"}) {
        for (const auto &row : rows) {
            QTest::addRow("%s: %s", how, row.row)
                << QString::fromLatin1(how) << QString::fromLatin1(row.button)
                << QByteArray(row.property) << row.expected;
        }
    }
}

void DesignerFormTest::formHasItsValues()
{
    QFETCH(QString, how);
    QFETCH(QString, button);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    const auto form = makeForm(how);
    QVERIFY(form);
    auto *b = form->findChild<Corvantav1 *>(button);
    QVERIFY2(b, "the form has no such Corvanta button");
    QVariant actual = b->property(property);
    // Fonts are compared by the three attributes the form sets, since QFont equality also takes in
    // details such as the style strategy.
    if (expected.metaType() == QMetaType::fromType<QFont>()) {
        const QFont font = actual.value<QFont>();
        const QFont want = expected.value<QFont>();
        QCOMPARE(font.family(), want.family());
        QCOMPARE(font.pointSize(), want.pointSize());
        QCOMPARE(font.bold(), want.bold());
    } else {
        // A property may yield another type than the row holds, so it is converted in place first.
        // An unknown property gives an invalid variant, which fails here with the property's name.
        QVERIFY2(actual.convert(expected.metaType()), property.constData());
        QCOMPARE(actual, expected);
    }
}

void DesignerFormTest::compiledAndLoadedFormsLookTheSame()
{
    const auto compiled = compiledForm();
    const auto loaded = loadedForm();
    QVERIFY(compiled && loaded);
    QCOMPARE(grabbed(loaded.get()), grabbed(compiled.get()));
}

void DesignerFormTest::shapedButtonIsItsPicture_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("uic") << QStringLiteral("uic");
    QTest::newRow("QUiLoader") << QStringLiteral("QUiLoader");
}

void DesignerFormTest::shapedButtonIsItsPicture()
{
    QFETCH(QString, how);
    const auto form = makeForm(how);
    QVERIFY(form);
    auto *shaped = form->findChild<Corvantav1 *>(QStringLiteral("shaped"));
    QVERIFY(shaped);
    QVERIFY(!shaped->picture().isNull());
    // The picture's magenta corners are outside the button; its blue body is the button.
    const QImage image = shaped->grab().toImage();
    QCOMPARE(QColor(image.pixel(5, 12)), QColor(0x30, 0x70, 0xd0));
    // An empty region contains no point, so without this check the corner test below would pass
    // for a button with no mask at all.
    QVERIFY(!shaped->mask().isEmpty());
    QVERIFY(!shaped->mask().contains(QPoint(0, 0)));
    QVERIFY(shaped->mask().contains(QPoint(5, 12)));
}

QTEST_MAIN(DesignerFormTest)
#include "tst_designerform.moc"
