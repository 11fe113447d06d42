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

// The Corvanta push button, a QAbstractButton. Its caption is text(), its toggle mode is
// checkable, and a toggle button's pressed-in Value is checked. pressed(), released(),
// clicked(bool), toggled(bool), click(), animateClick(), toggle(), the shortcut of the
// caption's mnemonic, autoRepeat and QButtonGroup work as on a QPushButton; a toggle button
// flips checked before clicked() is raised, so a Value written by a slot stays. Writing
// checked raises toggled() but never clicked().
//
// Every setting of the settings record (corvanta/settingsreference.h) is a property named after
// it in lower camel case, with a setter, a reset to its default and a change signal; a
// property can change at any time and the button follows at once. create() applies a record
// through the same setters.
//
// Colours: an invalid QColor is "not set", the style's own colour (reset). A system colour,
// looked up in the widget's palette each time it is drawn, is the colour whose ARGB value is
// its OleColor 0x800000nn (olecolor.h): alpha 128, red and green 0, blue the number nn, 0 to
// 24. systemColor(15) is the button face, which Qt Designer shows and edits as #8000000f.
// Other colours are drawn opaque.
//
// The picture properties' change signals carry no value: reading a picture loads it, and a
// record's pictures load only when first drawn.
//
// Drop-down mode (appearanceMode DropDown) adds a part at the right edge. Pressing it, or
// Alt+Down or F4, raises dropDownClicked() and then opens menu() under the button, when one
// is set, with the part drawn pressed while the menu shows; without a menu dropDownClicked()
// comes on the release over the part. The part raises no clicked().
//
// Keyboard: Space and Enter click; the arrow keys move the focus only inside an exclusive
// group (as radio buttons do).
class CORVANTA_EXPORT Corvantav1 : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText RESET resetCaption NOTIFY captionChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY captionChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    Q_PROPERTY(Mode appearanceMode READ appearanceMode WRITE setAppearanceMode RESET
                   resetAppearanceMode NOTIFY appearanceModeChanged)
    Q_PROPERTY(int extentX READ extentX WRITE setExtentX RESET resetExtentX NOTIFY extentXChanged)
    Q_PROPERTY(int extentY READ extentY WRITE setExtentY RESET resetExtentY NOTIFY extentYChanged)
    Q_PROPERTY(QColor transparentColor READ transparentColor WRITE setTransparentColor RESET
                   resetTransparentColor NOTIFY transparentColorChanged)
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance RESET resetAppearance
                   NOTIFY appearanceChanged)
    Q_PROPERTY(Theme appearanceThemes READ appearanceThemes WRITE setAppearanceThemes RESET
                   resetAppearanceThemes NOTIFY appearanceThemesChanged)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor RESET resetBackColor NOTIFY
                   backColorChanged)
    Q_PROPERTY(QColor backColorOver READ backColorOver WRITE setBackColorOver RESET
                   resetBackColorOver NOTIFY backColorOverChanged)
    Q_PROPERTY(QColor backColorDown READ backColorDown WRITE setBackColorDown RESET
                   resetBackColorDown NOTIFY backColorDownChanged)
    Q_PROPERTY(QColor backColorFocus READ backColorFocus WRITE setBackColorFocus RESET
                   resetBackColorFocus NOTIFY backColorFocusChanged)
    Q_PROPERTY(QColor backColorDisabled READ backColorDisabled WRITE setBackColorDisabled RESET
                   resetBackColorDisabled NOTIFY backColorDisabledChanged)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor RESET resetForeColor NOTIFY
                   foreColorChanged)
    Q_PROPERTY(QColor foreColorOver READ foreColorOver WRITE setForeColorOver RESET
                   resetForeColorOver NOTIFY foreColorOverChanged)
    Q_PROPERTY(QColor foreColorDown READ foreColorDown WRITE setForeColorDown RESET
                   resetForeColorDown NOTIFY foreColorDownChanged)
    Q_PROPERTY(QColor foreColorFocus READ foreColorFocus WRITE setForeColorFocus RESET
                   resetForeColorFocus NOTIFY foreColorFocusChanged)
    Q_PROPERTY(QColor foreColorDisabled READ foreColorDisabled WRITE setForeColorDisabled RESET
                   resetForeColorDisabled NOTIFY foreColorDisabledChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor RESET resetBorderColor
                   NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth RESET resetBorderWidth NOTIFY
                   borderWidthChanged)
    Q_PROPERTY(States borderDrawEvent READ borderDrawEvent WRITE setBorderDrawEvent RESET
                   resetBorderDrawEvent NOTIFY borderDrawEventChanged)
    Q_PROPERTY(QColor maskColor READ maskColor WRITE setMaskColor RESET resetMaskColor NOTIFY
                   maskColorChanged)
    Q_PROPERTY(Placement captionPosition READ captionPosition WRITE setCaptionPosition RESET
                   resetCaptionPosition NOTIFY captionPositionChanged)
    Q_PROPERTY(Placement captionAlignment READ captionAlignment WRITE setCaptionAlignment RESET
                   resetCaptionAlignment NOTIFY captionAlignmentChanged)
    Q_PROPERTY(CaptionEffect captionEffect READ captionEffect WRITE setCaptionEffect RESET
                   resetCaptionEffect NOTIFY captionEffectChanged)
    Q_PROPERTY(States captionEffectEvent READ captionEffectEvent WRITE setCaptionEffectEvent RESET
                   resetCaptionEffectEvent NOTIFY captionEffectEventChanged)
    Q_PROPERTY(
        QPixmap picture READ picture WRITE setPicture RESET resetPicture NOTIFY pictureChanged)
    Q_PROPERTY(QPixmap pictureOver READ pictureOver WRITE setPictureOver RESET resetPictureOver
                   NOTIFY pictureOverChanged)
    Q_PROPERTY(QPixmap pictureDown READ pictureDown WRITE setPictureDown RESET resetPictureDown
                   NOTIFY pictureDownChanged)
    Q_PROPERTY(QPixmap pictureFocus READ pictureFocus WRITE setPictureFocus RESET resetPictureFocus
                   NOTIFY pictureFocusChanged)
    Q_PROPERTY(QPixmap pictureDisabled READ pictureDisabled WRITE setPictureDisabled RESET
                   resetPictureDisabled NOTIFY pictureDisabledChanged)
    Q_PROPERTY(QPixmap dropDownPicture READ dropDownPicture WRITE setDropDownPicture RESET
                   resetDropDownPicture NOTIFY dropDownPictureChanged)
    Q_PROPERTY(int dropDownWidth READ dropDownWidth WRITE setDropDownWidth RESET resetDropDownWidth
                   NOTIFY dropDownWidthChanged)
    Q_PROPERTY(Placement pictureAlignment READ pictureAlignment WRITE setPictureAlignment RESET
                   resetPictureAlignment NOTIFY pictureAlignmentChanged)
    Q_PROPERTY(int pictureOffsetX READ pictureOffsetX WRITE setPictureOffsetX RESET
                   resetPictureOffsetX NOTIFY pictureOffsetXChanged)
    Q_PROPERTY(int pictureOffsetY READ pictureOffsetY WRITE setPictureOffsetY RESET
                   resetPictureOffsetY NOTIFY pictureOffsetYChanged)
    Q_PROPERTY(PictureEffect pictureOverEffect READ pictureOverEffect WRITE setPictureOverEffect
                   RESET resetPictureOverEffect NOTIFY pictureOverEffectChanged)
    Q_PROPERTY(PictureEffect pictureDownEffect READ pictureDownEffect WRITE setPictureDownEffect
                   RESET resetPictureDownEffect NOTIFY pictureDownEffectChanged)
    Q_PROPERTY(PictureEffect pictureFocusEffect READ pictureFocusEffect WRITE setPictureFocusEffect
                   RESET resetPictureFocusEffect NOTIFY pictureFocusEffectChanged)
    Q_PROPERTY(PictureEffect pictureDisabledEffect READ pictureDisabledEffect WRITE
                   setPictureDisabledEffect RESET resetPictureDisabledEffect NOTIFY
                       pictureDisabledEffectChanged)
    Q_PROPERTY(DepthMode depthMode READ depthMode WRITE setDepthMode RESET resetDepthMode NOTIFY
                   depthModeChanged)
    Q_PROPERTY(States depthEvent READ depthEvent WRITE setDepthEvent RESET resetDepthEvent NOTIFY
                   depthEventChanged)
    Q_PROPERTY(bool showFocus READ showFocus WRITE setShowFocus RESET resetShowFocus NOTIFY
                   showFocusChanged)
    Q_PROPERTY(ToolTipStyle toolTipStyle READ toolTipStyle WRITE setToolTipStyle RESET
                   resetToolTipStyle NOTIFY toolTipStyleChanged)
    Q_PROPERTY(QString toolTipTitle READ toolTipTitle WRITE setToolTipTitle RESET resetToolTipTitle
                   NOTIFY toolTipTitleChanged)
    Q_PROPERTY(ToolTipIcon toolTipIcon READ toolTipIcon WRITE setToolTipIcon RESET resetToolTipIcon
                   NOTIFY toolTipIconChanged)
    Q_PROPERTY(QColor toolTipBackColor READ toolTipBackColor WRITE setToolTipBackColor RESET
                   resetToolTipBackColor NOTIFY toolTipBackColorChanged)
    Q_PROPERTY(QColor toolTipForeColor READ toolTipForeColor WRITE setToolTipForeColor RESET
                   resetToolTipForeColor NOTIFY toolTipForeColorChanged)
    Q_PROPERTY(QMenu *menu READ menu WRITE setMenu NOTIFY menuChanged)

