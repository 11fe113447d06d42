#pragma once

#include <corvanta/buttonfont.h>
#include <corvanta/global.h>
#include <corvanta/pictureasset.h>

#include <QString>

#include <variant>
#include <vector>

namespace corvanta {

enum class SettingKind
{
    Int32,
    Int16,
    Bool,
    String,
    Font,
    Picture
};

// The value of one setting; the alternative's position is its SettingKind. Colour settings
// are Int32 values holding an OleColor.
using SettingValue = std::variant<qint32, qint16, bool, QString, FontSpec, PictureAsset>;

CORVANTA_EXPORT SettingKind kindOf(const SettingValue &value);
CORVANTA_EXPORT QString kindName(SettingKind kind); // "int32", "int16", "bool", ...

struct Setting
{
    QString name;
    SettingValue value;
};

// The settings a button is created with: an ordered list of named, typed entries, at most
// one per name. The meaning, default and values of every name are documented in
// corvanta/settingsreference.h.
class CORVANTA_EXPORT ButtonSettings
{
public:
    ButtonSettings() = default;
    ButtonSettings(std::initializer_list<Setting> settings);

    // Replaces the value of an existing entry in place, or appends a new entry.
    void set(const QString &name, SettingValue value);
    bool remove(const QString &name);
    const SettingValue *find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != nullptr; }

    const std::vector<Setting> &entries() const { return m_entries; }
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    std::vector<Setting> m_entries;
};

} // namespace corvanta
