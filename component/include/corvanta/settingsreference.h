// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

/** \page settings Settings reference

The settings a Corvantav1 button reads from its ButtonSettings record.

Every setting is also a property of the button, named after it in lower camel case and
given in brackets after the setting's name below, with a setter, a reset to the default and
a change signal (corvantav1.h); create() applies a record through those setters. Enumerated
settings are the button's enums, whose numbers are the stored values; colours are QColor
(a system colour is QColor::fromRgba(0x800000nn)); pictures QPixmap or PictureAsset; the
caption is the button's text and the font its font.

A record holds only the names it sets; every other name keeps the default below. Each name
has one kind; a name the button does not know, a value of another kind, or a value outside
the ones listed is rejected when the button is created (Corvantav1::create), with an error
that names the button's caption, the setting and the value.

Kinds: int32, int16, bool, string, font (FontSpec), picture (PictureAsset). A colour is an
int32 holding an OleColor: 0x00BBGGRR, or 0x800000nn for system colour nn (0 to 24), looked
up in the widget's palette each time it is drawn (see olecolor.h).

State sets (the `*event` settings) are an int32 from 0 to 7: the sum of 1 down, 2 mouse over,
4 focus; 0 means every state, the normal one included.

Grid cells (the `*alignment` and `*position` settings) are an int32 from 0 to 8: 0 top-left,
1 top-centre, 2 top-right, 3 middle-left, 4 centre, 5 middle-right, 6 bottom-left,
7 bottom-centre, 8 bottom-right.

\section settings_size Size, text and font
\verbatim
  _extentx [extentX] int32  width in HIMETRIC (1/100 mm), 1 to 1000000; informative, the
                            widget's geometry decides. Default 2434.
  _extenty [extentY] int32  height in HIMETRIC, as _extentx. Default 953.
  caption [caption, text] string  the text; '&' marks the mnemonic letter (Alt+letter clicks),
                            "&&" shows one '&'. Default empty. Caption at run time
                            (setText) replaces it.
  font [font]       font    the caption's font; a face name, 1 to 200 points, weight 1 to
                            1000, character set 0 to 255 (it picks fallback faces for its
                            script). Default MS Sans Serif 8.25 pt.
\endverbatim

\section settings_style Style, theme and mode
\verbatim
  appearance [appearance, Appearance] int32
                            drawing style: 0 standard 3-D bevel, 1 flat, 2 shaped (the
                            button is its picture, and a plate in the back colour where the
                            caption runs past the picture's edge: outside them the parent
                            shows through and the mouse does not hit; a rim in bordercolor
                            follows the smoothed edge), 4 explorer (flat, raised edge
                            on hover),
                            5 toolbar style with a theme gradient. Absent: the themed
                            rounded style. 3 is not a style.
  appearancethemes [appearanceThemes, Theme] int32
                            colours of the style: 1 its own (blue), 2 olive, 3 silver,
                            4 royal; 0 or absent: picked from the desktop palette's
                            highlight hue (blue, olive or silver; anything else blue).
  appearancemode [appearanceMode, Mode; toggle is checkable] int32
                            0 or absent push button; 1 toggle (a click flips Value, which
                            stays pressed in); 2 drop-down (a separate part at the right
                            edge raises dropDownClicked()).
\endverbatim

\section settings_colours Colours by state (colour; absent: the style's own colour)
\verbatim
  backcolor, backcolorover, backcolordown, backcolorfocus, backcolordisabled
    [backColor, backColorOver, backColorDown, backColorFocus, backColorDisabled]
                            face colour in the normal, mouse-over, pressed, focused and
                            disabled states. A state without its own colour takes backcolor,
                            except disabled, which keeps the style's own.
  forecolor, forecolorover, forecolordown, forecolorfocus, forecolordisabled
    [foreColor, foreColorOver, foreColorDown, foreColorFocus, foreColorDisabled]
                            caption colour per state, the same way. Default: the palette's
                            button text, greyed when disabled. Where a colour contrasts
                            with the face behind the caption by less than 3:1, an enabled
                            state draws the nearest darker or lighter shade that does.
\endverbatim

\section settings_border Border
\verbatim
  bordercolor [borderColor] colour  the border's colour. Default: the style's own.
  borderwidth [borderWidth] int16  0 to 8 pixels; 0 draws no border. Default 1.
  borderdrawevent [borderDrawEvent, States] int32
                            state set in which the border is drawn, in every style.
                            Default 0 (every state).
\endverbatim

\section settings_transparency Transparency
\verbatim
  maskcolor [maskColor] colour  pixels of a bitmap picture of exactly this colour are not drawn
                            (and for the shaped style are outside the button); icons carry
                            their own transparency. Default magenta 0x00FF00FF.
  transparentcolor [transparentColor] colour
                            the colour behind a button that is a window of its own; inside a
                            parent the corners stay transparent and show the parent.
                            Default button face.
\endverbatim

\section settings_caption Caption placement and effect
\verbatim
  captionposition [captionPosition, Placement] int32
                            grid cell of the caption within the room the picture leaves.
                            Default 4.
  captionalignment [captionAlignment, Placement] int32
                            grid cell whose column aligns the caption's lines (left,
                            centre, right); its row has no effect. Default 4.
  captioneffect [captionEffect, CaptionEffect] int32
                            0 shadow (an offset copy in a darker tone), 1 engraved (a light
                            copy one pixel below), 2 embossed. Absent: none.
  captioneffectevent [captionEffectEvent, States] int32
                            state set in which the effect is drawn. Default 0.
\endverbatim

\section settings_pictures Pictures (picture; absent: none)
\verbatim
  picture [picture]  the picture in the normal state; an icon draws its image nearest the
                    room it has (the larger one at high device pixel ratios).
  pictureover, picturedown, picturefocus, picturedisabled
    [pictureOver, pictureDown, pictureFocus, pictureDisabled]
                    the picture in those states; where absent, the state's effect
                    derives one from picture.
  dropdownpicture [dropDownPicture] drawn in the drop-down part instead of the arrow.
  dropdownwidth [dropDownWidth] int32
                            width of the drop-down part, 6 to 64 pixels (never more than
                            half the button). Default 14.
  picturealignment [pictureAlignment, Placement] int32  grid cell of the picture. Default 3.
  pictureoffsetx, pictureoffsety [pictureOffsetX, pictureOffsetY]
                    int16   shift of the picture in pixels, -64 to 64. Default 0.
  pictureovereffect, picturedowneffect, picturefocuseffect, picturedisabledeffect
    [pictureOverEffect, pictureDownEffect, pictureFocusEffect, pictureDisabledEffect,
    PictureEffect]
                    int32   how a missing state picture is derived from picture: 0 none
                            (picture as it is), 1 grey (integer part of the channel
                            average), 2 lighter (each channel x 1.2, rounded, at most 255),
                            3 darker (x 0.85, rounded); mask pixels stay as they are.
                            Default 0, except picturedisabledeffect 1 (grey).
\endverbatim

\section settings_depth Depth and focus
\verbatim
  depthmode [depthMode, DepthMode] int32
                            what moves one pixel right and down in the depthevent states:
                            0 caption and picture, 1 the caption only, 2 the picture only.
                            Default 0.
  depthevent [depthEvent, States] int32  state set of the depth effect. Default 1 (down).
  showfocus [showFocus] bool  draw the focus indicator while the button has the keyboard
                            focus. Default False.
\endverbatim

\section settings_tooltip Tooltip
Tooltip. Its text is the widget's toolTip (the host's ToolTipText), which is also the
button's accessible description; it shows in the tooltip style after the hover delay, also
when the button takes the focus by Tab (then under the button, or above it where it would
cover the next button of the focus order), and hides on leave, click, Escape, after a few
seconds, and with its button.
\verbatim
  tooltipstyle [toolTipStyle, ToolTipStyle] int32
                            0 or absent the desktop's standard tooltip; 1 balloon; 2
                            rectangle with a title band.
  tooltiptitle [toolTipTitle] string
                            the title: bold, above the text (the standard tooltip shows it
                            as a bold first line). Default none.
  tooltipicon [toolTipIcon, ToolTipIcon] int32
                            0 none, 1 information, 2 warning, 3 error. Default 0.
  tooltipbackcolor, tooltipforecolor [toolTipBackColor, toolTipForeColor]
                    colour  the tooltip's colours. Default: the palette's tooltip colours.
\endverbatim
*/
