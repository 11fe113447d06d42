// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "layoutjson.h"

#include <QJsonValue>

using namespace Qt::Literals::StringLiterals;

namespace layout {
namespace {

// Turns the layout into JSON from the top down: the window's toJson() walks the controls, and each
// control's toJson() writes the common keys and then those that depend on its kind or index.
// Properties pass through put(), which skips unset ones, and value(), which picks the JSON form by
// type and calls word() for enumerations. Settings use value() too, except for integers, which
// stay signed.
QString word(BackStyle v)
{
    return v == BackStyle::Transparent ? u"transparent"_s : u"opaque"_s;
}
// As in the other two-way overloads, a new enumerator would come out as the second word until it
// gets a case of its own.
QString word(Alignment v)
{
    return v == Alignment::Left ? u"left"_s : u"centre"_s;
}
QString word(Align v)
{
    return v == Align::None ? u"none"_s : u"top"_s;
}
QString word(BorderStyle v)
{
    return v == BorderStyle::None ? u"none"_s : u"fixeddialog"_s;
}
QString word(StartPosition)
{
    return u"centrescreen"_s;
}

// A property as JSON: colours unsigned, so system colours stay positive; fonts as objects;
// pictures as asset names; enumerations as lower-case words.
template <typename T> QJsonValue value(const T &v)
{
    // The system colour 0x80000005 is written as 2147483653.
    if constexpr (std::is_same_v<T, OleColor>)
        return qint64(v);
    else if constexpr (std::is_same_v<T, FontSpec>)
        return toJson(v);
    else if constexpr (std::is_same_v<T, AssetRef>)
        return QString::fromLatin1(v.name);
    else if constexpr (std::is_enum_v<T>)
        return word(v);
    else
        return v; // string, boolean, twips
}

template <typename T>
void put(QJsonObject &object, const char *key, const std::optional<T> &property)
{
    // An unset property leaves no key at all, which keeps it distinct from one set to false or 0.
    if (property)
        object.insert(QLatin1StringView(key), value(*property));
}

} // namespace

QString kindName(ControlKind kind)
{
    // There is no default case, so a compiler can warn about a kind without a name.
    switch (kind) {
    case ControlKind::Window:
        return u"window"_s;
    case ControlKind::Panel:
        return u"panel"_s;
    case ControlKind::Label:
        return u"label"_s;
    case ControlKind::MenuItem:
        return u"menuitem"_s;
    case ControlKind::Button:
        return u"button"_s;
    }
    return {};
}

QString settingKindName(const SettingValue &value)
{
    // The names are looked up by the variant's index, so they must follow the order of its
    // alternatives: index 5, AssetRef, gives "picture". The assertion catches a changed count, but
    // not a changed order.
    static_assert(std::variant_size_v<SettingValue> == 6);
    static const QString names[] = {u"int32"_s,  u"int16"_s, u"bool"_s,
                                    u"string"_s, u"font"_s,  u"picture"_s};
    return names[value.index()];
}

QJsonValue settingValueToJson(const SettingValue &setting)
{
    return std::visit(
        [](const auto &v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            // As a setting, 0x80000005 would be written as -2147483643, where the same colour as a
            // property is positive.
            if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint16>)
                return int(v); // signed, colours too
            else
                return value(v);
        },
        setting);
}

QJsonObject toJson(const FontSpec &font)
{
    return {{u"name"_s, font.name},           {u"size"_s, font.size},
            {u"weight"_s, font.weight},       {u"italic"_s, font.italic},
            {u"underline"_s, font.underline}, {u"strikethrough"_s, font.strikethrough},
            {u"charset"_s, font.charset}};
}

QJsonObject propsToJson(const Props &p)
{
    // QJsonObject keeps its keys sorted, so the order of these calls does not show in the output.
    QJsonObject o;
    put(o, "Caption", p.caption);
    put(o, "BackColor", p.backColor);
    put(o, "ForeColor", p.foreColor);
    put(o, "Font", p.font);
    put(o, "Alignment", p.alignment);
    put(o, "BackStyle", p.backStyle);
    put(o, "AutoSize", p.autoSize);
    put(o, "Picture", p.picture);
    put(o, "BorderStyle", p.borderStyle);
    put(o, "Align", p.align);
    put(o, "PersistentImage", p.persistentImage);
    put(o, "ToolTipText", p.toolTipText);
    put(o, "Icon", p.icon);
    put(o, "MaxButton", p.maxButton);
    put(o, "MinButton", p.minButton);
    put(o, "ShowInTaskbar", p.showInTaskbar);
    put(o, "StartPosition", p.startPosition);
    put(o, "ClientWidth", p.clientWidth);
    put(o, "ClientHeight", p.clientHeight);
    return o;
}

QJsonArray settingsToJson(const std::vector<SettingDef> &settings)
{
    // An array, because an object would lose the stored order.
    QJsonArray array;
    for (const auto &s : settings) {
        array.append(QJsonObject{{u"name"_s, QString::fromLatin1(s.name)},
                                 {u"kind"_s, settingKindName(s.value)},
                                 {u"value"_s, settingValueToJson(s.value)}});
    }
    return array;
}

QJsonObject toJson(const ControlDef &c)
{
    // A control without a container gets an explicit null, so this key is present on every
    // control, unlike index and tabIndex below.
    QJsonObject o{{u"kind"_s, kindName(c.kind)},
                  {u"name"_s, QString::fromLatin1(c.name)},
                  {u"container"_s, c.container ? QJsonValue(QString::fromLatin1(c.container))
                                               : QJsonValue(QJsonValue::Null)},
                  {u"left"_s, c.left},
                  {u"top"_s, c.top},
                  {u"width"_s, c.width},
                  {u"height"_s, c.height},
                  {u"visible"_s, c.visible},
                  {u"props"_s, propsToJson(c.props)}};
    // Index 0 is a member too, so the first tab is written with "index": 0.
    if (c.isGroupMember())
        o.insert(u"index"_s, c.index);
    if (c.kind != ControlKind::MenuItem)
        o.insert(u"tabIndex"_s, c.tabIndex);
    // A button without settings still gets the key, with an empty array.
    if (c.kind == ControlKind::Button)
        o.insert(u"settings"_s, settingsToJson(c.settings));
    return o;
}

QJsonObject toJson(const WindowLayout &layout)
{
    QJsonArray controls;
    for (const auto &c : layout.controls)
        controls.append(toJson(c));
    // The window is reduced to its name and props; its size appears there as ClientWidth and
    // ClientHeight when set.
    return {{u"window"_s, QJsonObject{{u"name"_s, QString::fromLatin1(layout.window.name)},
                                      {u"props"_s, propsToJson(layout.window.props)}}},
            {u"controls"_s, controls}};
}

} // namespace layout
