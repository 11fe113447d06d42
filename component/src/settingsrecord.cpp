// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "settingsrecord.h"

#include "corvantav1_p.h"

#include "paint/stylepainter.h"
#include "propertyvalues.h"

#include <QHash>
#include <QMetaEnum>

#include <functional>

namespace corvanta {
namespace {

using namespace Qt::StringLiterals;

using B = Corvantav1;

// A closed interval: with {0, 8} both 0 and 8 pass, while -1 and 9 do not.
struct Range
{
    int low, high;
    bool contains(int v) const { return v >= low && v <= high; }
};

// What one setting name accepts and which setter takes it.
struct SettingRule
{
    // Kept as a bare pointer, so it must outlive the table; the rules below pass string literals.
    const char *name;
    SettingKind kind;
    // Returns false for a value outside the setting's range, before any setter has run. It relies
    // on applySettings having compared the value's kind with the rule's, because the std::get
    // calls inside throw on another alternative.
    std::function<bool(B &, const SettingValue &)> apply;
};

// Widens either stored integer width to int, so one range check serves Int32 and Int16 rules. Any
// other kind makes the last std::get throw, hence the kind check before a rule is applied.
int intOf(const SettingValue &v)
{
    if (auto i = std::get_if<qint32>(&v))
        return *i;
    return std::get<qint16>(v);
}

// A stored number is valid when the enum has a key for it; -1 is the default that has none.
template <typename Enum> SettingRule enumRule(const char *name, void (B::*set)(Enum))
{
    // Found by its name in the meta-object: once, not at every button.
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    // The lambda copies the setter pointer and the QMetaEnum, so it stays usable after this
    // function has returned.
    return {name, SettingKind::Int32, [=](B &b, const SettingValue &v) {
                const int i = intOf(v);
                // valueToKey returns null for a number without a key. The separate test for
                // negatives is what refuses -1 even where the enum gives it a key.
                if (i < 0 || !meta.valueToKey(i))
                    return false;
                (b.*set)(Enum(i));
                return true;
            }};
}

SettingRule colorRule(const char *name, void (B::*set)(const QColor &))
{
    return {name, SettingKind::Int32, [=](B &b, const SettingValue &v) {
                // The kind is Int32 here, so the signed number is reinterpreted as a colour value
                // and checked before conversion; an invalid one never reaches the setter.
                const auto c = OleColor(std::get<qint32>(v));
                if (!isValidOleColor(c))
                    return false;
                (b.*set)(toQColor(c));
                return true;
            }};
}

SettingRule stateSetRule(const char *name, void (B::*set)(B::States))
{
    return {name, SettingKind::Int32, [=](B &b, const SettingValue &v) {
                const int i = intOf(v);
                // Three state flags combine to at most 7, so 0 (no state) to 7 are accepted and 8
                // is refused.
                if (!Range{0, 7}.contains(i))
                    return false;
                (b.*set)(B::States(i));
                return true;
            }};
}

SettingRule pictureRule(const char *name, void (B::*set)(const PictureAsset &))
{
    // There is no value check: any picture of the right kind goes to the setter, a null one
    // included.
    return {name, SettingKind::Picture, [=](B &b, const SettingValue &v) {
                (b.*set)(std::get<PictureAsset>(v));
                return true;
            }};
}

SettingRule intRule(const char *name, SettingKind kind, Range range, void (B::*set)(int))
{
    return {name, kind, [=](B &b, const SettingValue &v) {
                // The range is tested on the widened int. With {-64, 64}, a stored -64 is set and
                // 65 is refused without touching the button.
                const int i = intOf(v);
                if (!range.contains(i))
                    return false;
                (b.*set)(i);
                return true;
            }};
}

SettingRule stringRule(const char *name, void (B::*set)(const QString &))
{
    return {name, SettingKind::String, [=](B &b, const SettingValue &v) {
                (b.*set)(std::get<QString>(v));
                return true;
            }};
}

// Built on the first call and constant from then on. ruleFor and LastRecord keep pointers to its
// elements, so the vector must not grow or be rebuilt later.
const std::vector<SettingRule> &rules()
{
    using K = SettingKind;
    static const std::vector<SettingRule> table = {
        intRule("_extentx", K::Int32, {1, 1'000'000}, &B::setExtentX),
        intRule("_extenty", K::Int32, {1, 1'000'000}, &B::setExtentY),
        stringRule("caption", &B::setText),
        {"font", K::Font,
         [](B &b, const SettingValue &v) {
             const auto &f = std::get<FontSpec>(v);
             // A blank font name, a size outside 1 to 200, a weight outside 1 to 1000 or a
             // character set outside 0 to 255 rejects the whole font; no part of it is applied.
             if (f.name.trimmed().isEmpty() || !(f.size >= 1 && f.size <= 200) ||
                 !Range{1, 1000}.contains(f.weight) || !Range{0, 255}.contains(f.charset))
                 return false;
             b.setFont(toQFont(f));
             return true;
         }},
        colorRule("transparentcolor", &B::setTransparentColor),
        {"appearance", K::Int32,
         [](B &b, const SettingValue &v) {
             // This setting has its own test in place of enumRule's key lookup: isStoredStyle
             // decides which numbers a record may hold.
             if (!isStoredStyle(intOf(v)))
                 return false;
             b.setAppearance(B::Appearance(intOf(v)));
             return true;
         }},
        enumRule("appearancethemes", &B::setAppearanceThemes),
        enumRule("appearancemode", &B::setAppearanceMode),
        colorRule("backcolor", &B::setBackColor),
        colorRule("backcolorover", &B::setBackColorOver),
        colorRule("backcolordown", &B::setBackColorDown),
        colorRule("backcolorfocus", &B::setBackColorFocus),
        colorRule("backcolordisabled", &B::setBackColorDisabled),
        colorRule("forecolor", &B::setForeColor),
        colorRule("forecolorover", &B::setForeColorOver),
        colorRule("forecolordown", &B::setForeColorDown),
        colorRule("forecolorfocus", &B::setForeColorFocus),
        colorRule("forecolordisabled", &B::setForeColorDisabled),
        colorRule("bordercolor", &B::setBorderColor),
        intRule("borderwidth", K::Int16, {0, 8}, &B::setBorderWidth),
        stateSetRule("borderdrawevent", &B::setBorderDrawEvent),
        colorRule("maskcolor", &B::setMaskColor),
        enumRule("captionposition", &B::setCaptionPosition),
        enumRule("captionalignment", &B::setCaptionAlignment),
        enumRule("captioneffect", &B::setCaptionEffect),
        stateSetRule("captioneffectevent", &B::setCaptionEffectEvent),
        pictureRule("picture", &B::setPicture),
        pictureRule("pictureover", &B::setPictureOver),
        pictureRule("picturedown", &B::setPictureDown),
        pictureRule("picturefocus", &B::setPictureFocus),
        pictureRule("picturedisabled", &B::setPictureDisabled),
        pictureRule("dropdownpicture", &B::setDropDownPicture),
        intRule("dropdownwidth", K::Int32, {6, 64}, &B::setDropDownWidth),
        enumRule("picturealignment", &B::setPictureAlignment),
        intRule("pictureoffsetx", K::Int16, {-64, 64}, &B::setPictureOffsetX),
        intRule("pictureoffsety", K::Int16, {-64, 64}, &B::setPictureOffsetY),
        enumRule("pictureovereffect", &B::setPictureOverEffect),
        enumRule("picturedowneffect", &B::setPictureDownEffect),
        enumRule("picturefocuseffect", &B::setPictureFocusEffect),
        enumRule("picturedisabledeffect", &B::setPictureDisabledEffect),
        enumRule("depthmode", &B::setDepthMode),
        stateSetRule("depthevent", &B::setDepthEvent),
        {"showfocus", K::Bool,
         [](B &b, const SettingValue &v) {
             b.setShowFocus(std::get<bool>(v));
             return true;
         }},
        enumRule("tooltipstyle", &B::setToolTipStyle),
        stringRule("tooltiptitle", &B::setToolTipTitle),
        enumRule("tooltipicon", &B::setToolTipIcon),
        colorRule("tooltipbackcolor", &B::setToolTipBackColor),
        colorRule("tooltipforecolor", &B::setToolTipForeColor),
    };
    return table;
}

// Returns null for a name without a rule, which applySettings reports as an unknown setting. The
// match is exact, case included, so "BackColor" does not find "backcolor".
const SettingRule *ruleFor(const QString &name)
{
    // Records are read at every start and for every button: one hash lookup a setting.
    static const QHash<QString, const SettingRule *> byName = [] {
        QHash<QString, const SettingRule *> all;
        for (const auto &rule : rules())
            all.insert(QLatin1StringView(rule.name), &rule);
        return all;
    }();
    return byName.value(name);
}

// Words a value for error messages, whatever its kind, since a value of the wrong kind has to be
// described too.
QString describe(const SettingValue &value)
{
    switch (kindOf(value)) {
    case SettingKind::Int32: {
        const auto i = std::get<qint32>(value);
        // Decimal and hexadecimal together, because colours and plain numbers share this kind. The
        // cast to unsigned gives eight digits for negatives as well: -1 reads "-1 (0xffffffff)"
        // and 255 reads "255 (0x000000ff)".
        return QStringLiteral("%1 (0x%2)").arg(i).arg(quint32(i), 8, 16, QLatin1Char('0'));
    }
    case SettingKind::Int16:
        return QString::number(std::get<qint16>(value));
    case SettingKind::Bool:
        return std::get<bool>(value) ? QStringLiteral("True") : QStringLiteral("False");
    case SettingKind::String:
        return QLatin1Char('"') + std::get<QString>(value) + QLatin1Char('"');
    case SettingKind::Font: {
        const auto &f = std::get<FontSpec>(value);
        return QStringLiteral("\"%1\" %2 pt, weight %3, character set %4")
            .arg(f.name)
            .arg(f.size)
            .arg(f.weight)
            .arg(f.charset);
    }
    case SettingKind::Picture: {
        const auto &p = std::get<PictureAsset>(value);
        return p.isNull() ? QStringLiteral("(no picture)") : p.name();
    }
    }
    return {};
}

} // namespace

namespace {

// The record applied last and the settings it gave. A window's buttons are mostly made from
// records that differ in their captions alone: the next such button takes those settings as
// they are, instead of setting each one again.
struct LastRecord
{
    std::vector<Setting> entries;
    // Null until a first record has been applied in full; applySettings tests this before it
    // compares anything.
    QSharedDataPointer<SharedButtonOptions> options;
    // The entries that are the widget's own (set on every button), with their rules.
    std::vector<std::pair<std::size_t, const SettingRule *>> widgetEntries;
    // Per entry: its value may differ between records that give the same settings (bytes,
    // not std::vector<bool>, whose indexing costs every button made a few hundred
    // instructions).
    std::vector<unsigned char> ownValue;
};

// One instance for the whole process, so the record applied to one button can serve the next
// button.
LastRecord &lastRecord()
{
    static LastRecord last;
    return last;
}

bool named(const QString &name, QLatin1StringView key)
{
    return name.size() == key.size() && name == key;
}

// The settings that are the widget's own, rather than the settings record's: set on every
// button. The caption and the font may differ between records that give the same settings.
bool isWidgetSetting(const QString &name)
{
    // The appearance mode is set on every button yet is missing from hasOwnValue: a record that
    // differs in it does not count as giving the same settings.
    return named(name, "caption"_L1) || named(name, "font"_L1) || named(name, "appearancemode"_L1);
}

bool hasOwnValue(const QString &name)
{
    return named(name, "caption"_L1) || named(name, "font"_L1);
}

// Names of records copied from one record share their text: the pointers say it at once.
bool sameName(const QString &a, const QString &b)
{
    // Equal pointers and sizes settle the usual case without reading characters; names built
    // separately still match through the full comparison.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Compares position by position, so the same settings in another order count as different. Two
// records that differ only in caption or font match; a different "backcolor" ends the comparison.
bool givesTheSameSettings(const std::vector<Setting> &entries, const LastRecord &last)
{
    if (entries.size() != last.entries.size())
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!sameName(entries[i].name, last.entries[i].name))
            return false;
        if (!last.ownValue[i] && !(entries[i].value == last.entries[i].value))
            return false;
    }
    return true;
}

// Called after every entry has been applied, so each name has a rule and the stored rule pointers
// are not null.
void remember(LastRecord &last, const std::vector<Setting> &entries,
              const QSharedDataPointer<SharedButtonOptions> &options)
{
    last.entries = entries;
    last.options = options;
    last.widgetEntries.clear();
    last.ownValue.assign(entries.size(), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // For the entries "caption", "backcolor", "font" this gives 1, 0, 1, and widgetEntries
        // gets the indices 0 and 2.
        last.ownValue[i] = hasOwnValue(entries[i].name) ? 1 : 0;
        if (isWidgetSetting(entries[i].name))
            last.widgetEntries.emplace_back(i, ruleFor(entries[i].name));
    }
}

} // namespace

