// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <corvanta/corvantav1.h>

#include <QSignalSpy>
#include <QTest>

using namespace corvanta;

namespace {

// Builds the button from a settings record, not through setters. Modes used here are 0 for push, 1
// for toggle and 2 for drop-down. The caller owns the result and never gets null, since a refused
// record ends the program.
std::unique_ptr<Corvantav1> makeButton(int mode)
{
    ButtonSettings settings{{"caption", QStringLiteral("&Test")}};
    // Mode 0 is left out of the record, so push button tests also rely on it being the default.
    // The cast gives the entry the exact integer type it is stored as.
    if (mode)
        settings.set("appearancemode", qint32(mode));
    QString error;
    std::unique_ptr<Corvantav1> button(Corvantav1::create(settings, nullptr, &error));
    if (!button)
        qFatal("%s", qPrintable(error));
    button->resize(99, 36);
    button->show();
    return button;
}

} // namespace

class ButtonEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggleFlipsValueBeforeClick();
    void valueWrittenInClickStays();
    void writingValueRaisesNoEvent();
    void dropDownPartRaisesOnlyDropDownClick();
    void keysClick_data();
    void keysClick();
    void releaseOutsideDoesNotClick();
    void disabledButtonIgnoresClicks();
};

void ButtonEventsTest::toggleFlipsValueBeforeClick()
{
    auto button = makeButton(1);
    QList<bool> valuesSeenByClick;
    // The value is read inside the handler, at the moment of the click. Reading it afterwards
    // could not tell whether it changed before or after the signal.
    connect(button.get(), &Corvantav1::clicked, [&] { valuesSeenByClick << button->value(); });
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(20, 18));
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(20, 18));
    // Starting from false, the first click sees true and the second false. A flip after the signal
    // would give the reverse.
    QCOMPARE(valuesSeenByClick, (QList<bool>{true, false}));
}

void ButtonEventsTest::valueWrittenInClickStays()
{
    auto button = makeButton(1);
    // Starting from true, the click itself turns the value to false before the handler writes true
    // again. The final check fails if anything after the handler overwrites it.
    button->setValue(true);
    connect(button.get(), &Corvantav1::clicked, [&] { button->setValue(true); });
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(20, 18));
    QVERIFY(button->value());
}

void ButtonEventsTest::writingValueRaisesNoEvent()
{
    auto button = makeButton(1);
    QSignalSpy clicks(button.get(), &Corvantav1::clicked);
    QSignalSpy dropDowns(button.get(), &Corvantav1::dropDownClicked);
    // Both writes really change the value, so silence is not due to there being nothing to do.
    button->setValue(true);
    button->setValue(false);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(dropDowns.count(), 0);
}

void ButtonEventsTest::dropDownPartRaisesOnlyDropDownClick()
{
    auto button = makeButton(2);
    QSignalSpy clicks(button.get(), &Corvantav1::clicked);
    QSignalSpy dropDowns(button.get(), &Corvantav1::dropDownClicked);
    const QRect part = button->dropDownRect();
    QVERIFY(!part.isEmpty());
    // QRect::right() is the last column inside, so a part that reaches the edge of a button 99
    // wide ends at 98.
    QCOMPARE(part.right(), button->width() - 1);
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, part.center());
    QCOMPARE(dropDowns.count(), 1);
    QCOMPARE(clicks.count(), 0);
    // The main part is clicked on the same button: its click must be counted, and the drop-down
    // count has to stay at 1.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(10, 18));
    QCOMPARE(dropDowns.count(), 1);
    QCOMPARE(clicks.count(), 1);
}

void ButtonEventsTest::keysClick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    // Keys and modifiers travel as plain ints and are turned back into Qt's types when the key is
    // sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("dropDowns");
    QTest::newRow("space") << 0 << int(Qt::Key_Space) << 0 << 1 << 0;
    QTest::newRow("enter") << 0 << int(Qt::Key_Return) << 0 << 1 << 0;
    QTest::newRow("alt+down on drop-down")
        << 2 << int(Qt::Key_Down) << int(Qt::AltModifier) << 0 << 1;
    QTest::newRow("f4 on drop-down") << 2 << int(Qt::Key_F4) << 0 << 0 << 1;
    // The keys that open a drop-down do nothing on a push button, not even a click.
    QTest::newRow("f4 on push button") << 0 << int(Qt::Key_F4) << 0 << 0 << 0;
    QTest::newRow("alt+down on push button")
        << 0 << int(Qt::Key_Down) << int(Qt::AltModifier) << 0 << 0;
}

void ButtonEventsTest::keysClick()
{
    QFETCH(int, mode);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto button = makeButton(mode);
    QSignalSpy clicks(button.get(), &Corvantav1::clicked);
    QSignalSpy dropDowns(button.get(), &Corvantav1::dropDownClicked);
    QTest::keyClick(button.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The cast gives the count the type of the column, as QTEST compares values of one type.
    QTEST(int(clicks.count()), "clicks");
    QTEST(int(dropDowns.count()), "dropDowns");
}

void ButtonEventsTest::releaseOutsideDoesNotClick()
{
    auto button = makeButton(0);
    QSignalSpy clicks(button.get(), &Corvantav1::clicked);
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(button->isDown());
    // No move comes before this release, so the release alone, at x = 200 outside the width of 99,
    // has to let the button up without a click.
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(200, 10));
    QVERIFY(!button->isDown());
    QCOMPARE(clicks.count(), 0);
}

void ButtonEventsTest::disabledButtonIgnoresClicks()
{
    auto button = makeButton(1);
    button->setEnabled(false);
    QSignalSpy clicks(button.get(), &Corvantav1::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(20, 18));
    QCOMPARE(clicks.count(), 0);
    // A toggle would flip on a click, so the value shows that the state was left alone as well as
    // the signal.
    QVERIFY(!button->value());
}

QTEST_MAIN(ButtonEventsTest)
#include "tst_buttonevents.moc"
