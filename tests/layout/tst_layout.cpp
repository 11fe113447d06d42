// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <controldef.h>
#include <layoutjson.h>

#include <corvanta/corvantav1.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace layout;

namespace {

// Checks the main window's layout data: the settings each button stores, the containment of
// controls, the focus order and the number of controls of each kind. The record tests run once per
// button; addButtonRows passes a position in this list and fetchControl turns it back into the
// control. For twelve buttons the exact records are spelled out in settingsTables and compared
// name by name and value by value. The remaining tests walk the whole list in one pass and partly
// depend on its order.
const std::vector<ControlDef> &controls()
{
    return mainWindowLayout().controls;
}

// Name and index must both match. An index of -1 stands for a control outside any group, so a
// group member is found only when its index is given. Returns null when there is no match.
const ControlDef *findControl(QLatin1StringView name, int index = -1)
{
    for (const auto &c : controls()) {
        if (name == QLatin1StringView(c.name) && c.index == index)
            return &c;
    }
    return nullptr;
}

// Rows of the record tests: one per button, named after it; the column is its position
// in the layout.
void addButtonRows()
{
    // The row carries a position and not the control itself, because an int needs no metatype
    // registration. The position counts all controls, not just buttons.
    QTest::addColumn<int>("control");
    for (std::size_t i = 0; i < controls().size(); ++i) {
        if (controls()[i].kind == ControlKind::Button)
            QTest::newRow(qPrintable(displayName(controls()[i]))) << int(i);
    }
}

const ControlDef &fetchControl()
{
    // QFETCH reads the current row, so this may be called only from tests whose data slot used
    // addButtonRows.
    QFETCH(int, control);
    return controls()[std::size_t(control)];
}

QString describe(const SettingValue &value)
{
    // The value is wrapped in an array because a JSON document holds only an array or an object at
    // its top level. The kind in front separates values that print alike, such as a 16-bit and a
    // 32-bit 0.
    return settingKindName(value) + u' ' +
           QString::fromUtf8(
               QJsonDocument(QJsonArray{settingValueToJson(value)}).toJson(QJsonDocument::Compact));
}

// The record as the component is handed it, with empty pictures, which it accepts.
corvanta::ButtonSettings toComponentSettings(const std::vector<SettingDef> &settings)
{
    corvanta::ButtonSettings record;
    for (const auto &s : settings) {
        // The lambda names its return type because its branches return different types, and
        // std::visit needs one common result. An AssetRef holds just a name, so it is the one kind
        // that has to be replaced.
        record.set(QString::fromLatin1(s.name),
                   std::visit(
                       [](const auto &v) -> corvanta::SettingValue {
                           if constexpr (std::is_same_v<std::decay_t<decltype(v)>, AssetRef>)
                               return corvanta::PictureAsset();
                           else
                               return v;
                       },
                       s.value));
    }
    return record;
}

// HIMETRIC from twips: x 2540 / 1440, an exact half rounded up.
int himetric(Twips twips)
{
    // Adding half the divisor before the integer division does the rounding: 1440 twips give 2540,
    // and 36 twips, exactly 63.5, give 64. This holds for sizes of zero or more, as division
    // truncates toward zero.
    return (twips * 2540 + 720) / 1440;
}

// Settings tables in the shape of the panels' own: one row per setting in stored order, one
// cell per button; an empty cell is a setting the button does not store.
using Cell = std::optional<SettingValue>;
// A cell belongs to the button at the same position in SettingsTable::buttons. The type of the
// value in a cell counts as much as the value.
struct SettingRow
{
    const char *name;
    std::array<Cell, 4> cells;
};
// The position in buttons, toolTips and each row's cells is one shared column number. In buttons,
// an index of -1 means the control is not in a group.
struct SettingsTable
{
    std::array<std::pair<const char *, int>, 4> buttons;
    std::array<const char *, 4> toolTips; // nullptr: no ToolTipText
    std::vector<SettingRow> rows;
};

// An empty cell differs from a cell holding 0 or false, which is a stored setting and must be
// present in the record.
const Cell none;
const FontSpec msSansSerif{u"MS Sans Serif"_s, 8.25, 400, false, false, false, 0};
// The four buttons of the Unicode row share this font and differ only in the character set.
FontSpec tahoma975(int charset)
{
    return {u"Tahoma"_s, 9.75, 400, false, false, false, charset};
}
AssetRef pic(const char *name)
{
    return {name};
}

// Built once, on the first call. The order of rows is part of what is checked: a button's filled
// cells, read downward, must list its settings in the order they are stored, so one row order has
// to suit all four buttons of a table.
const std::vector<SettingsTable> &settingsTables()
{
    static const std::vector<SettingsTable> tables = {
        // The Picture panel.
        {{{{"MyButton1", 7}, {"MyButton9", 0}, {"MyButton10", -1}, {"MyButton12", -1}}},
         {},
         {
             {"_extentx", {2990, 2990, 3413, 3413}},
             {"_extenty", {1138, 1508, 794, 794}},
             {"backcolor", {none, color(0x00A1D6C7), none, color(0x000000FF)}},
             {"font", {msSansSerif, msSansSerif, msSansSerif, msSansSerif}},
             {"appearance", {none, 5, 2, 2}},
             {"maskcolor", {color(0x00FFFFFF), none, color(0x00FFFFFF), color(0x00FF0000)}},
             {"picture",
              {pic("FolderPaperIcon"), pic("PrinterIcon"), pic("AquaPill"), pic("SilverPill")}},
             {"appearancethemes", {none, 2, none, none}},
             {"backcolordown", {color(0x00E6EBEC), color(0x00A1D6C7), none, color(0x00CFA8AF)}},
             {"backcolorover", {none, color(0x00CCF4FF), none, color(0x00CFA8AF)}},
             {"backcolorfocus", {none, color(0x00A1D6C7), none, color(0x00CFA8AF)}},
             {"backcolordisabled", {none, color(0x00A1D6C7), color(0x8000000F), color(0x8000000F)}},
             {"bordercolor", {none, none, color(0x007F0000), color(0x007F0000)}},
             {"borderdrawevent", {none, none, 1, 1}},
             {"borderwidth", {none, none, qint16(0), qint16(0)}},
             {"transparentcolor",
              {color(0x00C0A57C), color(0x00C0A57C), color(0x00FF00FF), color(0x00FF00FF)}},
             {"caption",
              {u"Caption effect"_s, u"Picture effect"_s, u"Light on mouse over"_s,
               u"Light on mouse over"_s}},
             {"captioneffect", {0, none, none, none}},
             {"captioneffectevent", {0, none, none, none}},
             {"captionposition", {4, none, 4, 4}},
             {"depthmode", {2, none, 1, 1}},
             {"depthevent", {1, 1, none, none}},
             {"forecolordisabled", {none, none, color(0x80000013), color(0x80000013)}},
             {"forecolorover", {none, none, color(0x00C66938), color(0x00C66938)}},
             {"forecolorfocus", {none, none, color(0x00C66938), color(0x00C66938)}},
             {"forecolordown", {none, none, color(0x00C66938), color(0x00C66938)}},
             {"picturedisabled",
              {pic("FolderStarIcon"), pic("PrinterIconDisabled"), pic("AquaPillDisabled"),
               pic("SilverPillDisabled")}},
             {"picturedown", {pic("FolderWebIcon"), pic("PrinterIconDown"), none, none}},
             {"picturefocus", {pic("FolderTickIcon"), none, none, none}},
             {"pictureover",
              {pic("FolderWindowIcon"), pic("PrinterIconOver"), pic("AquaPillOver"),
               pic("SilverPillOver")}},
             {"picturealignment", {1, none, 4, 4}},
             {"picturedisabledeffect", {0, none, none, none}},
             {"picturedowneffect", {none, 3, none, none}},
             {"pictureovereffect", {none, 2, 2, 2}},
             {"showfocus", {true, none, none, none}},
         }},
        // The tooltip row of the ToolTip panel.
        {{{{"MyButton1", 2}, {"MyButton1", 5}, {"MyButton1", 6}, {"MyButton1", 12}}},
         {"This a classic tooltip", "This a balloon tooltip", "This a tooltip",
          "This a balloon tooltip customized"},
         {
             {"_extentx", {2619, 2619, 2619, 2619}},
             {"_extenty", {953, 953, 953, 953}},
             {"backcolor", {none, color(0x00A1D6C7), none, color(0x8000000F)}},
             {"font", {msSansSerif, msSansSerif, msSansSerif, msSansSerif}},
             {"appearance", {none, 5, none, 0}},
             {"maskcolor",
              {color(0x00FFFFFF), color(0x00FFFFFF), color(0x00FFFFFF), color(0x00FFFFFF)}},
             {"appearancethemes", {none, 2, 3, 3}},
             {"backcolordown", {color(0x00E6EBEC), color(0x00A1D6C7), none, color(0x8000000F)}},
             {"backcolorover", {none, color(0x00CCF4FF), none, color(0x8000000F)}},
             {"backcolorfocus", {none, color(0x00A1D6C7), none, color(0x8000000F)}},
             {"backcolordisabled", {none, color(0x00A1D6C7), none, color(0x8000000F)}},
             {"bordercolor", {none, none, none, color(0x80000014)}},
             {"transparentcolor",
              {color(0x00C0A57C), color(0x00C0A57C), color(0x00C0A57C), color(0x00C0A57C)}},
             {"caption",
              {u"Standard ToolTip"_s, u"Balloon ToolTip"_s, u"Rectangular ToolTip"_s,
               u"Customized ToolTip"_s}},
             {"captioneffect", {none, none, 1, none}},
             {"captioneffectevent", {none, none, 0, 0}},
             {"depthevent", {none, 1, 1, none}},
             {"picturedisabledeffect", {0, 0, 0, 0}},
             {"showfocus", {true, none, true, true}},
             {"tooltipbackcolor", {none, none, none, color(0x00C0C0FF)}},
             {"tooltipforecolor", {none, none, none, color(0x00808080)}},
             {"tooltiptitle",
              {none, u"Balloon tooltip"_s, u"Rectangular tooltip"_s, u"Custom tooltip"_s}},
             {"tooltipstyle", {none, 1, 2, 1}},
             {"tooltipicon", {none, none, 2, 2}},
         }},
        // The Unicode row of the ToolTip panel.
        {{{{"cmdUnicode_Thai", -1},
           {"cmdUnicode_Hebrew", -1},
           {"cmdUnicode_Russian", -1},
           {"cmdUnicode_Greek", -1}}},
         {"Thai", "Hebrew", "Russian", "Greek"},
         {
             {"_extentx", {2619, 2619, 2619, 2619}},
             {"_extenty", {953, 953, 953, 953}},
             {"backcolor", {none, none, color(0x00D5E2E4), none}},
             {"font", {tahoma975(222), tahoma975(177), tahoma975(204), tahoma975(161)}},
             {"appearance", {none, none, 5, none}},
             {"maskcolor", {none, color(0x00FFFFFF), color(0x00FFFFFF), color(0x00FFFFFF)}},
             {"appearancemode", {2, 2, none, none}},
             {"picture", {none, none, none, pic("FolderPaperIcon")}},
             {"appearancethemes", {1, 3, 3, none}},
             {"backcolordown", {color(0x00E6EBEC), none, color(0x00D5E2E4), color(0x00E6EBEC)}},
             {"backcolorover", {none, none, color(0x00CCF4FF), none}},
             {"backcolorfocus", {none, none, color(0x00D5E2E4), none}},
             {"backcolordisabled", {none, none, color(0x00D5E2E4), none}},
             {"transparentcolor",
              {color(0x00C0A57C), color(0x00C0A57C), color(0x00C0A57C), color(0x00C0A57C)}},
             {"caption", {u"Thai"_s, u"Hebrew"_s, u"Russian"_s, u"Greek"_s}},
             {"captionalignment", {none, none, none, 7}},
             {"captioneffect", {none, none, 1, 0}},
             {"captioneffectevent", {none, none, 0, 0}},
             {"captionposition", {none, 4, none, 4}},
             {"dropdownpicture", {none, pic("GlobeIcon"), none, none}},
             {"dropdownwidth", {none, 30, none, none}},
             {"depthmode", {none, none, none, 2}},
             {"depthevent", {1, none, 1, 1}},
             {"picturedisabled", {none, none, none, pic("FolderStarIcon")}},
             {"picturedown", {none, none, none, pic("FolderWebIcon")}},
             {"picturefocus", {none, none, none, pic("FolderTickIcon")}},
             {"pictureover", {none, none, none, pic("FolderWindowIcon")}},
             {"picturealignment", {none, 8, none, 1}},
             {"picturedisabledeffect", {none, 0, 0, 0}},
             {"showfocus", {true, true, none, true}},
             {"tooltiptitle", {u"Unicode"_s, u"Unicode"_s, u"Unicode"_s, u"Unicode"_s}},
             {"tooltipstyle", {2, 2, 2, 2}},
         }},
    };
    return tables;
}

} // namespace

