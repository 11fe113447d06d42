// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <controldef.h>
#include <loadtexts.h>

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks the fixed texts the layout code supplies: two feature lists and four button captions in
// different scripts. The _data slots supply rows of expected values, and the slots they belong to
// compare them with what the layout functions return. Two tests also look into mainWindowLayout(),
// so that a text and the control it belongs to cannot drift apart unnoticed.
class LayoutTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void featureList_data();
    void featureList();
    void otherPlaceholderStartsTheList();
    void unicodeCaptions_data();
    void unicodeCaptions();
};

void LayoutTextsTest::featureList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // The length counts both characters of each line break: 9 lines have 8 breaks, so 16 of the
    // 171 characters are separators.
    QTest::newRow("lblInfo") << layout::mainInfoFeatureList() << 9 << 171 << u"Corvanta v1"_s
                             << u"..."_s;
    QTest::newRow("lblOther") << layout::otherFeatureList() << 8 << 410
                              << u"- Set BackColor and Text color for each button state "
                                 u"(normal/disabled/focus/mouse over)"_s
                              << u"- and more..."_s;
}

void LayoutTextsTest::featureList()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, length);
    QFETCH(QString, first);
    QFETCH(QString, last);

    QCOMPARE(text.size(), length);
    QVERIFY(!text.endsWith(u"\r\n"));
    // split() keeps empty parts, so a doubled break shows up below as an empty line.
    const QStringList split = text.split(u"\r\n"_s);
    QCOMPARE(split.size(), lines);
    QCOMPARE(split.first(), first);
    QCOMPARE(split.last(), last);
    for (const QString &line : split) {
        QVERIFY2(!line.isEmpty(), qPrintable(text));
        // A lone CR or LF survives the split on the pair and is caught here.
        QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), qPrintable(line));
    }
}

void LayoutTextsTest::otherPlaceholderStartsTheList()
{
    // The caption stored for lblOther is the first 61 characters of the list's first line.
    const auto &controls = layout::mainWindowLayout().controls;
    // Names are C strings, so qstrcmp compares their characters, not their addresses.
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [](const auto &c) { return !qstrcmp(c.name, "lblOther"); });
    QVERIFY(it != controls.end());
    // The cut falls inside the first line, right after "(normal/". A missing caption becomes an
    // empty string and fails the comparison.
    QCOMPARE(it->props.caption.value_or(QString()), layout::otherFeatureList().left(61));
}

void LayoutTextsTest::unicodeCaptions_data()
{
    // The position in the returned list, so the order of the captions is checked too.
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("word");
    QTest::newRow("Thai") << 0 << u"cmdUnicode_Thai"_s << u"ภาษาไทย"_s;
    QTest::newRow("Hebrew") << 1 << u"cmdUnicode_Hebrew"_s << u"עברית"_s;
    QTest::newRow("Russian") << 2 << u"cmdUnicode_Russian"_s << u"Русский"_s;
    QTest::newRow("Greek") << 3 << u"cmdUnicode_Greek"_s << u"Ελληνικά"_s;
}

void LayoutTextsTest::unicodeCaptions()
{
    QFETCH(int, order);
    QFETCH(QString, button);
    QFETCH(QString, word);
    const auto &captions = layout::unicodeCaptions();
    // Must precede the indexing, as order runs from 0 to 3.
    QCOMPARE(captions.size(), std::size_t(4));
    const auto &caption = captions[std::size_t(order)];
    QCOMPARE(QLatin1StringView(caption.button), button);
    // Logical order, as typed: the Thai word keeps U+0E44 before U+0E17.
    QCOMPARE(caption.caption, word);

    const auto &controls = layout::mainWindowLayout().controls;
    // The name must belong to a control of kind Button; another kind with that name does not
    // count.
    QVERIFY(std::any_of(controls.begin(), controls.end(), [&](const auto &c) {
        return c.kind == layout::ControlKind::Button && button == QLatin1StringView(c.name);
    }));
}

QTEST_MAIN(LayoutTextsTest)
#include "tst_layouttexts.moc"
