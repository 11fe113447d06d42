// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The caption colour a button keeps or shades against what lies behind it.
#include "paint/legibility.h"
#include "wcagcontrast.h"

#include <QTest>

#include <cmath>

class LegibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptExactlyWhereItStandsOut_data();
    void keptExactlyWhereItStandsOut();
};

void LegibilityTest::keptExactlyWhereItStandsOut_data()
{
    QTest::addColumn<QColor>("behind");
    QTest::addColumn<QColor>("hue"); // the captions tried run from black through it to white
    QTest::newRow("greys on white") << QColor(Qt::white) << QColor(128, 128, 128);
    QTest::newRow("greys on black") << QColor(Qt::black) << QColor(128, 128, 128);
    QTest::newRow("greys on the button face") << QColor(212, 208, 200) << QColor(128, 128, 128);
    QTest::newRow("blues on navy") << QColor(0, 0, 128) << QColor(40, 90, 230);
    QTest::newRow("reds on yellow") << QColor(255, 255, 0) << QColor(220, 30, 30);
}

// Every caption colour of a ramp is kept where its contrast reaches the goal and replaced by
// one that reaches it where it does not, the contrast taken here with std::pow.
void LegibilityTest::keptExactlyWhereItStandsOut()
{
    QFETCH(QColor, behind);
    QFETCH(QColor, hue);
    constexpr double wanted = 3.3;
    for (int step = 0; step <= 510; ++step) {
        const double t = step / 255.0;
        auto channel = [t](int c) {
            return t <= 1 ? int(std::lround(c * t)) : int(std::lround(c + (255 - c) * (t - 1)));
        };
        const QColor text(channel(hue.red()), channel(hue.green()), channel(hue.blue()));
        const QColor chosen = corvanta::legibleOn(text, behind);
        const double before = wcag::contrast(text, behind);
        if (before >= wanted)
            QVERIFY2(chosen == text, qPrintable(text.name() + " was replaced"));
        else
            QVERIFY2(chosen != text && wcag::contrast(chosen, behind) >= wanted,
                     qPrintable(text.name() + " became " + chosen.name()));
    }
}

QTEST_GUILESS_MAIN(LegibilityTest)
#include "tst_legibility.moc"
