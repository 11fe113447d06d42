// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// The Corvantav1 button class.
#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/global.h>

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include <memory>

class QMenu;
Q_MOC_INCLUDE(<QMenu>)

namespace corvanta {

class Corvantav1Private;

/// The Corvanta push button, a QAbstractButton. Its caption is text(), its toggle mode is
/// checkable, and a toggle button's pressed-in Value is checked. pressed(), released(),
/// clicked(bool), toggled(bool), click(), animateClick(), toggle(), the shortcut of the
/// caption's mnemonic, autoRepeat and QButtonGroup work as on a QPushButton; a toggle button
/// flips checked before clicked() is raised, so a Value written by a slot stays. Writing
/// checked raises toggled() but never clicked().
///
/// Every setting of the settings record (\ref settings) is a property named after
/// it in lower camel case, with a setter, a reset to its default and a change signal; a
/// property can change at any time and the button follows at once. create() applies a record
/// through the same setters.
///
/// Colours: an invalid QColor is "not set", the style's own colour (reset). A system colour,
/// looked up in the widget's palette each time it is drawn, is the colour whose ARGB value is
/// its OleColor 0x800000nn (olecolor.h): alpha 128, red and green 0, blue the number nn, 0 to
/// 24. systemColor(15) is the button face, which Qt Designer shows and edits as #8000000f.
/// Other colours are drawn opaque.
///
/// The picture properties' change signals carry no value: reading a picture loads it, and a
/// record's pictures load only when first drawn.
///
/// Drop-down mode (appearanceMode DropDown) adds a part at the right edge. Pressing it, or
/// Alt+Down or F4, raises dropDownClicked() and then opens menu() under the button, when one
/// is set, with the part drawn pressed while the menu shows; without a menu dropDownClicked()
/// comes on the release over the part. The part raises no clicked().
///
/// Keyboard: Space and Enter click; the arrow keys move the focus only inside an exclusive
/// group (as radio buttons do).
class CORVANTA_EXPORT Corvantav1 : public QAbstractButton
{
    Q_OBJECT
    /// The caption, the same as text: '&' marks the mnemonic letter (Alt+letter clicks), "&&" shows
    /// one '&'. Empty by default.
    Q_PROPERTY(QString caption READ text WRITE setText RESET resetCaption NOTIFY captionChanged)
    /// QAbstractButton's text, the caption; its change raises captionChanged().
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY captionChanged)
    /// The caption's font; the reset gives the default, MS Sans Serif 8.25 pt.
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    /// Push, toggle (checkable) or drop-down button; Mode::Push by default.
    Q_PROPERTY(Mode appearanceMode READ appearanceMode WRITE setAppearanceMode RESET
                   resetAppearanceMode NOTIFY appearanceModeChanged)
    /// Width in HIMETRIC (1/100 mm), 1 to 1000000; informative, the widget's geometry decides.
    /// Default 2434.
    Q_PROPERTY(int extentX READ extentX WRITE setExtentX RESET resetExtentX NOTIFY extentXChanged)
    /// Height in HIMETRIC, as extentX. Default 953.
    Q_PROPERTY(int extentY READ extentY WRITE setExtentY RESET resetExtentY NOTIFY extentYChanged)
    /// The colour behind a button that is a window of its own; inside a parent the corners show the
    /// parent. Default the button face.
    Q_PROPERTY(QColor transparentColor READ transparentColor WRITE setTransparentColor RESET
                   resetTransparentColor NOTIFY transparentColorChanged)
    /// The drawing style; Appearance::Themed by default.
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance RESET resetAppearance
                   NOTIFY appearanceChanged)
    /// The colours of the drawing style; Theme::Detect by default.
    Q_PROPERTY(Theme appearanceThemes READ appearanceThemes WRITE setAppearanceThemes RESET
                   resetAppearanceThemes NOTIFY appearanceThemesChanged)
    /// The face colour in the normal state; invalid: the style's own.
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor RESET resetBackColor NOTIFY
                   backColorChanged)
    /// The face colour while the pointer is over the button; invalid: backColor.
    Q_PROPERTY(QColor backColorOver READ backColorOver WRITE setBackColorOver RESET
                   resetBackColorOver NOTIFY backColorOverChanged)
    /// The face colour while the button is pressed; invalid: backColor.
    Q_PROPERTY(QColor backColorDown READ backColorDown WRITE setBackColorDown RESET
                   resetBackColorDown NOTIFY backColorDownChanged)
    /// The face colour while the button has the keyboard focus; invalid: backColor.
    Q_PROPERTY(QColor backColorFocus READ backColorFocus WRITE setBackColorFocus RESET
                   resetBackColorFocus NOTIFY backColorFocusChanged)
    /// The face colour of the disabled button; invalid: the style's own.
    Q_PROPERTY(QColor backColorDisabled READ backColorDisabled WRITE setBackColorDisabled RESET
                   resetBackColorDisabled NOTIFY backColorDisabledChanged)
    /// The caption colour in the normal state; invalid: the palette's button text.
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor RESET resetForeColor NOTIFY
                   foreColorChanged)
    /// The caption colour while the pointer is over the button; invalid: foreColor.
    Q_PROPERTY(QColor foreColorOver READ foreColorOver WRITE setForeColorOver RESET
                   resetForeColorOver NOTIFY foreColorOverChanged)
    /// The caption colour while the button is pressed; invalid: foreColor.
    Q_PROPERTY(QColor foreColorDown READ foreColorDown WRITE setForeColorDown RESET
                   resetForeColorDown NOTIFY foreColorDownChanged)
    /// The caption colour while the button has the keyboard focus; invalid: foreColor.
    Q_PROPERTY(QColor foreColorFocus READ foreColorFocus WRITE setForeColorFocus RESET
                   resetForeColorFocus NOTIFY foreColorFocusChanged)
    /// The caption colour of the disabled button; invalid: the greyed button text.
    Q_PROPERTY(QColor foreColorDisabled READ foreColorDisabled WRITE setForeColorDisabled RESET
                   resetForeColorDisabled NOTIFY foreColorDisabledChanged)
    /// The border's colour; invalid: the style's own.
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor RESET resetBorderColor
                   NOTIFY borderColorChanged)
    /// The border's width, 0 to 8 pixels; 0 draws no border. Default 1.
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth RESET resetBorderWidth NOTIFY
                   borderWidthChanged)
    /// The states in which the border is drawn; none set (the default) means every state.
    Q_PROPERTY(States borderDrawEvent READ borderDrawEvent WRITE setBorderDrawEvent RESET
                   resetBorderDrawEvent NOTIFY borderDrawEventChanged)
    /// Pixels of a bitmap picture of exactly this colour are not drawn (and lie outside a shaped
    /// button). Default magenta.
    Q_PROPERTY(QColor maskColor READ maskColor WRITE setMaskColor RESET resetMaskColor NOTIFY
                   maskColorChanged)
    /// The grid cell of the caption within the room the picture leaves; Placement::Centre by
    /// default.
    Q_PROPERTY(Placement captionPosition READ captionPosition WRITE setCaptionPosition RESET
                   resetCaptionPosition NOTIFY captionPositionChanged)
    /// The grid cell whose column aligns the caption's lines; its row has no effect.
    /// Placement::Centre by default.
    Q_PROPERTY(Placement captionAlignment READ captionAlignment WRITE setCaptionAlignment RESET
                   resetCaptionAlignment NOTIFY captionAlignmentChanged)
    /// A shadow, engraved or embossed caption; CaptionEffect::None by default.
    Q_PROPERTY(CaptionEffect captionEffect READ captionEffect WRITE setCaptionEffect RESET
                   resetCaptionEffect NOTIFY captionEffectChanged)
    /// The states in which the caption effect is drawn; none set (the default) means every state.
    Q_PROPERTY(States captionEffectEvent READ captionEffectEvent WRITE setCaptionEffectEvent RESET
                   resetCaptionEffectEvent NOTIFY captionEffectEventChanged)
    /// The picture in the normal state; a null pixmap for none.
    Q_PROPERTY(
        QPixmap picture READ picture WRITE setPicture RESET resetPicture NOTIFY pictureChanged)
    /// The picture while the pointer is over the button; where null, pictureOverEffect derives one
    /// from picture.
    Q_PROPERTY(QPixmap pictureOver READ pictureOver WRITE setPictureOver RESET resetPictureOver
                   NOTIFY pictureOverChanged)
    /// The picture while the button is pressed; where null, pictureDownEffect derives one from
    /// picture.
    Q_PROPERTY(QPixmap pictureDown READ pictureDown WRITE setPictureDown RESET resetPictureDown
                   NOTIFY pictureDownChanged)
    /// The picture while the button has the keyboard focus; where null, pictureFocusEffect derives
    /// one from picture.
    Q_PROPERTY(QPixmap pictureFocus READ pictureFocus WRITE setPictureFocus RESET resetPictureFocus
                   NOTIFY pictureFocusChanged)
    /// The picture of the disabled button; where null, pictureDisabledEffect derives one from
    /// picture.
    Q_PROPERTY(QPixmap pictureDisabled READ pictureDisabled WRITE setPictureDisabled RESET
                   resetPictureDisabled NOTIFY pictureDisabledChanged)
    /// Drawn in the drop-down part instead of the arrow; a null pixmap for the arrow.
    Q_PROPERTY(QPixmap dropDownPicture READ dropDownPicture WRITE setDropDownPicture RESET
                   resetDropDownPicture NOTIFY dropDownPictureChanged)
    /// The width of the drop-down part, 6 to 64 pixels, never more than half the button.
    /// Default 14.
    Q_PROPERTY(int dropDownWidth READ dropDownWidth WRITE setDropDownWidth RESET resetDropDownWidth
                   NOTIFY dropDownWidthChanged)
    /// The grid cell of the picture; Placement::MiddleLeft by default.
    Q_PROPERTY(Placement pictureAlignment READ pictureAlignment WRITE setPictureAlignment RESET
                   resetPictureAlignment NOTIFY pictureAlignmentChanged)
    /// Horizontal shift of the picture in pixels, -64 to 64. Default 0.
    Q_PROPERTY(int pictureOffsetX READ pictureOffsetX WRITE setPictureOffsetX RESET
                   resetPictureOffsetX NOTIFY pictureOffsetXChanged)
    /// Vertical shift of the picture in pixels, -64 to 64. Default 0.
    Q_PROPERTY(int pictureOffsetY READ pictureOffsetY WRITE setPictureOffsetY RESET
                   resetPictureOffsetY NOTIFY pictureOffsetYChanged)
    /// How the mouse-over picture is derived from picture where pictureOver is not set;
    /// PictureEffect::None by default.
    Q_PROPERTY(PictureEffect pictureOverEffect READ pictureOverEffect WRITE setPictureOverEffect
                   RESET resetPictureOverEffect NOTIFY pictureOverEffectChanged)
    /// How the pressed picture is derived from picture where pictureDown is not set;
    /// PictureEffect::None by default.
    Q_PROPERTY(PictureEffect pictureDownEffect READ pictureDownEffect WRITE setPictureDownEffect
                   RESET resetPictureDownEffect NOTIFY pictureDownEffectChanged)
    /// How the focused picture is derived from picture where pictureFocus is not set;
    /// PictureEffect::None by default.
    Q_PROPERTY(PictureEffect pictureFocusEffect READ pictureFocusEffect WRITE setPictureFocusEffect
                   RESET resetPictureFocusEffect NOTIFY pictureFocusEffectChanged)
    /// How the disabled picture is derived from picture where pictureDisabled is not set;
    /// PictureEffect::Grey by default.
    Q_PROPERTY(PictureEffect pictureDisabledEffect READ pictureDisabledEffect WRITE
                   setPictureDisabledEffect RESET resetPictureDisabledEffect NOTIFY
                       pictureDisabledEffectChanged)
    /// What moves one pixel right and down in the depthEvent states; DepthMode::CaptionAndPicture
    /// by default.
    Q_PROPERTY(DepthMode depthMode READ depthMode WRITE setDepthMode RESET resetDepthMode NOTIFY
                   depthModeChanged)
    /// The states in which the depth effect shows; State::Down by default.
    Q_PROPERTY(States depthEvent READ depthEvent WRITE setDepthEvent RESET resetDepthEvent NOTIFY
                   depthEventChanged)
    /// Whether the focus indicator is drawn while the button has the keyboard focus; false by
    /// default.
    Q_PROPERTY(bool showFocus READ showFocus WRITE setShowFocus RESET resetShowFocus NOTIFY
                   showFocusChanged)
    /// How the tooltip (the widget's toolTip) is drawn; ToolTipStyle::Standard by default.
    Q_PROPERTY(ToolTipStyle toolTipStyle READ toolTipStyle WRITE setToolTipStyle RESET
                   resetToolTipStyle NOTIFY toolTipStyleChanged)
    /// The tooltip's title, bold above its text; empty for none.
    Q_PROPERTY(QString toolTipTitle READ toolTipTitle WRITE setToolTipTitle RESET resetToolTipTitle
                   NOTIFY toolTipTitleChanged)
    /// The tooltip's icon; ToolTipIcon::None by default.
    Q_PROPERTY(ToolTipIcon toolTipIcon READ toolTipIcon WRITE setToolTipIcon RESET resetToolTipIcon
                   NOTIFY toolTipIconChanged)
    /// The tooltip's background colour; invalid: the palette's tooltip colour.
    Q_PROPERTY(QColor toolTipBackColor READ toolTipBackColor WRITE setToolTipBackColor RESET
                   resetToolTipBackColor NOTIFY toolTipBackColorChanged)
    /// The tooltip's text colour; invalid: the palette's tooltip text colour.
    Q_PROPERTY(QColor toolTipForeColor READ toolTipForeColor WRITE setToolTipForeColor RESET
                   resetToolTipForeColor NOTIFY toolTipForeColorChanged)
    /// The menu the drop-down part opens, or nullptr; the button does not own it.
    Q_PROPERTY(QMenu *menu READ menu WRITE setMenu NOTIFY menuChanged)

