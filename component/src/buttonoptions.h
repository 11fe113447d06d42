// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>
#include <corvanta/olecolor.h>

#include <QSharedData>
#include <QSize>
#include <QString>

#include <optional>

namespace corvanta {

// The setting enums are the button's own, under the names the painters use.
using Style = Corvantav1::Appearance;
using Theme = Corvantav1::Theme;
using ButtonMode = Corvantav1::Mode;
using CaptionEffect = Corvantav1::CaptionEffect;
using PictureEffect = Corvantav1::PictureEffect;
using DepthMode = Corvantav1::DepthMode;
using TooltipStyle = Corvantav1::ToolTipStyle;
using TooltipIcon = Corvantav1::ToolTipIcon;
using GridCell = Corvantav1::Placement; // 0 top-left to 8 bottom-right, row by row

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
    friend bool operator==(StateSet, StateSet) = default;
};

// One colour per state; an empty optional leaves the style's own colour.
struct StateColors
{
    std::optional<OleColor> normal, over, down, focus, disabled;
    friend bool operator==(const StateColors &, const StateColors &) = default;
};

// Settings hold pictures as the setters compare them: the same picture is the same body.
inline bool operator==(const PictureAsset &a, const PictureAsset &b)
{
    return a.isSameAs(b);
}

// One picture per state, and the effect that derives a missing one from the normal picture.
struct StatePictures
{
    PictureAsset normal, over, down, focus, disabled;
    PictureEffect overEffect = PictureEffect::None;
    PictureEffect downEffect = PictureEffect::None;
    PictureEffect focusEffect = PictureEffect::None;
    PictureEffect disabledEffect = PictureEffect::Grey;
    friend bool operator==(const StatePictures &, const StatePictures &) = default;
};

// The button's settings, typed, each at its default until set. Caption and font are the
// widget's text and font.
struct ButtonOptions
{
    QSize extent{2434, 953}; // HIMETRIC
    OleColor transparentColor = 0x8000000F;

    Style style = Style::Themed;
    Theme theme = Theme::Detect;
    bool dropDown = false; // toggle mode is the button's checkable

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

    friend bool operator==(const ButtonOptions &, const ButtonOptions &) = default;
};

// The settings as buttons share them (QSharedDataPointer): copied on the first change.
struct SharedButtonOptions : QSharedData
{
    ButtonOptions options;
};

} // namespace corvanta
