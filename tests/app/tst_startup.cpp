// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <buttonoptions.h>
#include <errorreport.h>
#include <gradientpainter.h>
#include <loadtexts.h>

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Closes the error report as soon as it shows and keeps its text.
void answerErrorReport(QString *text)
{
    // The callback runs only once an event loop turns, so callers arrange it before the call that
    // opens the box.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no message box up yet, the wait is arranged again. The pointer is captured by
        // value, so the string it names must outlive the wait.
        if (!box) {
            answerErrorReport(text);
            return;
        }
        *text = box->text() + QLatin1Char('\n') + box->informativeText();
        // Accepting comes last, after both texts have been copied out of the box.
        box->accept();
    });
}

// A component that refuses every record, as one whose creation fails would.
class RefusingFactory : public corvanta::ButtonFactory
{
public:
    // The class name the factory gives for its buttons.
    QString className() const override { return QStringLiteral("Corvantav1"); }
    // Refusal is a null result together with a reason in the error string. The reason holds the
    // word that refusedButtonFailsCreation looks for in the exception.
    corvanta::Corvantav1 *createButton(const corvanta::ButtonSettings &, QWidget *,
                                       QString *error) override
    {
        *error = QStringLiteral("Button \"Next\": refused");
        return nullptr;
    }
};

} // namespace

// Follows the main window from its load step to its first frame and on to its failure paths. Most
// cases build their own Demo, so clicks and recorded writes in one do not reach another.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadStepRunsInOrder();
    void firstSightShowsNoPlaceholder();
    void hiddenPanelsBuiltLaterLookTheSame_data();
    void hiddenPanelsBuiltLaterLookTheSame();
    void windowIsFixedCentredAndTitled();
    void gradientsArePaintedIntoPersistentImages_data();
    void gradientsArePaintedIntoPersistentImages();
    void stripBelowPanelsShowsWindowColour();
    void sharedPicturesAreOneObject();
    void missingComponentIsReported();
    void refusedButtonFailsCreation();
    void failureInHandlerGoesToErrorReport();
};

// Compares the recorded property writes with the full expected list, so a missing, extra or moved
// write fails.
void StartupTest::loadStepRunsInOrder()
{
    Demo demo;
    QStringList expected{"PaintGradient picBox", "PaintGradient fraToolTip",
                         "cmdNavigate(0).Value = True"};
    // The loop writes button 0 again, although it was already set to True above. Both writes
    // belong to the expected sequence: three opening entries, then six values, six visibilities
    // and six captions, 21 in all.
    for (int i = 0; i < 6; ++i)
        expected
            << QStringLiteral("cmdNavigate(%1).Value = %2").arg(i).arg(i == 0 ? "True" : "False");
    for (const char *p :
         {"fraMain", "fraAppearance", "fraMode", "fraPicture", "fraToolTip", "fraOther"})
        expected << QStringLiteral("%1.Visible = %2")
                        .arg(p, QLatin1String(p) == "fraMain" ? "True" : "False");
    expected << "lblInfo.Caption"
             << "lblOther.Caption"
             << "cmdUnicode_Thai.Caption"
             << "cmdUnicode_Hebrew.Caption"
             << "cmdUnicode_Russian.Caption"
             << "cmdUnicode_Greek.Caption";
    QCOMPARE(demo.writes, expected);
    // Loading alone must not show the window; the other tests call show themselves.
    QVERIFY(!demo.window->isVisible());
}

void StartupTest::firstSightShowsNoPlaceholder()
{
    // Captions are read right after show, with no wait in between, so a text filled in later would
    // be caught here.
    Demo demo;
    demo.show();
    QCOMPARE(demo.window->controls().label("lblInfo")->caption(), layout::mainInfoFeatureList());
    QCOMPARE(demo.window->controls().label("lblOther")->caption(), layout::otherFeatureList());
    for (const auto &c : layout::unicodeCaptions())
        QCOMPARE(demo.button(QString::fromLatin1(c.button))->caption(), c.caption);
    // The count depends on how the caption wraps in the label, so a change of font, width or text
    // can alter it.
    QCOMPARE(demo.window->controls().label("lblInfo")->layoutLines().size(), 9);
}