// The first four record tests share one table, filled by addButtonRows, and each of them looks at
// one button per run. The tests without a data slot compare controls with one another and so need
// the whole list at once.
class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordHasMandatoryNames_data() { addButtonRows(); }
    void recordHasMandatoryNames();
    void recordHasEachNameOnce_data() { addButtonRows(); }
    void recordHasEachNameOnce();
    void recordExtentsMatchSize_data() { addButtonRows(); }
    void recordExtentsMatchSize();
    void componentAcceptsRecord_data() { addButtonRows(); }
    void componentAcceptsRecord();
    void nameHasOneKindInEveryRecord();

    void recordMatchesSettingsTable_data();
    void recordMatchesSettingsTable();

    void controlTree();
    void focusOrder();
    void controlCounts();
    void groupCounts_data();
    void groupCounts();
};

void LayoutTest::recordHasMandatoryNames()
{
    const ControlDef &button = fetchControl();
    for (const char *name : {"_extentx", "_extenty", "caption", "font", "transparentcolor"}) {
        // The names are C strings, so they are compared by content; qstrcmp returns 0 for a match,
        // hence the negation.
        const bool found = std::any_of(button.settings.begin(), button.settings.end(),
                                       [&](const SettingDef &s) { return !qstrcmp(s.name, name); });
        QVERIFY2(found, name);
    }
}

