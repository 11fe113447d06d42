#include "demofixture.h"

#include <labelwidget.h>

using layout::ControlDef;
using layout::ControlKind;

class LabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesAndWrapping_data();
    void linesAndWrapping();
    void autoSizeKeepsCornerAndFitsText_data();
    void autoSizeKeepsCornerAndFitsText();
    void transparentLabelShowsNoBackground();
    void defaultsFollowTheSystemPalette();
};

void LabelsTest::linesAndWrapping_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("main info list") << "lblInfo" << 9 << "Corvanta v1"
                                    << "...";
    // The first two items are wider than the label and wrap at blanks: more than eight lines.
    QTest::newRow("other list") << "lblOther" << -1 << ""
                                << "- and more...";
    QTest::newRow("try it, two lines") << "Label1(11)" << 2 << ""
                                       << "";
}

void LabelsTest::linesAndWrapping()
{
    QFETCH(QString, label);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Demo demo;
    app::LabelWidget *w = demo.window->controls().label(label);
    const QStringList drawn = w->layoutLines();
    if (lines >= 0)
        QCOMPARE(drawn.size(), lines);
    else
        QVERIFY2(drawn.size() > 8, qPrintable(drawn.join('|')));
    if (!first.isEmpty())
        QCOMPARE(drawn.first(), first);
    if (!last.isEmpty())
        QCOMPARE(drawn.last(), last);
    const QFontMetrics fm(w->font());
    for (const QString &line : drawn)
        QVERIFY2(fm.horizontalAdvance(line) <= w->width(), qPrintable(line));
    // Every line fits in the label's height, so nothing of the text is cut.
    QVERIFY(drawn.size() * fm.height() <= w->height());
}

void LabelsTest::autoSizeKeepsCornerAndFitsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("shorter") << "Corvanta";
    QTest::newRow("longer") << "Corvanta Labs 2007, all rights reserved";
}

void LabelsTest::autoSizeKeepsCornerAndFitsText()
{
    QFETCH(QString, caption);
    Demo demo;
    app::LabelWidget *maker = demo.window->controls().label("Label17");
    QCOMPARE(maker->pos(), QPoint(8, 48));
    // Fixedsys: 8 x 15 pixel cells.
    QCOMPARE(maker->size(), QSize(18 * 8, 15));
    maker->setCaption(caption);
    QCOMPARE(maker->pos(), QPoint(8, 48));
    QCOMPARE(maker->size(), QSize(int(caption.size()) * 8, 15));
}

void LabelsTest::transparentLabelShowsNoBackground()
{
    // Label1(11) sets a back colour (button shadow) that its transparent background never shows.
    ControlDef def{.kind = ControlKind::Label,
                   .name = "Probe",
                   .width = 1500,
                   .height = 300,
                   .props = {.caption = QStringLiteral("  "),
                             .backColor = 0x000000FF,
                             .backStyle = layout::BackStyle::Transparent}};
    QWidget parent;
    parent.resize(100, 20);
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(Qt::green));
    app::LabelWidget label(def, &parent);
    QCOMPARE(QColor(parent.grab().toImage().pixel(50, 10)), QColor(Qt::green));
    def.props.backStyle = layout::BackStyle::Opaque;
    app::LabelWidget opaque(def, &parent);
    QCOMPARE(QColor(parent.grab().toImage().pixel(50, 10)), QColor(Qt::red));
}

void LabelsTest::defaultsFollowTheSystemPalette()
{
    Demo demo;
    app::LabelWidget *label = demo.window->controls().label("Label5(0)");
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::ButtonText, QColor(200, 0, 200));
    label->setPalette(palette);
    const QImage image = label->grab().toImage();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = QColor(image.pixel(x, y)) == QColor(200, 0, 200);
    QVERIFY2(found, "the label's text does not use the button text colour");
}

QTEST_MAIN(LabelsTest)
#include "tst_labels.moc"
