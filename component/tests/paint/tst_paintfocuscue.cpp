// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The focus indicator a keyboard-focused button adds where its look alone hides the focus:
// the answer is worked out once per look, so every change of the look must ask again. A
// button changed while it holds the focus must look as one made that way.
#include "corvantav1_p.h"

#include <QEnterEvent>
#include <QTest>

#include <functional>
#include <memory>

using corvanta::Corvantav1;
using corvanta::Corvantav1Private;

using Change = std::function<void(Corvantav1 &)>;
Q_DECLARE_METATYPE(Change)

namespace {

void hover(Corvantav1 &b)
{
    const QPointF at = QRectF(b.rect()).center();
    QEnterEvent e(at, at, b.mapToGlobal(at));
    QCoreApplication::sendEvent(&b, &e);
}

void leave(Corvantav1 &b)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &e);
}

// Whether the button's next paint adds the focus indicator.
bool cueShown(Corvantav1 &b)
{
    auto *d = Corvantav1Private::get(&b);
    using Part = Corvantav1Private::Part;
    return d
        ->withFocusCue(
            d->paintContext(d->liveInputs(Part::Main), d->liveInputs(Part::DropDown), false))
        .focusCue;
}

// A button in a window of its own with the keyboard focus.
struct Focused
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Corvantav1 *button = new Corvantav1(window.get());

    explicit Focused(const Change &setup)
    {
        window->resize(140, 60);
        window->setFocusPolicy(Qt::StrongFocus); // else the active window focuses the button
        button->setGeometry(10, 10, 99, 36);
        button->setText(QStringLiteral("Focus"));
        button->setAppearance(Corvantav1::Appearance::Flat);
        setup(*button);
        window->show();
        window->activateWindow();
    }
    bool focus()
    {
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        window->setFocus(Qt::OtherFocusReason);
        button->setFocus(Qt::TabFocusReason);
        return button->hasFocus();
    }
};

} // namespace

class TestFocusCue : public QObject
{
    Q_OBJECT

private slots:
    void followsChangesOfTheLook_data()
    {
        QTest::addColumn<Change>("setup");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        const QColor red(200, 30, 30);
        const Change none = [](Corvantav1 &) {};
        const Change redFocusBack = [red](Corvantav1 &b) { b.setBackColorFocus(red); };
        QTest::addRow("focus back colour set") << none << redFocusBack << true << false;
        QTest::addRow("focus back colour cleared")
            << redFocusBack << Change([](Corvantav1 &b) { b.resetBackColorFocus(); }) << false
            << true;
        QTest::addRow("focus fore colour set")
            << none << Change([red](Corvantav1 &b) { b.setForeColorFocus(red); }) << true << false;
        QTest::addRow("show focus cleared")
            << Change([](Corvantav1 &b) { b.setShowFocus(true); })
            << Change([](Corvantav1 &b) { b.setShowFocus(false); }) << false << true;
        // The focus colour is the palette's button colour until the palette moves it.
        QTest::addRow("palette parts normal from focus") << Change([](Corvantav1 &b) {
            b.setBackColorFocus(b.palette().color(QPalette::Button));
        }) << Change([](Corvantav1 &b) {
            QPalette palette = b.palette();
            palette.setColor(QPalette::Button, QColor(40, 90, 160));
            b.setPalette(palette);
        }) << true << false;
        // Under the mouse the button looks the same with the focus or without.
        QTest::addRow("hover") << redFocusBack << Change(hover) << false << true;
        // The answer for the focus look from before the change must not come back.
        QTest::addRow("focus back colour set under the mouse")
            << none << Change([redFocusBack](Corvantav1 &b) {
                   hover(b);
                   b.grab();
                   redFocusBack(b);
                   b.grab();
                   leave(b);
               })
            << true << false;
    }

    void followsChangesOfTheLook()
    {
        QFETCH(Change, setup);
        QFETCH(Change, change);
        QFETCH(bool, before);
        QFETCH(bool, after);
        Focused changed(setup);
        QVERIFY(changed.focus());
        QCOMPARE(cueShown(*changed.button), before);
        changed.button->grab(); // the answer is kept with this paint
        change(*changed.button);
        QCOMPARE(cueShown(*changed.button), after);
        const QImage look = changed.button->grab().toImage();

        Focused made([&](Corvantav1 &b) {
            setup(b);
            change(b);
        });
        QVERIFY(made.focus());
        QCOMPARE(look, made.button->grab().toImage());
    }
};

QTEST_MAIN(TestFocusCue)
#include "tst_paintfocuscue.moc"