void LayoutTest::recordHasEachNameOnce()
{
    const ControlDef &button = fetchControl();
    QSet<QByteArray> seen;
    for (const auto &s : button.settings) {
        // The set holds byte arrays made from the names, so two equal names at different addresses
        // still count as a repeat.
        QVERIFY2(!seen.contains(s.name), s.name);
        seen.insert(s.name);
    }
}

void LayoutTest::recordExtentsMatchSize()
{
    const ControlDef &button = fetchControl();
    // -1: missing, or not an int32.
    auto extent = [&](const char *name) {
        // The first entry with the name decides. A setting of the wrong kind gives the same -1 as
        // a missing one, which no real size equals.
        for (const auto &s : button.settings) {
            if (!qstrcmp(s.name, name))
                return std::holds_alternative<qint32>(s.value) ? std::get<qint32>(s.value) : -1;
        }
        return -1;
    };
    // The record stores its extents in HIMETRIC while the control's size is in twips, so the two
    // are compared after conversion. Changing a button's size means changing both.
    QCOMPARE(extent("_extentx"), himetric(button.width));
    QCOMPARE(extent("_extenty"), himetric(button.height));
}

void LayoutTest::componentAcceptsRecord()
{
    const ControlDef &button = fetchControl();
    QString error;
    // The pointer is held from the moment it is returned, so the component is freed when the test
    // ends or a check fails. On refusal the message in error becomes the failure text.
    std::unique_ptr<corvanta::Corvantav1> created(
        corvanta::Corvantav1::create(toComponentSettings(button.settings), nullptr, &error));
    QVERIFY2(created, qPrintable(error));
}