public:
    // Stored numbers are the record's values; the default is the one without a number.
    /// The drawing style (appearance property).
    enum class Appearance
    {
        Themed = -1,    ///< Rounded with a theme's colours; the record has no appearance entry.
        Standard3D = 0, ///< The standard 3-D bevel.
        Flat = 1,       ///< Flat.
        Shaped = 2,     ///< The button is its picture, with a plate where the caption runs past it.
        Explorer = 4,   ///< Flat, with a raised edge on hover.
        Office2003 = 5  ///< Toolbar style with a theme gradient.
    };
    Q_ENUM(Appearance)
    /// The colours of the drawing style (appearanceThemes property).
    enum class Theme
    {
        Detect, ///< Blue, olive or silver, from the desktop palette's highlight hue.
        Own,    ///< The style's own blue.
        Olive,  ///< Olive.
        Silver, ///< Silver.
        Royal   ///< Royal.
    };
    Q_ENUM(Theme)
    /// What a click does (appearanceMode property).
    enum class Mode
    {
        Push,    ///< A push button.
        Toggle,  ///< A checkable button: a click flips the value, which stays pressed in.
        DropDown ///< A push button with a drop-down part at the right edge.
    };
    Q_ENUM(Mode)
    /// How the caption is drawn raised or sunk (captionEffect property).
    enum class CaptionEffect
    {
        None = -1,    ///< No effect.
        Shadow = 0,   ///< An offset copy in a darker tone.
        Engraved = 1, ///< A light copy one pixel below.
        Embossed = 2  ///< Embossed.
    };
    Q_ENUM(CaptionEffect)
    /// How a missing state picture is derived from the normal one; mask pixels stay as they are.
    enum class PictureEffect
    {
        None,    ///< The picture as it is.
        Grey,    ///< The integer part of the channels' average.
        Lighter, ///< Each channel times 1.2, rounded, at most 255.
        Darker   ///< Each channel times 0.85, rounded.
    };
    Q_ENUM(PictureEffect)
    /// What moves one pixel right and down in the depthEvent states (depthMode property).
    enum class DepthMode
    {
        CaptionAndPicture, ///< The caption and the picture.
        CaptionOnly,       ///< The caption only.
        PictureOnly        ///< The picture only.
    };
    Q_ENUM(DepthMode)
    /// How the tooltip is drawn (toolTipStyle property).
    enum class ToolTipStyle
    {
        Standard,   ///< The desktop's standard tooltip.
        Balloon,    ///< A balloon.
        Rectangular ///< A rectangle with a title band.
    };
    Q_ENUM(ToolTipStyle)
    /// The tooltip's icon (toolTipIcon property).
    enum class ToolTipIcon
    {
        None,        ///< No icon.
        Information, ///< Information.
        Warning,     ///< Warning.
        Error        ///< Error.
    };
    Q_ENUM(ToolTipIcon)
    /// A cell of the 3 x 3 placement grid, row by row.
    enum class Placement
    {
        TopLeft,      ///< Top row, left.
        TopCentre,    ///< Top row, centre.
        TopRight,     ///< Top row, right.
        MiddleLeft,   ///< Middle row, left.
        Centre,       ///< Middle row, centre.
        MiddleRight,  ///< Middle row, right.
        BottomLeft,   ///< Bottom row, left.
        BottomCentre, ///< Bottom row, centre.
        BottomRight   ///< Bottom row, right.
    };
    Q_ENUM(Placement)
    /// The states an *Event property names. No flag set means every state, the normal one too.
    enum State
    {
        Down = 1, ///< Pressed.
        Over = 2, ///< The pointer is over the button.
        Focus = 4 ///< The button has the keyboard focus.
    };
    /// A set of State flags.
    Q_DECLARE_FLAGS(States, State)
    Q_FLAG(States)
    /// The pictures, for pictureAsset().
    enum class PictureSlot
    {
        Normal,   ///< picture
        Over,     ///< pictureOver
        Down,     ///< pictureDown
        Focus,    ///< pictureFocus
        Disabled, ///< pictureDisabled
        DropDown  ///< dropDownPicture
    };

    /// A button with every setting at its default.
    explicit Corvantav1(QWidget *parent = nullptr);
    /// Creates a button from a record through the property setters; on a name it does not know,
    /// a value of the wrong kind or a value outside the set it defines, returns nullptr and sets
    /// *error to a message naming the caption, the setting and the value.
    /// \param settings the record (\ref settings)
    /// \param parent the button's parent widget
    /// \param error where the message goes; may be nullptr
    /// \return the new button, owned by parent, or nullptr
    static Corvantav1 *create(const ButtonSettings &settings, QWidget *parent,
                              QString *error = nullptr);
    /// Destroys the button.
    ~Corvantav1() override;

    /// The system colour nn (0 to 24) as a colour property holds it; an index out of range is
    /// clamped.
    static QColor systemColor(int index);

    // The host's names: Value is checked, Caption is text, ToolTipText is toolTip.
    /// Whether the button is pressed in: isChecked().
    bool value() const { return isChecked(); }
    /// Presses a toggle button in or lets it out: setChecked().
    void setValue(bool pressed) { setChecked(pressed); }
    /// The caption: text().
    QString caption() const { return text(); }
    /// Sets the caption: setText().
    void setCaption(const QString &caption) { setText(caption); }
    /// The tooltip's text: toolTip().
    QString toolTipText() const { return toolTip(); }
    /// Sets the tooltip's text: setToolTip(), raising toolTipTextChanged() when it changes.
    void setToolTipText(const QString &text)
    {
        if (text != toolTip())
            setToolTip(text);
    }

    /// Hides QAbstractButton::setText so that the shape and captionChanged() follow.
    void setText(const QString &text);
    /// Empties the caption.
    void resetCaption();
    /// Gives the caption the default font.
    void resetFont();

    ///@{
    /// Reads, sets and resets the appearanceMode property.
    Mode appearanceMode() const;
    void setAppearanceMode(Mode mode);
    void resetAppearanceMode();
    /// The appearanceMode, under a shorter name.
    Mode mode() const { return appearanceMode(); }
    ///@}

    ///@{
    /// Reads, sets and resets the extentX property.
    int extentX() const;
    void setExtentX(int value);
    void resetExtentX();
    ///@}
    ///@{
    /// Reads, sets and resets the extentY property.
    int extentY() const;
    void setExtentY(int value);
    void resetExtentY();
    ///@}
    ///@{
    /// Reads, sets and resets the transparentColor property.
    QColor transparentColor() const;
    void setTransparentColor(const QColor &value);
    void resetTransparentColor();
    ///@}
    ///@{
    /// Reads, sets and resets the appearance property.
    Appearance appearance() const;
    void setAppearance(Appearance value);
    void resetAppearance();
    ///@}
    ///@{
    /// Reads, sets and resets the appearanceThemes property.
    Theme appearanceThemes() const;
    void setAppearanceThemes(Theme value);
    void resetAppearanceThemes();
    ///@}
    ///@{
    /// Reads, sets and resets the backColor property.
    QColor backColor() const;
    void setBackColor(const QColor &value);
    void resetBackColor();
    ///@}
    ///@{
    /// Reads, sets and resets the backColorOver property.
    QColor backColorOver() const;
    void setBackColorOver(const QColor &value);
    void resetBackColorOver();
    ///@}
    ///@{
    /// Reads, sets and resets the backColorDown property.
    QColor backColorDown() const;
    void setBackColorDown(const QColor &value);
    void resetBackColorDown();
    ///@}
    ///@{
    /// Reads, sets and resets the backColorFocus property.
    QColor backColorFocus() const;
    void setBackColorFocus(const QColor &value);
    void resetBackColorFocus();
    ///@}
    ///@{
    /// Reads, sets and resets the backColorDisabled property.
    QColor backColorDisabled() const;
    void setBackColorDisabled(const QColor &value);
    void resetBackColorDisabled();
    ///@}
    ///@{
    /// Reads, sets and resets the foreColor property.
    QColor foreColor() const;
    void setForeColor(const QColor &value);
    void resetForeColor();
    ///@}
    ///@{
    /// Reads, sets and resets the foreColorOver property.
    QColor foreColorOver() const;
    void setForeColorOver(const QColor &value);
    void resetForeColorOver();
    ///@}
    ///@{
    /// Reads, sets and resets the foreColorDown property.
    QColor foreColorDown() const;
    void setForeColorDown(const QColor &value);
    void resetForeColorDown();
    ///@}
    ///@{
    /// Reads, sets and resets the foreColorFocus property.
    QColor foreColorFocus() const;
    void setForeColorFocus(const QColor &value);
    void resetForeColorFocus();
    ///@}
    ///@{
    /// Reads, sets and resets the foreColorDisabled property.
    QColor foreColorDisabled() const;
    void setForeColorDisabled(const QColor &value);
    void resetForeColorDisabled();
    ///@}
    ///@{
    /// Reads, sets and resets the borderColor property.
    QColor borderColor() const;
    void setBorderColor(const QColor &value);
    void resetBorderColor();
    ///@}
    ///@{
    /// Reads, sets and resets the borderWidth property.
    int borderWidth() const;
    void setBorderWidth(int value);
    void resetBorderWidth();
    ///@}
    ///@{
    /// Reads, sets and resets the borderDrawEvent property.
    States borderDrawEvent() const;
    void setBorderDrawEvent(States value);
    void resetBorderDrawEvent();
    ///@}
    ///@{
    /// Reads, sets and resets the maskColor property.
    QColor maskColor() const;
    void setMaskColor(const QColor &value);
    void resetMaskColor();
    ///@}
    ///@{
    /// Reads, sets and resets the captionPosition property.
    Placement captionPosition() const;
    void setCaptionPosition(Placement value);
    void resetCaptionPosition();
    ///@}
    ///@{
    /// Reads, sets and resets the captionAlignment property.
    Placement captionAlignment() const;
    void setCaptionAlignment(Placement value);
    void resetCaptionAlignment();
    ///@}
    ///@{
    /// Reads, sets and resets the captionEffect property.
    CaptionEffect captionEffect() const;
    void setCaptionEffect(CaptionEffect value);
    void resetCaptionEffect();
    ///@}
    ///@{
    /// Reads, sets and resets the captionEffectEvent property.
    States captionEffectEvent() const;
    void setCaptionEffectEvent(States value);
    void resetCaptionEffectEvent();
    ///@}
    ///@{
    /// Reads, sets and resets the picture property.
    QPixmap picture() const;
    void setPicture(const QPixmap &picture);
    void setPicture(const PictureAsset &picture);
    void resetPicture();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureOver property.
    QPixmap pictureOver() const;
    void setPictureOver(const QPixmap &picture);
    void setPictureOver(const PictureAsset &picture);
    void resetPictureOver();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureDown property.
    QPixmap pictureDown() const;
    void setPictureDown(const QPixmap &picture);
    void setPictureDown(const PictureAsset &picture);
    void resetPictureDown();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureFocus property.
    QPixmap pictureFocus() const;
    void setPictureFocus(const QPixmap &picture);
    void setPictureFocus(const PictureAsset &picture);
    void resetPictureFocus();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureDisabled property.
    QPixmap pictureDisabled() const;
    void setPictureDisabled(const QPixmap &picture);
    void setPictureDisabled(const PictureAsset &picture);
    void resetPictureDisabled();
    ///@}
    ///@{
    /// Reads, sets and resets the dropDownPicture property.
    QPixmap dropDownPicture() const;
    void setDropDownPicture(const QPixmap &picture);
    void setDropDownPicture(const PictureAsset &picture);
    void resetDropDownPicture();
    ///@}
    ///@{
    /// Reads, sets and resets the dropDownWidth property.
    int dropDownWidth() const;
    void setDropDownWidth(int value);
    void resetDropDownWidth();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureAlignment property.
    Placement pictureAlignment() const;
    void setPictureAlignment(Placement value);
    void resetPictureAlignment();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureOffsetX property.
    int pictureOffsetX() const;
    void setPictureOffsetX(int value);
    void resetPictureOffsetX();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureOffsetY property.
    int pictureOffsetY() const;
    void setPictureOffsetY(int value);
    void resetPictureOffsetY();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureOverEffect property.
    PictureEffect pictureOverEffect() const;
    void setPictureOverEffect(PictureEffect value);
    void resetPictureOverEffect();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureDownEffect property.
    PictureEffect pictureDownEffect() const;
    void setPictureDownEffect(PictureEffect value);
    void resetPictureDownEffect();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureFocusEffect property.
    PictureEffect pictureFocusEffect() const;
    void setPictureFocusEffect(PictureEffect value);
    void resetPictureFocusEffect();
    ///@}
    ///@{
    /// Reads, sets and resets the pictureDisabledEffect property.
    PictureEffect pictureDisabledEffect() const;
    void setPictureDisabledEffect(PictureEffect value);
    void resetPictureDisabledEffect();
    ///@}
    ///@{
    /// Reads, sets and resets the depthMode property.
    DepthMode depthMode() const;
    void setDepthMode(DepthMode value);
    void resetDepthMode();
    ///@}
    ///@{
    /// Reads, sets and resets the depthEvent property.
    States depthEvent() const;
    void setDepthEvent(States value);
    void resetDepthEvent();
    ///@}
    ///@{
    /// Reads, sets and resets the showFocus property.
    bool showFocus() const;
    void setShowFocus(bool value);
    void resetShowFocus();
    ///@}
    ///@{
    /// Reads, sets and resets the toolTipStyle property.
    ToolTipStyle toolTipStyle() const;
    void setToolTipStyle(ToolTipStyle value);
    void resetToolTipStyle();
    ///@}
    ///@{
    /// Reads, sets and resets the toolTipTitle property.
    QString toolTipTitle() const;
    void setToolTipTitle(const QString &value);
    void resetToolTipTitle();
    ///@}
    ///@{
    /// Reads, sets and resets the toolTipIcon property.
    ToolTipIcon toolTipIcon() const;
    void setToolTipIcon(ToolTipIcon value);
    void resetToolTipIcon();
    ///@}
    ///@{
    /// Reads, sets and resets the toolTipBackColor property.
    QColor toolTipBackColor() const;
    void setToolTipBackColor(const QColor &value);
    void resetToolTipBackColor();
    ///@}
    ///@{
    /// Reads, sets and resets the toolTipForeColor property.
    QColor toolTipForeColor() const;
    void setToolTipForeColor(const QColor &value);
    void resetToolTipForeColor();
    ///@}

    /// A picture as the record holds it: every image of an icon, a bitmap with its mask colour.
    PictureAsset pictureAsset(PictureSlot slot) const;

    /// The menu the drop-down part opens; the button does not own it.
    QMenu *menu() const;
    /// Sets the menu the drop-down part opens; nullptr for none.
    void setMenu(QMenu *menu);
    /// Opens the menu under the button (above it where the screen ends below) and returns when
    /// it closes; does nothing without a menu or outside drop-down mode.
    void showMenu();

    /// True while the pointer is over the button (either part).
    bool isHovered() const;
    /// True while the drop-down part is drawn pressed: held with the mouse, or its menu shows.
    bool isDropDownDown() const;
    /// The rectangle of the drop-down part in widget coordinates; empty unless in drop-down mode.
    QRect dropDownRect() const;

    /// The size the caption (a mnemonic's '&' takes no room), picture, frame and drop-down part
    /// want.
    QSize sizeHint() const override;
    /// As sizeHint(), with only the tight padding.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The drop-down part was pressed (with a menu) or clicked (without one), or Alt+Down or F4
    /// was typed.
    void dropDownClicked();
    ///@{
    /// Raised when the property of the same name changes, with its new value.
    void captionChanged(const QString &caption);
    void fontChanged(const QFont &font);
    void appearanceModeChanged(corvanta::Corvantav1::Mode mode);
    void menuChanged(QMenu *menu);
    void toolTipTextChanged(const QString &text);
    void extentXChanged(int value);
    void extentYChanged(int value);
    void transparentColorChanged(const QColor &value);
    void appearanceChanged(Appearance value);
    void appearanceThemesChanged(Theme value);
    void backColorChanged(const QColor &value);
    void backColorOverChanged(const QColor &value);
    void backColorDownChanged(const QColor &value);
    void backColorFocusChanged(const QColor &value);
    void backColorDisabledChanged(const QColor &value);
    void foreColorChanged(const QColor &value);
    void foreColorOverChanged(const QColor &value);
    void foreColorDownChanged(const QColor &value);
    void foreColorFocusChanged(const QColor &value);
    void foreColorDisabledChanged(const QColor &value);
    void borderColorChanged(const QColor &value);
    void borderWidthChanged(int value);
    void borderDrawEventChanged(States value);
    void maskColorChanged(const QColor &value);
    void captionPositionChanged(Placement value);
    void captionAlignmentChanged(Placement value);
    void captionEffectChanged(CaptionEffect value);
    void captionEffectEventChanged(States value);
    ///@}
    ///@{
    /// Raised when the picture property of the same name changes; read the property for the
    /// picture.
    void pictureChanged();
    void pictureOverChanged();
    void pictureDownChanged();
    void pictureFocusChanged();
    void pictureDisabledChanged();
    void dropDownPictureChanged();
    ///@}
    ///@{
    /// Raised when the property of the same name changes, with its new value.
    void dropDownWidthChanged(int value);
    void pictureAlignmentChanged(Placement value);
    void pictureOffsetXChanged(int value);
    void pictureOffsetYChanged(int value);
    void pictureOverEffectChanged(PictureEffect value);
    void pictureDownEffectChanged(PictureEffect value);
    void pictureFocusEffectChanged(PictureEffect value);
    void pictureDisabledEffectChanged(PictureEffect value);
    void depthModeChanged(DepthMode value);
    void depthEventChanged(States value);
    void showFocusChanged(bool value);
    void toolTipStyleChanged(ToolTipStyle value);
    void toolTipTitleChanged(const QString &value);
    void toolTipIconChanged(ToolTipIcon value);
    void toolTipBackColorChanged(const QColor &value);
    void toolTipForeColorChanged(const QColor &value);
    ///@}

