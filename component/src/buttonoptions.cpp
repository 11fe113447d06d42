/*
 * Turns a button's named settings into typed ButtonOptions, or into an error text.
 * parseButtonOptions walks the entries in their order, looks up the name in the table that rules()
 * builds, compares the value's kind with the rule's, and then runs the rule's apply, which checks
 * the value and writes it to its field. That order matters, as apply reads the variant with
 * std::get, which throws on another kind. The first refused entry ends the parse, and no options
 * are returned. The small functions ending in Rule make table rows that differ in name, range and
 * target.
 */
#include "buttonoptions.h"

#include <functional>

namespace corvanta {
namespace {

// Both ends belong to the range: {0, 8} accepts 0 and 8 and refuses 9 and -1.
struct Range
{
    int low, high;
    bool contains(int v) const { return v >= low && v <= high; }
};

// What one setting name accepts and where its value goes.
struct SettingRule
{
    const char *name;
    SettingKind kind;
    // Returns false for a value out of range and then leaves the options as they were. The value
    // must already be of the rule's kind.
    std::function<bool(ButtonOptions &, const SettingValue &)> apply;
};

// Reads either integer width, so that one range check serves Int32 and Int16 rules. A value of
// another kind throws std::bad_variant_access from the second read.
int intOf(const SettingValue &v)
{
    if (auto i = std::get_if<qint32>(&v))
        return *i;
    return std::get<qint16>(v);
}

// The range applies to the stored number, before offset is added. With {0, 2} and offset 1, as
// captioneffect has, a stored 0 becomes enumerator value 1 and a stored 2 becomes 3, while 3 is
// refused.
template <typename Enum>
SettingRule enumRule(const char *name, Range range, Enum ButtonOptions::*field, int offset = 0)
{
    // Captures by copy, because the lambda stays in the table long after this call's parameters
    // are gone.
    return {name, SettingKind::Int32, [=](ButtonOptions &o, const SettingValue &v) {
                const int i = intOf(v);
                if (!range.contains(i))
                    return false;
                o.*field = Enum(i + offset);
                return true;
            }};
}

// field returns a reference to where the colour goes: a plain or an optional OleColor.
template <typename Field> SettingRule colorRule(const char *name, Field field)
{
    return {name, SettingKind::Int32, [=](ButtonOptions &o, const SettingValue &v) {
                // The setting holds the colour's bits as a signed number: 0x8000000F arrives as
                // -2147483633 and is converted back before it is checked.
                const auto c = OleColor(std::get<qint32>(v));
                if (!isValidOleColor(c))
                    return false;
                // Where the target is an optional, this assignment also gives it a value, which
                // sets a chosen colour apart from one left to the style.
                field(o) = c;
                return true;
            }};
}

// Where a colour rule writes: CORVANTA_FIELD(backColors.over).
#define CORVANTA_FIELD(member)                                                                     \
    [](ButtonOptions & o) -> auto &                                                                \
    {                                                                                              \
        return o.member;                                                                           \
    }

// Takes a sum of the three state bits, hence 0 to 7: 5 is Down and Focus, and 0 is accepted as
// every state.
SettingRule stateSetRule(const char *name, StateSet ButtonOptions::*field)
{
    return {name, SettingKind::Int32, [=](ButtonOptions &o, const SettingValue &v) {
                const int i = intOf(v);
                if (!Range{0, 7}.contains(i))
                    return false;
                o.*field = StateSet::fromStored(i);
                return true;
            }};
}

// Has no value to refuse: a null picture is stored like any other.
SettingRule pictureRule(const char *name, PictureAsset StatePictures::*slot)
{
    return {name, SettingKind::Picture, [=](ButtonOptions &o, const SettingValue &v) {
                o.pictures.*slot = std::get<PictureAsset>(v);
                return true;
            }};
}

SettingRule effectRule(const char *name, PictureEffect StatePictures::*slot)
{
    return {name, SettingKind::Int32, [=](ButtonOptions &o, const SettingValue &v) {
                const int i = intOf(v);
                if (!Range{0, 3}.contains(i))
                    return false;
                o.pictures.*slot = PictureEffect(i);
                return true;
            }};
}

// The kind is a parameter because the integer settings differ in width: borderwidth must come as
// an int16, dropdownwidth as an int32.
SettingRule intRule(const char *name, SettingKind kind, Range range, int ButtonOptions::*field)
{
    return {name, kind, [=](ButtonOptions &o, const SettingValue &v) {
                const int i = intOf(v);
                if (!range.contains(i))
                    return false;
                o.*field = i;
                return true;
            }};
}

// The flag is fixed when the table is built, so each of the two rules writes one side of the
// extent and leaves the other alone. Zero and negative sizes are refused.
SettingRule extentRule(const char *name, bool width)
{
    return {name, SettingKind::Int32, [=](ButtonOptions &o, const SettingValue &v) {
                const int i = intOf(v);
                if (!Range{1, 1'000'000}.contains(i))
                    return false;
                width ? o.extent.setWidth(i) : o.extent.setHeight(i);
                return true;
            }};
}

// The accepted numbers have a gap at 3. Keep this list in step with styleOf, whose default case
// would turn a number added only here into Office2003.
bool isValidStyle(int v)
{
    return v == 0 || v == 1 || v == 2 || v == 4 || v == 5;
}

// Call it only with a number that isValidStyle accepts; the default case stands for 5.
Style styleOf(int v)
{
    switch (v) {
    case 0:
        return Style::Standard3D;
    case 1:
        return Style::Flat;
    case 2:
        return Style::Shaped;
    case 4:
        return Style::Explorer;
    default:
        return Style::Office2003;
    }
}

const std::vector<SettingRule> &rules()
{
    using O = ButtonOptions;
    using P = StatePictures;
    // Built once, on the first call, and shared by later parses. The names are matched exactly, so
    // a row's spelling and lower case are part of what callers must supply.
    static const std::vector<SettingRule> table = {
        extentRule("_extentx", true),
        extentRule("_extenty", false),
        {"caption", SettingKind::String,
         [](O &o, const SettingValue &v) {
             o.caption = std::get<QString>(v);
             return true;
         }},
        {"font", SettingKind::Font,
         [](O &o, const SettingValue &v) {
             const auto &f = std::get<FontSpec>(v);
             // The size test is a negated "within range" rather than two "outside" tests, so that
             // a NaN size, for which every comparison is false, is refused too. A name of nothing
             // but spaces counts as empty.
             if (f.name.trimmed().isEmpty() || !(f.size >= 1 && f.size <= 200) ||
                 !Range{1, 1000}.contains(f.weight) || !Range{0, 255}.contains(f.charset))
                 return false;
             o.font = f;
             return true;
         }},
        colorRule("transparentcolor", CORVANTA_FIELD(transparentColor)),
        {"appearance", SettingKind::Int32,
         [](O &o, const SettingValue &v) {
             if (!isValidStyle(intOf(v)))
                 return false;
             o.style = styleOf(intOf(v));
             return true;
         }},
        enumRule("appearancethemes", {0, 4}, &O::theme),
        enumRule("appearancemode", {0, 2}, &O::mode),
        colorRule("backcolor", CORVANTA_FIELD(backColors.normal)),
        colorRule("backcolorover", CORVANTA_FIELD(backColors.over)),
        colorRule("backcolordown", CORVANTA_FIELD(backColors.down)),
        colorRule("backcolorfocus", CORVANTA_FIELD(backColors.focus)),
        colorRule("backcolordisabled", CORVANTA_FIELD(backColors.disabled)),
        colorRule("forecolor", CORVANTA_FIELD(foreColors.normal)),
        colorRule("forecolorover", CORVANTA_FIELD(foreColors.over)),
        colorRule("forecolordown", CORVANTA_FIELD(foreColors.down)),
        colorRule("forecolorfocus", CORVANTA_FIELD(foreColors.focus)),
        colorRule("forecolordisabled", CORVANTA_FIELD(foreColors.disabled)),
        colorRule("bordercolor", CORVANTA_FIELD(borderColor)),
        intRule("borderwidth", SettingKind::Int16, {0, 8}, &O::borderWidth),
        stateSetRule("borderdrawevent", &O::borderStates),
        colorRule("maskcolor", CORVANTA_FIELD(maskColor)),
        enumRule("captionposition", {0, 8}, &O::captionPosition),
        enumRule("captionalignment", {0, 8}, &O::captionAlignment),
        enumRule("captioneffect", {0, 2}, &O::captionEffect, 1),
        stateSetRule("captioneffectevent", &O::captionEffectStates),
        pictureRule("picture", &P::normal),
        pictureRule("pictureover", &P::over),
        pictureRule("picturedown", &P::down),
        pictureRule("picturefocus", &P::focus),
        pictureRule("picturedisabled", &P::disabled),
        {"dropdownpicture", SettingKind::Picture,
         [](O &o, const SettingValue &v) {
             o.dropDownPicture = std::get<PictureAsset>(v);
             return true;
         }},
        intRule("dropdownwidth", SettingKind::Int32, {6, 64}, &O::dropDownWidth),
        enumRule("picturealignment", {0, 8}, &O::pictureAlignment),
        intRule("pictureoffsetx", SettingKind::Int16, {-64, 64}, &O::pictureOffsetX),
        intRule("pictureoffsety", SettingKind::Int16, {-64, 64}, &O::pictureOffsetY),
        effectRule("pictureovereffect", &P::overEffect),
        effectRule("picturedowneffect", &P::downEffect),
        effectRule("picturefocuseffect", &P::focusEffect),
        effectRule("picturedisabledeffect", &P::disabledEffect),
        enumRule("depthmode", {0, 2}, &O::depthMode),
        stateSetRule("depthevent", &O::depthStates),
        {"showfocus", SettingKind::Bool,
         [](O &o, const SettingValue &v) {
             o.showFocus = std::get<bool>(v);
             return true;
         }},
        enumRule("tooltipstyle", {0, 2}, &O::tooltipStyle),
        {"tooltiptitle", SettingKind::String,
         [](O &o, const SettingValue &v) {
             o.tooltipTitle = std::get<QString>(v);
             return true;
         }},
        enumRule("tooltipicon", {0, 3}, &O::tooltipIcon),
        colorRule("tooltipbackcolor", CORVANTA_FIELD(tooltipBackColor)),
        colorRule("tooltipforecolor", CORVANTA_FIELD(tooltipForeColor)),
    };
    return table;
}

#undef CORVANTA_FIELD

// A linear search, case-sensitive, in which the first matching row wins: a second row of the same
// name would never be reached.
const SettingRule *ruleFor(QStringView name)
{
    for (const auto &rule : rules()) {
        if (name == QLatin1StringView(rule.name))
            return &rule;
    }
    return nullptr;
}

QString describe(const SettingValue &value)
{
    switch (kindOf(value)) {
    case SettingKind::Int32: {
        const auto i = std::get<qint32>(value);
        // Shows the number in decimal and as eight hex digits, since colours are easier to
        // recognise in hex: -2147483633 reads "-2147483633 (0x8000000f)".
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

std::optional<ButtonOptions> parseButtonOptions(const ButtonSettings &settings, QString *error)
{
    ButtonOptions options;
    // The caption is read ahead of the loop so that an error can name the button even when the
    // refused entry comes before the caption. A caption of the wrong kind is passed over here and
    // reported by the kind check below.
    if (auto caption = settings.find(u"caption");
        caption && kindOf(*caption) == SettingKind::String)
        options.caption = std::get<QString>(*caption);

    auto fail = [&](const QString &why) -> std::optional<ButtonOptions> {
        // The caller may pass null to do without the text. Caption and reason go in through one
        // arg call, so a "%2" inside the caption is not taken for a placeholder.
        if (error) {
            *error = QStringLiteral("Button \"%1\": %2").arg(options.caption, why);
        }
        return std::nullopt;
    };

    for (const auto &entry : settings.entries()) {
        const SettingRule *rule = ruleFor(entry.name);
        if (!rule)
            return fail(QStringLiteral("unknown setting \"%1\" = %2")
                            .arg(entry.name, describe(entry.value)));
        // No conversion between kinds is tried: a borderwidth of 1 given as int32 is refused,
        // though the number itself is in range.
        if (kindOf(entry.value) != rule->kind)
            return fail(QStringLiteral("setting \"%1\" must be %2, not %3 %4")
                            .arg(entry.name, kindName(rule->kind), kindName(kindOf(entry.value)),
                                 describe(entry.value)));
        if (!rule->apply(options, entry.value))
            return fail(QStringLiteral("setting \"%1\" has the invalid value %2")
                            .arg(entry.name, describe(entry.value)));
    }
    // Settings that had no entry still have the defaults of ButtonOptions.
    return options;
}

} // namespace corvanta