void LayoutTest::nameHasOneKindInEveryRecord()
{
    std::map<QByteArray, std::pair<QString, QString>> kinds; // name: kind, where first seen
    for (const auto &c : controls()) {
        for (const auto &s : c.settings) {
            // try_emplace leaves an existing entry alone, so the kind from the first control that
            // has the name stays the reference for all later ones. When the entry is new there is
            // nothing to compare yet.
            const auto [it, added] =
                kinds.try_emplace(s.name, settingKindName(s.value), displayName(c));
            QVERIFY2(added || it->second.first == settingKindName(s.value),
                     qPrintable(u"%1 is %2 on %3 but %4 on %5"_s.arg(
                         QLatin1StringView(s.name), it->second.first, it->second.second,
                         settingKindName(s.value), displayName(c))));
        }
    }
}

void LayoutTest::recordMatchesSettingsTable_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    const auto &tables = settingsTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // Four is the fixed size of the arrays in SettingsTable; the two have to change together.
        for (int col = 0; col < 4; ++col) {
            const auto [name, index] = tables[t].buttons[std::size_t(col)];
            // Members of a group get their index in brackets, which keeps row names distinct: the
            // second table has MyButton1 in all four columns.
            const QString row =
                index < 0 ? QString::fromLatin1(name) : u"%1(%2)"_s.arg(name).arg(index);
            QTest::newRow(qPrintable(row)) << int(t) << col;
        }
    }
}

