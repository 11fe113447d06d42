// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <corvanta/buttonsettings.h>
#include <corvanta/olecolor.h>

#include <algorithm>

namespace corvanta {

// Relies on SettingKind listing its kinds in the order of the variant's alternatives; changing one
// order without the other would mislabel values.
SettingKind kindOf(const SettingValue &value)
{
    return SettingKind(value.index());
}

QString kindName(SettingKind kind)
{
    switch (kind) {
    case SettingKind::Int32:
        return QStringLiteral("int32");
    case SettingKind::Int16:
        return QStringLiteral("int16");
    case SettingKind::Bool:
        return QStringLiteral("bool");
    case SettingKind::String:
        return QStringLiteral("string");
    case SettingKind::Font:
        return QStringLiteral("font");
    case SettingKind::Picture:
        return QStringLiteral("picture");
    }
    return {};
}

// A colour without an OLE form becomes 0x01000000, as a value must be returned; setColor drops the
// setting instead.
SettingValue Setting::colorValue(const QColor &color)
{
    return qint32(toOleColor(color).value_or(0x01000000u));
}

ButtonSettings::ButtonSettings(std::initializer_list<Setting> settings)
{
    // Going through set keeps names unique: for a 1, b 2, a 3 the result is a 3, b 2.
    for (const auto &s : settings)
        set(s.name, s.value);
}

void ButtonSettings::set(const QString &name, SettingValue value)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Setting &s) { return s.name == name; });
    // A known name keeps its place in the order and only its value changes.
    if (it != m_entries.end())
        it->value = std::move(value);
    else
        m_entries.push_back({name, std::move(value)});
}

void ButtonSettings::setColor(const QString &name, const QColor &color)
{
    if (const auto ole = toOleColor(color))
        set(name, SettingValue(qint32(*ole)));
    else
        remove(name);
}

bool ButtonSettings::remove(const QString &name)
{
    return std::erase_if(m_entries, [&](const Setting &s) { return s.name == name; }) > 0;
}

// The pointer leads into m_entries, so use it before the next set or remove, which may move or
// replace the value.
const SettingValue *ButtonSettings::find(QStringView name) const
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Setting &s) { return s.name == name; });
    return it == m_entries.end() ? nullptr : &it->value;
}

} // namespace corvanta
