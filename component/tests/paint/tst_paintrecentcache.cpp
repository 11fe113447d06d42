// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The painter's caches: what the buttons alive may be showing stays whatever the budget, the
// rest goes least recently used first once the budget is exceeded, and all at once when the
// event loop runs after a big window closed.
#include "paint/recentcache.h"

#include <QTest>

#include <memory>
#include <vector>

using corvanta::ButtonCensus;
using corvanta::RecentCache;

namespace {

// A key whose hash says nothing: every entry shares one.
struct Clashing
{
    int id;
    friend bool operator==(Clashing, Clashing) = default;
};

size_t qHash(Clashing, size_t)
{
    return 7;
}

} // namespace

class TestRecentCache : public QObject
{
    Q_OBJECT

private slots:
    void entriesOfLiveButtonsOutgrowTheBudget()
    {
        // A window that paints more buttons than the budget holds keeps them all: no paint
        // misses, however long the window waits between paints.
        std::vector<ButtonCensus> buttons(50);
        RecentCache<int, QString> cache(4); // two entries for each button alive
        for (int i = 0; i < 100; ++i)
            cache.insert(i, QString::number(i), 1);
        QCOMPARE(cache.size(), 100);
        QCOMPARE(cache.totalCost(), 100);
        for (int i = 0; i < 100; ++i) {
            const QString *value = cache.find(i);
            QVERIFY(value);
            QCOMPARE(*value, QString::number(i));
        }
        // Once the buttons are gone, new entries bring the cache down to its budget.
        buttons.clear();
        for (int i = 100; i < 110; ++i)
            cache.insert(i, QString::number(i), 1);
        QCOMPARE(cache.size(), 4);
        QVERIFY(cache.find(109) && cache.find(106) && !cache.find(105));
    }

    void oldEntriesGoLeastRecentlyUsedFirst()
    {
        RecentCache<int, int> cache(3);
        cache.insert(1, 10, 1);
        cache.insert(2, 20, 1);
        cache.insert(3, 30, 1);
        QVERIFY(cache.find(1)); // 2 is now the least recently used
        cache.insert(4, 40, 1);
        QCOMPARE(cache.size(), 3);
        QVERIFY(!cache.find(2));
        QVERIFY(cache.find(1) && cache.find(3) && cache.find(4));
        // An entry dearer than the whole budget stays while it is the newest.
        cache.insert(5, 50, 10);
        QCOMPARE(cache.size(), 1);
        QCOMPARE(*cache.find(5), 50);
        QCOMPARE(cache.totalCost(), 10);
    }

    void oldEntriesGoAFewAtEachInsert()
    {
        // A closed window's many entries are not all freed by the one paint that misses next;
        // the inserts after it bring the cache down to what the buttons left may show.
        RecentCache<int, int> cache(10);
        std::vector<ButtonCensus> window(500); // two entries each
        for (int i = 0; i < 1000; ++i)
            cache.insert(i, i, 1);
        const std::vector<ButtonCensus> left(50);
        window.clear();
        cache.insert(-1, -1, 1);
        QVERIFY(cache.size() > 900);
        for (int i = 2; i <= 100; ++i)
            cache.insert(-i, -i, 1);
        QCOMPARE(cache.size(), 100);
        QVERIFY(cache.find(-1) && cache.find(-100));
    }

    void closedWindowsReleaseWhenIdle_data()
    {
        QTest::addColumn<int>("closed");   // buttons of the window closed
        QTest::addColumn<int>("expected"); // entries once the event loop has run
        // Two entries for each of the 50 buttons left; a few buttons gone leave theirs to the
        // inserts after.
        QTest::newRow("big window") << 500 << 100;
        QTest::newRow("few buttons") << 100 << 300;
    }

    void closedWindowsReleaseWhenIdle()
    {
        QFETCH(int, closed);
        QFETCH(int, expected);
        QCoreApplication::processEvents(); // what earlier cases left to release
        RecentCache<int, int> cache(10);
        const std::vector<ButtonCensus> left(50);
        auto window = std::make_unique<std::vector<ButtonCensus>>(size_t(closed));
        const int entries = 2 * (50 + closed);
        for (int i = 0; i < entries; ++i)
            cache.insert(i, i, 1);
        window.reset();
        QCOMPARE(cache.size(), entries); // nothing freed while the window goes
        QCoreApplication::processEvents();
        QCOMPARE(cache.size(), expected);
        QVERIFY(cache.find(entries - 1) && cache.find(entries - expected));
        QVERIFY(!cache.find(entries - expected - 1));
    }

    void replacingAnEntryKeepsOneCost()
    {
        RecentCache<QString, int> cache(100);
        cache.insert(QStringLiteral("a"), 1, 5);
        cache.insert(QStringLiteral("a"), 2, 7);
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.totalCost(), 7);
        QCOMPARE(*cache.find(QStringLiteral("a")), 2);
    }

    void keysSharingAHashStayApart()
    {
        // Found, replaced and evicted by the key itself, not by its hash.
        RecentCache<Clashing, int> cache(2);
        cache.insert({1}, 10, 1);
        cache.insert({2}, 20, 1);
        QCOMPARE(*cache.find({1}), 10);
        QCOMPARE(*cache.find({2}), 20);
        cache.insert({1}, 11, 1);
        QCOMPARE(cache.size(), 2);
        QCOMPARE(*cache.find({1}), 11);
        QCOMPARE(*cache.find({2}), 20);
        QVERIFY(cache.find({2}));
        cache.insert({3}, 30, 1); // 1 is the least recently used
        QCOMPARE(cache.size(), 2);
        QVERIFY(!cache.find({1}));
        QCOMPARE(*cache.find({2}), 20);
        QCOMPARE(*cache.find({3}), 30);
    }
};

QTEST_GUILESS_MAIN(TestRecentCache)
#include "tst_paintrecentcache.moc"