// The two rows differ in what gets the hidden panels built: the first frame, or a choice made
// before there is one.
void StartupTest::hiddenPanelsBuiltLaterLookTheSame_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("after the first frame") << true;
    QTest::newRow("a panel chosen before it") << false;
}

void StartupTest::hiddenPanelsBuiltLaterLookTheSame()
{
    // Two windows go through the same steps, one with its panels built at once and one with them
    // deferred, and must end up alike.
    QFETCH(bool, shownFirst);
    Demo atOnce;
    Demo later(app::MainWindow::HiddenPanels::BuiltAfterFirstFrame);
    // The first frame shows none of the hidden panels' controls, so they wait for it.
    QVERIFY(!later.button("MyButton1(4)"));
    QVERIFY(!later.window->controls().label("lblOther"));
    // QTRY_VERIFY keeps the event loop running until the deferred button exists. In the other row
    // nothing is shown, so the first navigateClick calls meet panels that are still unbuilt.
    if (shownFirst) {
        atOnce.show();
        later.show();
        QTRY_VERIFY(later.button("MyButton1(4)"));
    }
    // Both windows take each step together, so visibility and pixels are compared in the same
    // state.
    for (int i = 0; i < int(layout::panelOrder.size()); ++i) {
        atOnce.window->navigateClick(i);
        later.window->navigateClick(i);
        QCOMPARE(later.visiblePanels(), atOnce.visiblePanels());
        const QString name = QString::fromLatin1(layout::panelOrder[size_t(i)]);
        QCOMPARE(later.panel(name)->grab().toImage(), atOnce.panel(name)->grab().toImage());
    }
    // Collects the keys in iteration order, so the comparison covers the order as well as the
    // names.
    const auto names = [](const auto &controls) {
        QStringList out;
        for (const auto &entry : controls)
            out << entry.first;
        return out;
    };
    QCOMPARE(names(later.window->controls().buttons), names(atOnce.window->controls().buttons));
    QCOMPARE(names(later.window->controls().labels), names(atOnce.window->controls().labels));
    // Every write of the load step is made, the hidden panels' once they are built.
    QStringList laterWrites = later.writes, atOnceWrites = atOnce.writes;
    // Deferring moves some writes later, so order is set aside here. Sorting keeps duplicates, and
    // a write made twice in only one window still fails.
    laterWrites.sort();
    atOnceWrites.sort();
    QCOMPARE(laterWrites, atOnceWrites);
}

void StartupTest::windowIsFixedCentredAndTitled()
{
    Demo demo;
    demo.show();
    QWidget *w = demo.window;
    QCOMPARE(w->windowTitle(),
             QString::fromUtf8("Corvanta control VB6 sample - \u00a9 2007 Corvanta Labs"));
    QCOMPARE(w->size(), QSize(547, 386));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    const QRect screen = w->screen()->availableGeometry();
    // One pixel of slack allows for halves lost when an odd difference is divided or a centre is
    // rounded.
    QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 1);
    const QList<QSize> sizes = w->windowIcon().availableSizes();
    for (const QSize s : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
        QVERIFY2(sizes.contains(s), qPrintable(QStringLiteral("icon lacks %1 px").arg(s.width())));
}

// Each row names a panel and the end colour of its gradient; the start colour is the same for
// both.
void StartupTest::gradientsArePaintedIntoPersistentImages_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<double>("color2");
    QTest::newRow("banner") << "picBox" << 14854529.0;
    QTest::newRow("tooltip panel") << "fraToolTip" << 7617536.0;
}