void LayoutTest::recordMatchesSettingsTable()
{
    QFETCH(int, table);
    QFETCH(int, column);
    const SettingsTable &expected = settingsTables()[std::size_t(table)];
    const auto [name, index] = expected.buttons[std::size_t(column)];
    const ControlDef *button = findControl(QLatin1StringView(name), index);
    // Stops here if the table names a button that the layout does not have, before the pointer is
    // used.
    QVERIFY(button);
    QCOMPARE(button->kind, ControlKind::Button);

    const char *toolTip = expected.toolTips[std::size_t(column)];
    // Presence is checked apart from the text, because the next line treats a missing tooltip and
    // an empty one alike. In the table without tooltips all four pointers are null, so none of its
    // buttons may have one.
    QCOMPARE(button->props.toolTipText.has_value(), toolTip != nullptr);
    QCOMPARE(button->props.toolTipText.value_or(QString()), QString::fromLatin1(toolTip));

    QStringList expectedNames, actualNames;
    std::vector<SettingValue> expectedValues;
    for (const auto &row : expected.rows) {
        // The condition tests whether the cell is filled, not its value: a captioneffect of 0 is
        // expected in the record, an empty cell is not.
        if (const Cell &cell = row.cells[std::size_t(column)]) {
            expectedNames << QString::fromLatin1(row.name);
            expectedValues.push_back(*cell);
        }
    }
    for (const auto &s : button->settings)
        actualNames << QString::fromLatin1(s.name);
    // Comparing the lists in order catches missing, extra and reordered settings together. It also
    // ensures that the record has as many settings as there are expected values, so the loop below
    // stays in range.
    QCOMPARE(actualNames, expectedNames);
    for (std::size_t i = 0; i < expectedValues.size(); ++i) {
        const SettingValue &actual = button->settings[i].value;
        // Two values are equal only if they hold the same type as well: a borderwidth stored as a
        // 32-bit 0 does not match the expected 16-bit 0.
        QVERIFY2(actual == expectedValues[i],
                 qPrintable(u"%1: %2, expected %3"_s.arg(
                     expectedNames[qsizetype(i)], describe(actual), describe(expectedValues[i]))));
    }
}

// One pass over the list, in which each control may refer only to what came before it. The sets
// grow as the walk proceeds, so a child placed ahead of its container fails.
void LayoutTest::controlTree()
{
    const WindowLayout &layout = mainWindowLayout();
    QCOMPARE(layout.window.kind, ControlKind::Window);
    QCOMPARE(QLatin1StringView(layout.window.name), "frmMain"_L1);

    // A name belongs either to one control or to the members of one group.
    std::map<QByteArray, bool> grouped;
    QSet<QString> seen;
    // Containers come before their children: panels in the window, entries in their menu.
    QSet<QByteArray> panels, menus;
    QStringList hidden;
    for (const auto &c : layout.controls) {
        const QString name = displayName(c);
        QVERIFY2(c.kind != ControlKind::Window, qPrintable(name));
        // The display name tells the members of a group apart, so a repeat means two controls
        // share both name and index.
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
        // The first control with a name settles whether the name belongs to a group; each later
        // one must agree.
        const auto [it, added] = grouped.try_emplace(c.name, c.isGroupMember());
        QVERIFY2(added || it->second == c.isGroupMember(), qPrintable(name));

        // Checked before the conversion below, which would turn a null pointer into an empty name
        // and give a less direct failure.
        QVERIFY2(c.container, qPrintable(name));
        const QByteArray container = c.container;
        if (c.kind == ControlKind::MenuItem) {
            QVERIFY2(container == layout.window.name || menus.contains(container),
                     qPrintable(name));
            // Only entries directly in the window become possible containers, so menus nest one
            // level deep. An entry inside another entry fails the check above.
            if (container == layout.window.name)
                menus.insert(c.name);
        } else {
            // A panel must lie directly in the window; labels and buttons may lie there or in a
            // panel already seen.
            QVERIFY2(container == layout.window.name ||
                         (panels.contains(container) && c.kind != ControlKind::Panel),
                     qPrintable(name));
        }
        // Added after the container check, so a panel cannot pass by naming itself as its
        // container.
        if (c.kind == ControlKind::Panel)
            panels.insert(c.name);
        if (!c.visible)
            hidden << name;
    }
    // The list is compared in layout order, so exactly these two controls are hidden, and MTest
    // comes before MNav.
    QCOMPARE(hidden, QStringList({u"MTest"_s, u"MNav"_s}));
}

