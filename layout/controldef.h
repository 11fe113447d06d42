// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/buttonfont.h>
#include <corvanta/olecolor.h>

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace layout {

// 1/1440 inch; 15 twips make one pixel at 96 dpi.
using Twips = int;
using corvanta::FontSpec;
using corvanta::OleColor;

enum class ControlKind
{
    Window,
    Panel,
    Label,
    MenuItem,
    Button
};
enum class BackStyle
{
    Transparent,
    Opaque
};
enum class Alignment
{
    Left,
    Centre
};
enum class Align
{
    None,
    Top
};
enum class BorderStyle
{
    None,
    FixedDialog
};
enum class StartPosition
{
    CentreScreen
};

// Names a picture of assets/ ("FolderStarIcon"); the host loads each name once.
struct AssetRef
{
    const char *name;
    friend bool operator==(const AssetRef &a, const AssetRef &b);
};

// A colour setting's value: the OleColor as the signed 32-bit integer it is stored in.
constexpr qint32 color(quint32 oleColor)
{
    return qint32(oleColor);
}

// A button setting as the layout stores it; the alternatives are, in order, the kinds
// int32, int16, bool, string, font and picture.
using SettingValue = std::variant<qint32, qint16, bool, QString, FontSpec, AssetRef>;

struct SettingDef
{
    const char *name;
    SettingValue value;
};

// The kind properties a control may set; an empty optional is a property the layout leaves
// out. Which apply to which kind follows the window definition model. Every member has a
// default, so a designated initialiser names only the properties a control sets.
struct Props
{
    std::optional<QString> caption = {};
    std::optional<OleColor> backColor = {};
    std::optional<OleColor> foreColor = {};
    std::optional<FontSpec> font = {};
    std::optional<Alignment> alignment = {};
    std::optional<BackStyle> backStyle = {};
    std::optional<bool> autoSize = {};
    std::optional<AssetRef> picture = {};
    std::optional<BorderStyle> borderStyle = {};
    std::optional<Align> align = {};
    std::optional<bool> persistentImage = {};
    std::optional<QString> toolTipText = {};
    // Window only.
    std::optional<AssetRef> icon = {};
    std::optional<bool> maxButton = {};
    std::optional<bool> minButton = {};
    std::optional<bool> showInTaskbar = {};
    std::optional<StartPosition> startPosition = {};
    std::optional<Twips> clientWidth = {};
    std::optional<Twips> clientHeight = {};
};

// One control of the window layout.
struct ControlDef
{
    ControlKind kind;
    const char *name;
    int index = -1;                  // -1: not a member of an indexed group
    const char *container = nullptr; // the window, a panel, or for a menu entry its menu
    Twips left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1; // -1 for menu items and the window
    bool visible = true;
    Props props = {};
    std::vector<SettingDef> settings = {}; // buttons only, in stored order

    bool isGroupMember() const { return index >= 0; }
};

// The whole window: the window itself and every other control in creation order (each
// container before its children, children in their own creation order).
struct WindowLayout
{
    ControlDef window;
    std::vector<ControlDef> controls;
};

const WindowLayout &mainWindowLayout();

// The name a group member is written with, "cmdNavigate(2)", or the plain name.
QString displayName(const ControlDef &control);

} // namespace layout