public:
    // Stored numbers are the record's values; the default is the one without a number.
    enum class Appearance
    {
        Themed = -1, // the record has no appearance entry
        Standard3D = 0,
        Flat = 1,
        Shaped = 2,
        Explorer = 4,
        Office2003 = 5
    };
    Q_ENUM(Appearance)
    enum class Theme
    {
        Detect, // from the desktop palette's highlight hue
        Own,
        Olive,
        Silver,
        Royal
    };
    Q_ENUM(Theme)
    enum class Mode
    {
        Push,
        Toggle,
        DropDown
    };
    Q_ENUM(Mode)
    enum class CaptionEffect
    {
        None = -1,
        Shadow = 0,
        Engraved = 1,
        Embossed = 2
    };
    Q_ENUM(CaptionEffect)
    enum class PictureEffect
    {
        None,
        Grey,
        Lighter,
        Darker
    };
    Q_ENUM(PictureEffect)
    enum class DepthMode
    {
        CaptionAndPicture,
        CaptionOnly,
        PictureOnly
    };
    Q_ENUM(DepthMode)
    enum class ToolTipStyle
    {
        Standard,
        Balloon,
        Rectangular
    };
    Q_ENUM(ToolTipStyle)
    enum class ToolTipIcon
    {
        None,
        Information,
        Warning,
        Error
    };
    Q_ENUM(ToolTipIcon)
    // A cell of the 3 x 3 placement grid, row by row.
    enum class Placement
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
    Q_ENUM(Placement)
    // The states an *Event property names. No flag set means every state, the normal one too.
    enum State
    {
        Down = 1,
        Over = 2,
        Focus = 4
    };
    Q_DECLARE_FLAGS(States, State)
    Q_FLAG(States)
    // The pictures, for pictureAsset().
    enum class PictureSlot
    {
        Normal,
        Over,
        Down,
        Focus,
        Disabled,
        DropDown
    };

    // A button with every setting at its default.
    explicit Corvantav1(QWidget *parent = nullptr);
    // Creates a button from a record through the property setters; on a name it does not know,
    // a value of the wrong kind or a value outside the set it defines, returns nullptr and sets
    // *error to a message naming the caption, the setting and the value.
    static Corvantav1 *create(const ButtonSettings &settings, QWidget *parent,
                              QString *error = nullptr);
    ~Corvantav1() override;

    // The system colour nn (0 to 24) as a colour property holds it.
    static QColor systemColor(int index);

    // The host's names: Value is checked, Caption is text, ToolTipText is toolTip.
    bool value() const { return isChecked(); }
    void setValue(bool pressed) { setChecked(pressed); }
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    QString toolTipText() const { return toolTip(); }
    void setToolTipText(const QString &text)
    {
        if (text != toolTip())
            setToolTip(text);
    }

    // Hides QAbstractButton::setText so that the shape and captionChanged() follow.
    void setText(const QString &text);
    void resetCaption();
    void resetFont();

    Mode appearanceMode() const;
    void setAppearanceMode(Mode mode);
    void resetAppearanceMode();
    Mode mode() const { return appearanceMode(); }

    int extentX() const;
    void setExtentX(int value);
    void resetExtentX();
    int extentY() const;
    void setExtentY(int value);
    void resetExtentY();
    QColor transparentColor() const;
    void setTransparentColor(const QColor &value);
    void resetTransparentColor();
    Appearance appearance() const;
    void setAppearance(Appearance value);
    void resetAppearance();
    Theme appearanceThemes() const;
    void setAppearanceThemes(Theme value);
    void resetAppearanceThemes();
    QColor backColor() const;
    void setBackColor(const QColor &value);
    void resetBackColor();
    QColor backColorOver() const;
    void setBackColorOver(const QColor &value);
    void resetBackColorOver();
    QColor backColorDown() const;
    void setBackColorDown(const QColor &value);
    void resetBackColorDown();
    QColor backColorFocus() const;
    void setBackColorFocus(const QColor &value);
    void resetBackColorFocus();
    QColor backColorDisabled() const;
    void setBackColorDisabled(const QColor &value);
    void resetBackColorDisabled();
    QColor foreColor() const;
    void setForeColor(const QColor &value);
    void resetForeColor();
    QColor foreColorOver() const;
    void setForeColorOver(const QColor &value);
    void resetForeColorOver();
    QColor foreColorDown() const;
    void setForeColorDown(const QColor &value);
    void resetForeColorDown();
    QColor foreColorFocus() const;
    void setForeColorFocus(const QColor &value);
    void resetForeColorFocus();
    QColor foreColorDisabled() const;
    void setForeColorDisabled(const QColor &value);
    void resetForeColorDisabled();
    QColor borderColor() const;
    void setBorderColor(const QColor &value);
    void resetBorderColor();
    int borderWidth() const;
    void setBorderWidth(int value);
    void resetBorderWidth();
    States borderDrawEvent() const;
    void setBorderDrawEvent(States value);
    void resetBorderDrawEvent();
    QColor maskColor() const;
    void setMaskColor(const QColor &value);
    void resetMaskColor();
    Placement captionPosition() const;
    void setCaptionPosition(Placement value);
    void resetCaptionPosition();
    Placement captionAlignment() const;
    void setCaptionAlignment(Placement value);
    void resetCaptionAlignment();
    CaptionEffect captionEffect() const;
    void setCaptionEffect(CaptionEffect value);
    void resetCaptionEffect();
    States captionEffectEvent() const;
    void setCaptionEffectEvent(States value);
    void resetCaptionEffectEvent();
    QPixmap picture() const;
    void setPicture(const QPixmap &picture);
    void setPicture(const PictureAsset &picture);
    void resetPicture();
    QPixmap pictureOver() const;
    void setPictureOver(const QPixmap &picture);
    void setPictureOver(const PictureAsset &picture);
    void resetPictureOver();
    QPixmap pictureDown() const;
    void setPictureDown(const QPixmap &picture);
    void setPictureDown(const PictureAsset &picture);
    void resetPictureDown();
    QPixmap pictureFocus() const;
    void setPictureFocus(const QPixmap &picture);
    void setPictureFocus(const PictureAsset &picture);
    void resetPictureFocus();
    QPixmap pictureDisabled() const;
    void setPictureDisabled(const QPixmap &picture);
    void setPictureDisabled(const PictureAsset &picture);
    void resetPictureDisabled();
    QPixmap dropDownPicture() const;
    void setDropDownPicture(const QPixmap &picture);
    void setDropDownPicture(const PictureAsset &picture);
    void resetDropDownPicture();
    int dropDownWidth() const;
    void setDropDownWidth(int value);
    void resetDropDownWidth();
    Placement pictureAlignment() const;
    void setPictureAlignment(Placement value);
    void resetPictureAlignment();
    int pictureOffsetX() const;
    void setPictureOffsetX(int value);
    void resetPictureOffsetX();
    int pictureOffsetY() const;
    void setPictureOffsetY(int value);
    void resetPictureOffsetY();
    PictureEffect pictureOverEffect() const;
    void setPictureOverEffect(PictureEffect value);
    void resetPictureOverEffect();
    PictureEffect pictureDownEffect() const;
    void setPictureDownEffect(PictureEffect value);
    void resetPictureDownEffect();
    PictureEffect pictureFocusEffect() const;
    void setPictureFocusEffect(PictureEffect value);
    void resetPictureFocusEffect();
    PictureEffect pictureDisabledEffect() const;
    void setPictureDisabledEffect(PictureEffect value);
    void resetPictureDisabledEffect();
    DepthMode depthMode() const;
    void setDepthMode(DepthMode value);
    void resetDepthMode();
    States depthEvent() const;
    void setDepthEvent(States value);
    void resetDepthEvent();
    bool showFocus() const;
    void setShowFocus(bool value);
    void resetShowFocus();
    ToolTipStyle toolTipStyle() const;
    void setToolTipStyle(ToolTipStyle value);
    void resetToolTipStyle();
    QString toolTipTitle() const;
    void setToolTipTitle(const QString &value);
    void resetToolTipTitle();
    ToolTipIcon toolTipIcon() const;
    void setToolTipIcon(ToolTipIcon value);
    void resetToolTipIcon();
    QColor toolTipBackColor() const;
    void setToolTipBackColor(const QColor &value);
    void resetToolTipBackColor();
    QColor toolTipForeColor() const;
    void setToolTipForeColor(const QColor &value);
    void resetToolTipForeColor();

    // A picture as the record holds it: every image of an icon, a bitmap with its mask colour.
    PictureAsset pictureAsset(PictureSlot slot) const;

    // The menu the drop-down part opens; the button does not own it.
    QMenu *menu() const;
    void setMenu(QMenu *menu);
    void showMenu();

    // True while the pointer is over the button (either part).
    bool isHovered() const;
    // True while the drop-down part is drawn pressed: held with the mouse, or its menu shows.
    bool isDropDownDown() const;
    // The rectangle of the drop-down part in widget coordinates; empty unless in drop-down mode.
    QRect dropDownRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void dropDownClicked();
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
    void pictureChanged();
    void pictureOverChanged();
    void pictureDownChanged();
    void pictureFocusChanged();
    void pictureDisabledChanged();
    void dropDownPictureChanged();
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

protected:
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
    // The main part within the button's shape: a shaped button is hit on its picture alone.
    bool hitButton(const QPoint &pos) const override;

private:
    Corvantav1(QWidget *parent, bool withDefaultFont);
    std::unique_ptr<Corvantav1Private> d;
    friend class Corvantav1Private;
};

} // namespace corvanta

Q_DECLARE_OPERATORS_FOR_FLAGS(corvanta::Corvantav1::States)

// Records take the button's enums by their stored numbers.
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
