// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "controldef.h"

#include <QJsonArray>
#include <QJsonObject>

namespace layout {

// The JSON form of the layout, as corvanta-layout-dump prints it:
//   {"window": {"name", "props"}, "controls": [control, ...]}
// A control has "kind", "name", "index" (group members only), "container", "left", "top",
// "width", "height", "tabIndex" (not on menu items), "visible", "props" and, on buttons,
// "settings": [{"name", "kind", "value"}, ...] in stored order. Props hold only what the
// layout sets: colours as unsigned integers, fonts as objects, pictures as asset names and
// enumerations as lower-case words. Colour settings are int32 values, so they are signed.
QJsonObject toJson(const WindowLayout &layout);
QJsonObject toJson(const ControlDef &control);
QJsonObject propsToJson(const Props &props);
QJsonObject toJson(const FontSpec &font);
QJsonArray settingsToJson(const std::vector<SettingDef> &settings);

// "int32", "int16", "bool", "string", "font" or "picture".
QString settingKindName(const SettingValue &value);
QJsonValue settingValueToJson(const SettingValue &value);

// "window", "panel", "label", "menuitem" or "button".
QString kindName(ControlKind kind);

} // namespace layout