// Checks the range for each kind of control on the way and then the numbering as a whole.
void LayoutTest::focusOrder()
{
    // Tabs 0 to 5 by index, Next 6, the panels' buttons 7 to 40, panels and labels 41 to 67.
    QList<int> order;
    for (const auto &c : controls()) {
        const QString name = displayName(c);
        if (c.kind == ControlKind::MenuItem) {
            // Menu entries take no part in the focus order and must not enter the list, or the
            // final comparison would fail.
            QCOMPARE(c.tabIndex, -1);
            continue;
        }
        order << c.tabIndex;
        const QByteArray container = c.container;
        // The branches go from special to general: the tabs by name first, then the one other
        // button directly in the window, then the buttons in panels. The order matters, since the
        // later conditions would also accept a tab.
        if (c.kind == ControlKind::Button && !qstrcmp(c.name, "cmdNavigate"))
            QVERIFY2(c.tabIndex == c.index, qPrintable(name));
        else if (c.kind == ControlKind::Button && container == "frmMain")
            QVERIFY2(c.tabIndex == 6, qPrintable(name));
        else if (c.kind == ControlKind::Button)
            QVERIFY2(c.tabIndex >= 7 && c.tabIndex <= 40, qPrintable(name));
        else
            QVERIFY2(c.tabIndex >= 41 && c.tabIndex <= 67, qPrintable(name));
    }
    std::sort(order.begin(), order.end());
    // Creates 68 zeros for iota to number. The count is the 79 controls less the 11 menu entries.
    QList<int> expected(68);
    std::iota(expected.begin(), expected.end(), 0);
    // Once sorted, the indices must be exactly 0 to 67, which rules out both gaps and duplicates;
    // the range checks above would miss either.
    QCOMPARE(order, expected);
}

void LayoutTest::controlCounts()
{
    std::map<ControlKind, int> counts;
    // A kind not yet in the map starts at 0, so the comparisons below also work for a kind that
    // never occurs.
    for (const auto &c : controls())
        ++counts[c.kind];
    // The four counts below add up to this total, 7 + 20 + 41 + 11 = 79, so no control of a
    // further kind can be present.
    QCOMPARE(controls().size(), std::size_t(79));
    QCOMPARE(counts[ControlKind::Panel], 7);
    QCOMPARE(counts[ControlKind::Label], 20);
    QCOMPARE(counts[ControlKind::Button], 41);
    QCOMPARE(counts[ControlKind::MenuItem], 11);
    // Holds in both directions: each button has settings, and no other control has any.
    for (const auto &c : controls())
        QVERIFY2(c.settings.empty() == (c.kind != ControlKind::Button), qPrintable(displayName(c)));
}

// Lists the expected size of each group. An added or removed member needs its row changed here,
// and the totals in controlCounts as well.
void LayoutTest::groupCounts_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("count");
    QTest::newRow("MyButton1") << u"MyButton1"_s << 13;
    QTest::newRow("MyButton6") << u"MyButton6"_s << 6;
    QTest::newRow("Label5") << u"Label5"_s << 2;
    QTest::newRow("Label1") << u"Label1"_s << 1; // its one member has index 11
    QTest::newRow("cmdNavigate") << u"cmdNavigate"_s << 6;
    QTest::newRow("cmdDropDown") << u"cmdDropDown"_s << 4;
    QTest::newRow("MNav_") << u"MNav_"_s << 6;
}

void LayoutTest::groupCounts()
{
    QFETCH(QString, group);
    QFETCH(int, count);
    // The whole name is compared, so MyButton10 does not count towards MyButton1, nor the menu
    // MNav towards the group MNav_. Controls outside a group are left out even if the name
    // matches.
    const auto members = std::count_if(controls().begin(), controls().end(), [&](const auto &c) {
        return c.isGroupMember() && group == QLatin1StringView(c.name);
    });
    QCOMPARE(members, count);
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
