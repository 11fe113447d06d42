#pragma once

#include <corvanta/buttonfont.h>
#include <corvanta/global.h>
#include <corvanta/pictureasset.h>

#include <QColor>
#include <QFlags>
#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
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

// The enums whose numbers a record stores: the Q_ENUMs of Corvantav1 (corvanta/corvantav1.h
// marks them). Any other enum, such as Qt::GlobalColor, is no setting value.
template <typename E> struct IsSettingEnum : std::false_type
{
};
template <typename E>
concept SettingEnum = std::is_enum_v<E> && IsSettingEnum<E>::value;
template <typename E>
concept ForeignEnum = std::is_enum_v<E> && !IsSettingEnum<E>::value;

struct Setting
{
    Setting(QString name, SettingValue value) : name(std::move(name)), value(std::move(value)) {}
    // A colour stored as its OleColor (olecolor.h). An invalid colour stores the invalid
    // OleColor 0x01000000, which create() rejects, rather than a colour nobody asked for.
    // (A template, so that a plain number, which QColor would also take, stays a number.)
    template <std::same_as<QColor> C>
    Setting(QString name, const C &color) : Setting(std::move(name), colorValue(color))
    {
    }
    Setting(QString name, Qt::GlobalColor color) : Setting(std::move(name), colorValue(color)) {}
    template <SettingEnum E>
    Setting(QString name, E value) : Setting(std::move(name), SettingValue(qint32(value)))
    {
    }
    template <SettingEnum E>
    Setting(QString name, QFlags<E> value) : Setting(std::move(name), SettingValue(qint32(value)))
    {
    }
    // Another enum would be taken as a plain number.
    template <ForeignEnum E> Setting(QString name, E value) = delete;

    QString name;
    SettingValue value;

private:
    static CORVANTA_EXPORT SettingValue colorValue(const QColor &color);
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
    // A colour as its OleColor; an invalid colour removes the entry, as for the property.
    template <std::same_as<QColor> C> void set(const QString &name, const C &color)
    {
        setColor(name, color);
    }
    void set(const QString &name, Qt::GlobalColor color) { setColor(name, color); }
    // A Corvantav1 enum or state set as its stored number.
    template <SettingEnum E> void set(const QString &name, E value)
    {
        set(name, SettingValue(qint32(value)));
    }
    template <SettingEnum E> void set(const QString &name, QFlags<E> value)
    {
        set(name, SettingValue(qint32(value)));
    }
    template <ForeignEnum E> void set(const QString &name, E value) = delete;
    bool remove(const QString &name);
    const SettingValue *find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != nullptr; }

    const std::vector<Setting> &entries() const { return m_entries; }
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    void setColor(const QString &name, const QColor &color);
    std::vector<Setting> m_entries;
};

} // namespace corvanta