// Entries take effect one at a time and the first bad one ends the call. Settings applied before
// it stay on the button; nothing is rolled back.
bool applySettings(Corvantav1 &button, const ButtonSettings &settings, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error) {
            // The error names the record's caption, whichever entry is at fault.
            QString caption;
            // The caption entry may itself be the one of the wrong kind; the kind test keeps
            // std::get from throwing, and the message then shows an empty caption.
            if (auto c = settings.find(u"caption"); c && kindOf(*c) == SettingKind::String)
                caption = std::get<QString>(*c);
            *error = QStringLiteral("Button \"%1\": %2").arg(caption, why);
        }
        return false;
    };
    // The checks run in this order because each needs the one before: a rule, then its kind, then
    // the value. A "borderwidth" of 3 stored as Int32 fails on its kind, although 3 is within
    // range.
    auto applyWith = [&](const SettingRule *rule, const Setting &entry) {
        if (!rule)
            return fail(QStringLiteral("unknown setting \"%1\" = %2")
                            .arg(entry.name, describe(entry.value)));
        if (kindOf(entry.value) != rule->kind)
            return fail(QStringLiteral("setting \"%1\" must be %2, not %3 %4")
                            .arg(entry.name, kindName(rule->kind), kindName(kindOf(entry.value)),
                                 describe(entry.value)));
        if (!rule->apply(button, entry.value))
            return fail(QStringLiteral("setting \"%1\" has the invalid value %2")
                            .arg(entry.name, describe(entry.value)));
        return true;
    };

    Corvantav1Private *d = Corvantav1Private::get(&button);
    LastRecord &last = lastRecord();
    const std::vector<Setting> &entries = settings.entries();
    // The null test matters for a record without entries: it would equal the initial, empty
    // LastRecord and hand the button null options.
    if (last.options.constData() && givesTheSameSettings(entries, last)) {
        // The record's other settings were valid last time and are the same now.
        d->shared = last.options;
        // The options were replaced without going through their setters, so the layout is marked
        // as pending here.
        d->pendingLayout = true;
        // The indices fit this record too, because sizes and names were found equal position by
        // position. Captions and fonts may be new, so they pass the full checks again and can
        // still fail.
        for (const auto &[index, rule] : last.widgetEntries) {
            if (!applyWith(rule, entries[index]))
                return false;
        }
        return true;
    }
    for (const auto &entry : entries) {
        if (!applyWith(ruleFor(entry.name), entry))
            return false;
    }
    d->shareOptions();
    // Reached only when all entries were valid. After a failed record, the last good one stays
    // remembered.
    remember(last, entries, d->shared);
    return true;
}

} // namespace corvanta