protected:
    ///@{
    /// Reimplemented from QAbstractButton to draw, track the pointer and the drop-down part,
    /// and show the tooltip.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    ///@}
    /// The main part within the button's shape: a shaped button is hit on its picture alone.
    bool hitButton(const QPoint &pos) const override;
    ///@{
    /// Reimplemented from QAbstractButton to tell assistive technology of a toggle button's
    /// selected state.
    void checkStateSet() override;
    void nextCheckState() override;
    ///@}
    /// Reimplemented from QWidget: the dots per inch with a single screen are that screen's,
    /// without looking for the screen under a window not yet shown.
    int metric(PaintDeviceMetric metric) const override;

private:
    Corvantav1(QWidget *parent, bool withDefaultFont);
    std::unique_ptr<Corvantav1Private> d;
    friend class Corvantav1Private;
};

} // namespace corvanta

Q_DECLARE_OPERATORS_FOR_FLAGS(corvanta::Corvantav1::States)

// Records take the button's enums by their stored numbers.
/// \cond internal
namespace corvanta {
#define CORVANTA_SETTING_ENUM(E)                                                                   \
    template <> struct IsSettingEnum<Corvantav1::E> : std::true_type                               \
    {                                                                                              \
    };
CORVANTA_SETTING_ENUM(Appearance)
CORVANTA_SETTING_ENUM(Theme)
CORVANTA_SETTING_ENUM(Mode)
CORVANTA_SETTING_ENUM(CaptionEffect)
CORVANTA_SETTING_ENUM(PictureEffect)
CORVANTA_SETTING_ENUM(DepthMode)
CORVANTA_SETTING_ENUM(ToolTipStyle)
CORVANTA_SETTING_ENUM(ToolTipIcon)
CORVANTA_SETTING_ENUM(Placement)
CORVANTA_SETTING_ENUM(State)
#undef CORVANTA_SETTING_ENUM
} // namespace corvanta
/// \endcond
