// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// The settings record a button is created from.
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

/// The kind of a setting's value, in the order of SettingValue's alternatives.
enum class SettingKind
{
    Int32,  ///< qint32: numbers, enums, state sets and colours (an OleColor).
    Int16,  ///< qint16.
    Bool,   ///< bool.
    String, ///< QString.
    Font,   ///< FontSpec.
    Picture ///< PictureAsset.
};

/// The value of one setting; the alternative's position is its SettingKind. Colour settings
/// are Int32 values holding an OleColor.
using SettingValue = std::variant<qint32, qint16, bool, QString, FontSpec, PictureAsset>;

/// The kind of value's alternative.
CORVANTA_EXPORT SettingKind kindOf(const SettingValue &value);
/// The kind's name as messages give it: "int32", "int16", "bool", ...
CORVANTA_EXPORT QString kindName(SettingKind kind);

/// The enums whose numbers a record stores: the Q_ENUMs of Corvantav1 (corvanta/corvantav1.h
/// marks them). Any other enum, such as Qt::GlobalColor, is no setting value.
template <typename E> struct IsSettingEnum : std::false_type
{
};
/// An enum a record stores by its number.
template <typename E>
concept SettingEnum = std::is_enum_v<E> && IsSettingEnum<E>::value;
/// Any other enum, refused as a setting value.
template <typename E>
concept ForeignEnum = std::is_enum_v<E> && !IsSettingEnum<E>::value;

/// One named entry of a ButtonSettings record.
struct Setting
{
    /// A value of any kind, as it is.
    Setting(QString name, SettingValue value) : name(std::move(name)), value(std::move(value)) {}
    /// A colour stored as its OleColor (olecolor.h). An invalid colour stores the invalid
    /// OleColor 0x01000000, which create() rejects, rather than a colour nobody asked for.
    /// (A template, so that a plain number, which QColor would also take, stays a number.)
    template <std::same_as<QColor> C>
    Setting(QString name, const C &color) : Setting(std::move(name), colorValue(color))
    {
    }
    /// A Qt colour stored as its OleColor.
    Setting(QString name, Qt::GlobalColor color) : Setting(std::move(name), colorValue(color)) {}
    /// A Corvantav1 enum stored as its number.
    template <SettingEnum E>
    Setting(QString name, E value) : Setting(std::move(name), SettingValue(qint32(value)))
    {
    }
    /// A Corvantav1 state set stored as its number.
    template <SettingEnum E>
    Setting(QString name, QFlags<E> value) : Setting(std::move(name), SettingValue(qint32(value)))
    {
    }
    /// Another enum would be taken as a plain number.
    template <ForeignEnum E> Setting(QString name, E value) = delete;

    QString name;       ///< The setting's name, such as "backcolor".
    SettingValue value; ///< Its value.

private:
    static CORVANTA_EXPORT SettingValue colorValue(const QColor &color);
};

/// The settings a button is created with: an ordered list of named, typed entries, at most
/// one per name. The meaning, default and values of every name are documented in
/// corvanta/settingsreference.h (\ref settings).
class CORVANTA_EXPORT ButtonSettings
{
public:
    /// An empty record.
    ButtonSettings() = default;
    /// The entries in order, each set as by set(): a later entry of a name replaces the earlier.
    ButtonSettings(std::initializer_list<Setting> settings);

    /// Replaces the value of an existing entry in place, or appends a new entry.
    void set(const QString &name, SettingValue value);
    /// A colour as its OleColor; an invalid colour removes the entry, as for the property.
    template <std::same_as<QColor> C> void set(const QString &name, const C &color)
    {
        setColor(name, color);
    }
    /// A Qt colour as its OleColor.
    void set(const QString &name, Qt::GlobalColor color) { setColor(name, color); }
    /// A Corvantav1 enum as its stored number.
    template <SettingEnum E> void set(const QString &name, E value)
    {
        set(name, SettingValue(qint32(value)));
    }
    /// A Corvantav1 state set as its stored number.
    template <SettingEnum E> void set(const QString &name, QFlags<E> value)
    {
        set(name, SettingValue(qint32(value)));
    }
    /// Another enum would be taken as a plain number.
    template <ForeignEnum E> void set(const QString &name, E value) = delete;
    /// Removes the entry of name; false when there is none.
    bool remove(const QString &name);
    /// The value of name, or nullptr when the record has no such entry.
    const SettingValue *find(QStringView name) const;
    /// True when the record has an entry of name.
    bool contains(QStringView name) const { return find(name) != nullptr; }

    /// The entries in the order they were first set.
    const std::vector<Setting> &entries() const { return m_entries; }
    /// The number of entries.
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    void setColor(const QString &name, const QColor &color);
    std::vector<Setting> m_entries;
};

} // namespace corvanta
