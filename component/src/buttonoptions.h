#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/olecolor.h>

#include <QSize>
#include <QString>

#include <optional>

namespace corvanta {

enum class Style
{
    Themed,
    Standard3D,
    Flat,
    Shaped,
    Explorer,
    Office2003
};
enum class Theme
{
    Detect,
    Own,
    Olive,
    Silver,
    Royal
};
enum class ButtonMode
{
    Push,
    Toggle,
    DropDown
};
enum class CaptionEffect
{
    None,
    Shadow,
    Engraved,
    Embossed
};
enum class PictureEffect
{
    None,
    Grey,
    Lighter,
    Darker
};
enum class DepthMode
{
    CaptionAndPicture,
    CaptionOnly,
    PictureOnly
};
enum class TooltipStyle
{
    Standard,
    Balloon,
    Rectangular
};
enum class TooltipIcon
{
    None,
    Information,
    Warning,
    Error
};

// A cell of the 3 x 3 placement grid, 0 top-left to 8 bottom-right, row by row.
enum class GridCell
{
    TopLeft,
    TopCentre,
    TopRight,
    MiddleLeft,
    Centre,
    MiddleRight,
    BottomLeft,
    BottomCentre,
    BottomRight
};

// States named by the *event settings: the stored sum of Down 1, Over 2, Focus 4; a stored 0
// means every state, which is kept as all three bits plus Normal.
struct StateSet
{
    enum : quint8
    {
        Down = 1,
        Over = 2,
        Focus = 4,
        Normal = 8,
        All = 15
    };
    quint8 bits = All;

    static StateSet fromStored(int stored) { return {quint8(stored == 0 ? All : stored)}; }
    bool has(quint8 state) const { return bits & state; }
};

// One colour per state; an empty optional leaves the style's own colour.
struct StateColors
{
    std::optional<OleColor> normal, over, down, focus, disabled;
};

// One picture per state, and the effect that derives a missing one from the normal picture.
struct StatePictures
{
    PictureAsset normal, over, down, focus, disabled;
    PictureEffect overEffect = PictureEffect::None;
    PictureEffect downEffect = PictureEffect::None;
    PictureEffect focusEffect = PictureEffect::None;
    PictureEffect disabledEffect = PictureEffect::Grey;
};

// Everything a settings record says, typed, with the defaults of unset names filled in.
struct ButtonOptions
{
    QSize extent{2434, 953}; // HIMETRIC
    QString caption;
    FontSpec font{QStringLiteral("MS Sans Serif"), 8.25};
    OleColor transparentColor = 0x8000000F;

    Style style = Style::Themed;
    Theme theme = Theme::Detect;
    ButtonMode mode = ButtonMode::Push;

    StateColors backColors;
    StateColors foreColors;

    std::optional<OleColor> borderColor;
    int borderWidth = 1;
    StateSet borderStates;

    OleColor maskColor = 0x00FF00FF;

    GridCell captionPosition = GridCell::Centre;
    GridCell captionAlignment = GridCell::Centre;
    CaptionEffect captionEffect = CaptionEffect::None;
    StateSet captionEffectStates;

    StatePictures pictures;
    GridCell pictureAlignment = GridCell::MiddleLeft;
    int pictureOffsetX = 0;
    int pictureOffsetY = 0;

    PictureAsset dropDownPicture;
    int dropDownWidth = 14;

    DepthMode depthMode = DepthMode::CaptionAndPicture;
    StateSet depthStates{StateSet::Down};
    bool showFocus = false;

    TooltipStyle tooltipStyle = TooltipStyle::Standard;
    QString tooltipTitle;
    TooltipIcon tooltipIcon = TooltipIcon::None;
    std::optional<OleColor> tooltipBackColor;
    std::optional<OleColor> tooltipForeColor;
};

// Reads a record into options. Returns nullopt and sets *error, naming the caption, the
// setting and the value, on an unknown name, a value of the wrong kind or one outside the
// values the setting defines.
std::optional<ButtonOptions> parseButtonOptions(const ButtonSettings &settings, QString *error);

} // namespace corvanta