void StartupTest::gradientsArePaintedIntoPersistentImages()
{
    QFETCH(QString, panel);
    QFETCH(double, color2);
    Demo demo;
    demo.show();
    // Hidden at first sight, then shown, hidden and shown again: the gradient stays.
    demo.button("cmdNavigate(4)")->setValue(false);
    // Choosing 4, then 1, then 4 again shows the tooltip panel, hides it and brings it back. The
    // button was set to False first, so the first click is a real change.
    QTest::mouseClick(demo.button("cmdNavigate(4)"), Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(demo.button("cmdNavigate(1)"), Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(demo.button("cmdNavigate(4)"), Qt::LeftButton, {}, {10, 10});
    app::PanelWidget *p = demo.panel(panel);
    const QImage shown = p->grab().toImage();
    // Fifteen colours are computed for each pixel row, so the list has height times fifteen
    // entries.
    const auto colors = gradient::gradientLineColors(16777215, color2, p->height() * 15);
    // A pixel column clear of controls: the last of the fifteen lines on each row wins.
    for (int row = 0; row < p->height(); row += 7) {
        // Row 7, for example, takes entry 7 * 15 + 14 = 119, the last one drawn on that row.
        const corvanta::OleColor c = colors[size_t(row * 15 + 14)];
        // The colour keeps red in its lowest byte, then green, then blue, the reverse of the order
        // in a QRgb.
        const QColor expected(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
        QCOMPARE(QColor(shown.pixel(p->width() - 1 - 4, row)), expected);
    }
}

void StartupTest::stripBelowPanelsShowsWindowColour()
{
    Demo demo;
    demo.show();
    const QImage shot = demo.window->grab().toImage();
    // With the window 386 pixels high, these are its last two rows.
    for (int y : {384, 385})
        QCOMPARE(QColor(shot.pixel(10, y)), QColor(124, 165, 192));
}

void StartupTest::sharedPicturesAreOneObject()
{
    Demo demo;
    // GlobeIcon serves a picture and two drop-down pictures; FolderStarIcon two pictures and a
    // disabled picture.
    const auto &globe =
        demo.button("MyButton1(9)")->pictureAsset(corvanta::Corvantav1::PictureSlot::Normal);
    // Fixing the name first ties the comparisons below to the intended picture.
    QCOMPARE(globe.name(), QStringLiteral("GlobeIcon"));
    QVERIFY(globe.isSameAs(
        demo.button("cmdDropDown(3)")->pictureAsset(corvanta::Corvantav1::PictureSlot::DropDown)));
    QVERIFY(globe.isSameAs(demo.button("cmdUnicode_Hebrew")
                               ->pictureAsset(corvanta::Corvantav1::PictureSlot::DropDown)));
    const auto &star =
        demo.button("MyButton1(8)")->pictureAsset(corvanta::Corvantav1::PictureSlot::Normal);
    QVERIFY(star.isSameAs(
        demo.button("MyButton1(11)")->pictureAsset(corvanta::Corvantav1::PictureSlot::Normal)));
    QVERIFY(star.isSameAs(
        demo.button("MyButton1(7)")->pictureAsset(corvanta::Corvantav1::PictureSlot::Disabled)));
    // Without one pair that must differ, an isSameAs that answers true for everything would pass.
    QVERIFY(!star.isSameAs(globe));
}

void StartupTest::missingComponentIsReported()
{
    // A fresh empty directory holds no component, so the load has to fail and its message has to
    // name what was sought.
    QTemporaryDir empty;
    host::ComponentLoader loader;
    QString error;
    QVERIFY(!loader.load(empty.path(), &error));
    QVERIFY2(error.contains("Corvanta.Corvantav1"), qPrintable(error));
    QString reported;
    // The answer is arranged before the report opens, and the text is checked as soon as
    // showErrorReport returns.
    answerErrorReport(&reported);
    app::showErrorReport(error);
    QVERIFY2(reported.contains("Corvanta.Corvantav1"), qPrintable(reported));
}

void StartupTest::refusedButtonFailsCreation()
{
    RefusingFactory factory;
    host::AssetLibrary assets;
    // The constructor itself must throw. If it returns, QFAIL ends the test, since a window
    // lacking its buttons must not come into being.
    try {
        app::MainWindow window(factory, assets);
        QFAIL("the window was built without its buttons");
    } catch (const app::Failure &failure) {
        QVERIFY(QString::fromStdString(failure.what()).contains("refused"));
    }
}

void StartupTest::failureInHandlerGoesToErrorReport()
{
    // A static can be used in a lambda without capture, and such a lambda also converts to a plain
    // function pointer.
    static int ends = 0;
    // The program end is replaced by a counter for this test, so the failure does not end the test
    // run.
    const auto previous = app::setProgramEnd([] { ++ends; });
    QString reported;
    answerErrorReport(&reported);
    app::runGuarded([] { throw app::Failure(QStringLiteral("Subscript out of range")); });
    // The previous end goes back before the checks, because a failing check returns from the
    // function at once.
    app::setProgramEnd(previous);
    QVERIFY(reported.contains("Subscript out of range"));
    // One failure ends the program exactly once.
    QCOMPARE(ends, 1);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
