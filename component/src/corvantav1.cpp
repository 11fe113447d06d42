// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "corvantav1_p.h"

#include "accessibility/accessiblebutton.h"
#include "buttonsizehint.h"
#include "paint/focuscue.h"
#include "paint/fontmemo.h"
#include "paint/shapemask.h"
#include "propertyvalues.h"
#include "settingsrecord.h"
#include "tooltip/tooltipcontroller.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace corvanta {

namespace {
// Drop-down part: never wider than half the button, so the main part stays clickable.
int dropDownWidthFor(const ButtonOptions &o, int buttonWidth)
{
    // A part asked to be 14 px wide gets 14 on a 100 px button but 10 on a 20 px one. At a button
    // width of 0 or 1 the result is 0, and the whole button is then the main part.
    return qBound(0, o.dropDownWidth, buttonWidth / 2);
}

// Alt shows the mnemonic of every button in the window, but only the focused widget gets the
// key: one application-wide filter repaints the window's other buttons.
class AltKeyWatcher : public QObject
{
public:
    using QObject::QObject;

    // Installed on the application object, this sees the events of other objects before they do.
    // It watches and takes nothing: update() just schedules a repaint.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The order matters: the event type is tested before the cast to QKeyEvent, and
        // isWidgetType() guards the cast to QWidget below. Asking for the focus widget picks out
        // one delivery of a key that may be offered to several objects in turn.
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(e)->key() == Qt::Key_Alt && watched->isWidgetType() &&
            watched == QApplication::focusWidget()) {
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            // The search covers the window's descendants at any depth. A button that is itself the
            // window is not among them, and repaints through its own key handlers.
            const auto buttons = window->findChildren<Corvantav1 *>();
            for (Corvantav1 *button : buttons)
                button->update();
        }
        // False lets the event go on to its receiver, which still has to act on Alt itself.
        return false;
    }
};

// Called by every constructor, but makes the filter once per application object. The application
// owns the watcher, so the QPointer turns null when the application is destroyed and a later
// application gets a watcher of its own.
void watchAltKey()
{
    static QPointer<AltKeyWatcher> watcher;
    if (!watcher && QCoreApplication::instance()) {
        watcher = new AltKeyWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

// Converted on first use and then shared by the constructor and resetFont().
const QFont &defaultFont()
{
    static const QFont font = toQFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25});
    return font;
}

// Alt+Down is tested by its Alt bit, so further modifiers do not spoil it. F4 has to come alone,
// which leaves Alt+F4 and the like to the window.
bool isDropDownKey(const QKeyEvent *e)
{
    return (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) ||
           (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier);
}

// QAbstractButton repaints at once on a press and a click. The button is not opaque, so that
// paints what lies behind it too, twice per click: the repaint waits for the next update like
// any other change instead.
class DeferredRepaint
{
public:
    // Updates that are already off are left alone: the guard then does nothing at either end, so a
    // nested guard or a caller who froze the widget keeps control of when painting resumes.
    explicit DeferredRepaint(QWidget *widget) : m_widget(widget), m_active(widget->updatesEnabled())
    {
        // With updates disabled, the immediate repaint() calls inside QAbstractButton have no
        // effect.
        if (m_active)
            widget->setUpdatesEnabled(false);
    }
    ~DeferredRepaint()
    {
        // The event handled under the guard can run program code that deletes the widget, so the
        // pointer is tested before it is used.
        if (m_active && m_widget)
            m_widget->setUpdatesEnabled(true); // and schedules the update
    }
    // A copy would turn updates back on at its own end, while the first guard still counts on them
    // being off.
    DeferredRepaint(const DeferredRepaint &) = delete;
    DeferredRepaint &operator=(const DeferredRepaint &) = delete;

private:
    // Becomes null if the widget dies before the guard does.
    QPointer<QWidget> m_widget;
    // True if this guard turned the updates off, and so has to turn them on again.
    bool m_active;
};

bool isArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}
} // namespace

using Change = Corvantav1Private::Change;

namespace {
// Every button starts with these settings, shared until it changes one.
const QSharedDataPointer<SharedButtonOptions> &defaultOptions()
{
    // The static holds a reference for good, so a button's first write finds the block shared and
    // detaches from it; the defaults themselves stay as they are.
    static const QSharedDataPointer<SharedButtonOptions> options(new SharedButtonOptions);
    return options;
}
} // namespace

// Every button holds one: what few buttons need belongs in Rare.
static_assert(sizeof(Corvantav1Private) <= 4 * sizeof(void *));

// A new button allocates no settings: it points at the common defaults until a setter writes.
Corvantav1Private::Corvantav1Private(Corvantav1 *q) : q(q), shared(defaultOptions()) {}

// Replaces this button's settings block by the one remembered from an earlier call when both hold
// equal values, so that a row of like buttons ends up with one block. If A, B and C are set alike,
// A's block is remembered, and B and C drop theirs for it.
void Corvantav1Private::shareOptions()
{
    // One entry is enough: programs make their buttons of one kind one after another.
    static QSharedDataPointer<SharedButtonOptions> last;
    // constData(): any other access to a shared pointer of its own would copy the settings.
    if (shared.constData() == last.constData())
        return;
    // The first call finds nothing remembered and goes to the else branch. Settings that differ
    // replace the remembered block, so the comparison is with one candidate at most.
    if (last.constData() && last.constData()->options == options())
        shared = last;
    else
        last = shared;
}

// Makes the block on first need, even from const methods such as withFocusCue(). Code that only
// wants to look tests rare first, so that asking does not allocate.
Corvantav1Private::Rare &Corvantav1Private::rareParts() const
{
    if (!rare)
        rare = std::make_unique<Rare>();
    return *rare;
}

// Null for a button that has no Rare block yet; reading the menu does not make one.
QMenu *Corvantav1Private::menu() const
{
    return rare ? rare->menu.data() : nullptr;
}

// Makes the controller if there is none, so it is for callers about to show a tooltip. Those that
// hide or refresh one use tooltip() and accept null.
TooltipController &Corvantav1Private::tooltipController()
{
    Rare &r = rareParts();
    if (!r.tooltip)
        r.tooltip = std::make_unique<TooltipController>(q);
    return *r.tooltip;
}

// With no controller no tooltip was ever shown, so there is nothing to hide and none is made.
void Corvantav1Private::hideTooltip()
{
    if (TooltipController *t = tooltip())
        t->hide();
}

bool Corvantav1Private::tooltipShown() const
{
    const TooltipController *t = tooltip();
    return t && t->isVisible();
}

// The empty region means that no exact shape is kept and the whole rectangle counts. It is static
// because the method returns a reference.
const QRegion &Corvantav1Private::shape() const
{
    static const QRegion none;
    return rare ? rare->shape : none;
}

// Defined here, where the includes above make the types owned through unique_ptr complete, as
// deleting them requires.
Corvantav1Private::~Corvantav1Private() = default;

// Whether a point in widget coordinates belongs to the button. An empty mask or an empty shape
// sets no limit; where both are set, the point must lie in both.
bool Corvantav1Private::inShape(const QPoint &pos) const
{
    // This test is needed on its own: without a mask and a shape, the tests below would accept a
    // point anywhere.
    if (!q->rect().contains(pos))
        return false;
    // The mask is the shape in coarse bands; clicks meet the exact shape.
    return (q->mask().isEmpty() || q->mask().contains(pos)) &&
           (shape().isEmpty() || shape().contains(pos));
}

// Mouse, hover and tooltip handling all ask this one method, so they agree on where the parts lie.
Corvantav1Private::Part Corvantav1Private::partAt(const QPoint &pos) const
{
    // The shape comes first: a point in a corner cut away from the drop-down part belongs to no
    // part.
    if (!inShape(pos))
        return Part::None;
    // Outside drop-down mode the rectangle is null and contains no point, so the answer falls
    // through to the main part.
    if (q->dropDownRect().contains(pos))
        return Part::DropDown;
    return Part::Main;
}

// Gathers what resolveState() needs for one part. Both parts share the enabled state and the
// focus; hover and press differ, and the toggled state belongs to the main part alone.
StateInputs Corvantav1Private::liveInputs(Part part) const
{
    StateInputs in;
    in.enabled = q->isEnabled();
    in.focused = q->hasFocus();
    if (part == Part::Main) {
        in.toggled = q->isCheckable() && q->isChecked();
        // The drop-down part lights up with the main part's hover but is pressed on its own.
        in.hovered = hovered != Part::None;
        in.pressed = q->isDown();
    } else {
        in.hovered = hovered == Part::DropDown;
        // An open menu holds the part down wherever the pointer is. A mouse press holds it down
        // only while the pointer is over it: dragging off raises it, and dragging back lowers it
        // again.
        in.pressed = menuOpen || (dropDownPressed && hovered == Part::DropDown);
    }
    return in;
}

// Takes a snapshot for the painters. It points at the live settings instead of copying them, so it
// must be used up before a setter can change or replace them.
PaintContext Corvantav1Private::paintContext(const StateInputs &main, const StateInputs &dropDown,
                                             bool showMnemonic) const
{
    const QRect rect = q->rect();
    // The main part ends one pixel before this rectangle. On a 100 px wide button with a 14 px
    // drop-down part, that part starts at 86 and the main part covers columns 0 to 85.
    const QRect dropDownRect = q->dropDownRect();
    // Made whole at once: a default font or palette would be the application's, copied under
    // its lock, only to be replaced.
    return PaintContext{
        .options = &options(),
        .rect = rect,
        .mainRect = dropDownRect.isEmpty()
                        ? rect
                        : QRect(rect.topLeft(), QPoint(dropDownRect.left() - 1, rect.bottom())),
        .dropDownRect = dropDownRect,
        .state = resolveState(main),
        .dropDownState = resolveState(dropDown),
        .hasFocus = main.focused,
        .focusCue = false,
        .toggled = main.toggled,
        .showMnemonic = showMnemonic,
        .caption = q->text(),
        // Equal fonts are painted from one copy: QWidget::setFont gives each button its own.
        .font = sharedFont(q->font()),
        .palette = q->palette(),
        .devicePixelRatio = q->devicePixelRatioF(),
        .device = q,
        .isWindow = q->isWindow(),
    };
}

// Decides whether the look needs an extra focus mark, by comparing the context with one that
// differs only in lacking the focus. There is no cue when the focus did not come from the
// keyboard, when the button has none, or when showFocus is set.
PaintContext Corvantav1Private::withFocusCue(PaintContext c) const
{
    if (!keyboardFocus || !c.hasFocus || options().showFocus)
        return c;
    // The states must be resolved again, not just the flag cleared: a resting button with focus
    // resolves to Focus and without it to Normal, while a hovered one is Over both times.
    PaintContext unfocused = c;
    unfocused.hasFocus = false;
    StateInputs main = liveInputs(Part::Main), dropDown = liveInputs(Part::DropDown);
    main.focused = dropDown.focused = false;
    unfocused.state = resolveState(main);
    unfocused.dropDownState = resolveState(dropDown);
    Rare &r = rareParts();
    // Made the first time a button is painted with keyboard focus; buttons that never get it go
    // without.
    if (!r.focusCue)
        r.focusCue = std::make_unique<FocusCueMemo>();
    // The revision moves with each call of changed(), so an answer found for older settings can be
    // told from a current one.
    c.focusCue = r.focusCue->focusGoesUnseen(c, unfocused, settingsRevision);
    return c;
}

// Reports a change of the checked state once, however many of its callers notice it, by comparing
// with the state last reported.
void Corvantav1Private::tellCheckedChange()
{
    if (q->isChecked() == toldChecked)
        return;
    // Remembered in every mode, though only a toggle button reports, so that a later switch of
    // mode does not start from an old value.
    toldChecked = q->isChecked();
    // A toggle button read as a page tab is selected as it is checked.
    if (q->appearanceMode() == Corvantav1::Mode::Toggle)
        tellSelectedChange(q);
}

// True for autoExclusive buttons and for members of an exclusive QButtonGroup. Key and focus
// handling use it to decide whether the radio button behaviour of QAbstractButton applies.
bool Corvantav1Private::isExclusive() const
{
    return q->autoExclusive() || (q->group() && q->group()->exclusive());
}

// Called for every pointer move; returning early keeps moves within one part from scheduling
// repaints.
void Corvantav1Private::setHoveredPart(Part part)
{
    if (hovered == part)
        return;
    hovered = part;
    q->update();
}

// Only arms the drop-down part and shows it. Whether the press counts is decided in
// mouseReleaseEvent().
void Corvantav1Private::setDropDownPressed(bool pressed)
{
    if (dropDownPressed == pressed)
        return;
    dropDownPressed = pressed;
    q->update();
}

// The one way from mouse and keyboard to the menu. The signal goes out even when no menu is set,
// so a program can answer it with something of its own.
void Corvantav1Private::activateDropDown()
{
    // A slot connected to the signal may delete the button, after which no member may be touched.
    QPointer<Corvantav1> guard(q);
    hideTooltip();
    Q_EMIT q->dropDownClicked();
    // The menu is looked up after the signal, so a slot can set or fill it just before it opens.
    if (guard && menu())
        q->showMenu();
}

// Brings the widget mask and the exact shape in line with the current settings, size and caption.
// It has to run after a change to any of these; changed(), showEvent(), resizeEvent() and
// paintEvent() see to that.
void Corvantav1Private::updateMask()
{
    // Cleared before any return, so that each path counts as having brought the mask up to date.
    maskStale = false;
    if (options().style != Style::Shaped) {
        // Only a mask of the shape's is cleared: a window may mask a button it partly covers.
        if (rare) {
            if (!rare->shape.isEmpty()) {
                q->clearMask();
                rare->shape = QRegion();
            }
            // The caption belonged to the shape just given up.
            rare->maskedCaption = QString();
        }
        return;
    }
    Rare &r = rareParts();
    // paintEvent() compares this with the text to notice a caption that changed without passing
    // through setText().
    r.maskedCaption = q->text();
    // Mnemonics are left out, so pressing Alt does not alter the shape.
    r.shape = buttonShape(paintContext(liveInputs(Part::Main), liveInputs(Part::DropDown), false));
    // A shape that is empty or covers the whole rectangle needs no mask. It is stored as an empty
    // region, which inShape() reads as no limit.
    if (r.shape.isEmpty() || r.shape == QRegion(q->rect())) {
        r.shape = QRegion();
        q->clearMask();
        return;
    }
    // Qt paints a masked widget, and the parent under it, one rectangle of the mask at a time:
    // bands of eight rows keep that cheap; clicks still meet the exact shape (hitButton()).
    q->setMask(coarseMask(r.shape, 8));
}

// Every change to the settings ends here. Layout renews the size hint and the mask, ToolTip
// refreshes an existing tooltip, Look does nothing extra; all three repaint.
void Corvantav1Private::changed(Change change)
{
    // Counted before the early return below, so changes made while a record is applied move the
    // revision too.
    ++settingsRevision;
    // While create() applies a record, only the need for a layout is noted. A record that sets
    // caption, border width and picture asks for three layouts and gets one, at the end.
    if (applyingRecord) {
        pendingLayout = pendingLayout || change == Change::Layout;
        return;
    }
    switch (change) {
    case Change::Layout:
        // Tells the parent's layout that sizeHint() may now give another answer.
        q->updateGeometry();
        // A hidden button's shape waits for its show (and a pending resize) to be worked out.
        if (q->isVisible())
            updateMask();
        else
            maskStale = true;
        break;
    case Change::ToolTip:
        if (TooltipController *t = tooltip())
            t->settingsChanged();
        break;
    case Change::Look:
        break;
    }
    q->update();
}

// The layout is renewed before the signal, so a slot already sees the new size hint.
void Corvantav1Private::captionChanged()
{
    changed(Change::Layout);
    // While create() applies a record nothing can be connected to the button yet.
    if (!applyingRecord)
        Q_EMIT q->captionChanged(q->text());
}

// Whether setting the pixmap would change nothing. Two nulls are equal, a null and a picture are
// not, and otherwise the pixels are compared. An asset with several images never equals a single
// pixmap.
bool Corvantav1Private::isPicture(const PictureAsset &asset, const QPixmap &pixmap) const
{
    if (asset.isNull() || pixmap.isNull())
        return asset.isNull() && pixmap.isNull();
    return asset.images().size() == 1 && asset.images().first() == pixmap.toImage();
}

// A single image is returned as it is, whatever its size.
QPixmap Corvantav1Private::pixmapOf(const PictureAsset &asset) const
{
    if (asset.isNull())
        return {};
    if (asset.images().size() == 1)
        return QPixmap::fromImage(asset.images().first());
    // With several images the choice follows the button's shorter side: a button of 120 by 30 asks
    // for the image best suited to 30, so the answer can change when the button is resized.
    return QPixmap::fromImage(asset.bestImage(qMin(q->width(), q->height())));
}

Corvantav1::Corvantav1(QWidget *parent) : Corvantav1(parent, true) {}

// The flag is false only where create() is about to set a font from its record.
Corvantav1::Corvantav1(QWidget *parent, bool withDefaultFont)
    : QAbstractButton(parent), d(std::make_unique<Corvantav1Private>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Hover events follow the pointer across the parts; mouse tracking would add a change
    // event to every button made and a mouse move to every move over it.
    setAttribute(Qt::WA_Hover);
    // A layout may widen the button beyond its size hint but keeps its height.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Setting a font can lead to changeEvent(), which uses d; that works here because d is made
    // before the constructor's body runs.
    if (withDefaultFont)
        setFont(defaultFont());
    // This call and the next do their work for the first button and cost later ones little more
    // than a test.
    watchAltKey();
    installAccessibleFactory();
}

// Builds a button from a settings record, or returns null when applySettings() fails. Until the
// last line a unique_ptr owns it, so a half-configured button is deleted and does not stay behind
// in its parent.
Corvantav1 *Corvantav1::create(const ButtonSettings &settings, QWidget *parent, QString *error)
{
    // A record's font is set once, not after the default.
    const SettingValue *font = settings.find(u"font");
    // An entry named font whose value is not a font does not count: the button then gets the
    // default font first.
    const bool recordFont = font && kindOf(*font) == SettingKind::Font;
    std::unique_ptr<Corvantav1> button(new Corvantav1(parent, !recordFont));
    // From here on changed() just collects, and the caption, font and mode handlers hold back what
    // nobody could be listening for yet.
    button->d->applyingRecord = true;
    if (!applySettings(*button, settings, error))
        return nullptr;
    // Must be cleared before the call below, or changed() would only note the layout again and
    // return.
    button->d->applyingRecord = false;
    if (button->d->pendingLayout)
        button->d->changed(Corvantav1Private::Change::Layout);
    // Ownership passes to the parent, or to the caller if there is none.
    return button.release();
}

// Defined where Corvantav1Private is complete, as its unique_ptr requires.
Corvantav1::~Corvantav1() = default;

// An OLE colour with the high bit set names a system colour by the index in its low bits: index 15
// becomes 0x8000000F. Indexes out of range are clamped, so -3 gives colour 0.
QColor Corvantav1::systemColor(int index)
{
    return toQColor(0x80000000u | OleColor(qBound(0, index, systemColorCount - 1)));
}

// QAbstractButton::setText() is not virtual: a call through a base class pointer passes this
// method by, without its signal and layout. paintEvent() makes up for the shape.
void Corvantav1::setText(const QString &text)
{
    if (text == QAbstractButton::text())
        return;
    QAbstractButton::setText(text);
    d->captionChanged();
}

void Corvantav1::resetCaption()
{
    setText(QString());
}

void Corvantav1::resetFont()
{
    setFont(defaultFont());
}

// The mode is not stored but read from two flags, the drop-down setting and QAbstractButton's
// checkable. If both are set, drop-down wins.
Corvantav1::Mode Corvantav1::appearanceMode() const
{
    if (d->options().dropDown)
        return Mode::DropDown;
    return isCheckable() ? Mode::Toggle : Mode::Push;
}

void Corvantav1::setAppearanceMode(Mode mode)
{
    if (mode == appearanceMode())
        return;
    // Compared first because writableOptions() gives the button a settings block of its own; going
    // from push to toggle needs no write to the settings.
    if (d->options().dropDown != (mode == Mode::DropDown))
        d->writableOptions().dropDown = mode == Mode::DropDown;
    // Leaving toggle mode also unchecks the button.
    setCheckable(mode == Mode::Toggle);
    d->changed(Corvantav1Private::Change::Layout);
    // setCheckable() can uncheck without passing through checkStateSet(). If a checked toggle
    // button became a push button and then a toggle again, a stale true here would swallow the
    // report of its next check.
    d->toldChecked = isChecked();
    if (!d->applyingRecord) {
        QAccessible::State changed;
        // Both flags go into one event, as a switch between toggle and drop-down alters both.
        changed.checkable = changed.hasPopup = true;
        tellStateChange(this, changed);
    }
    Q_EMIT appearanceModeChanged(mode);
}

void Corvantav1::resetAppearanceMode()
{
    setAppearanceMode(Mode::Push);
}

int Corvantav1::extentX() const
{
    return d->options().extent.width();
}

void Corvantav1::setExtentX(int value)
{
    // Width and height are stored as one QSize, so a copy is changed and assigned whole, which
    // leaves the other side as it was.
    QSize extent = d->options().extent;
    // Zero and negative values become 1.
    extent.setWidth(qBound(1, value, 1'000'000));
    // A setter sends its signal only when assign() reports a change, and sends the value read
    // back, so a clamped value is announced as clamped. The extent counts as Look since
    // buttonSizeHint() does not read it.
    if (d->assign(&ButtonOptions::extent, extent, Change::Look))
        Q_EMIT extentXChanged(extentX());
}

void Corvantav1::resetExtentX()
{
    // Resets take the value from a fresh ButtonOptions, which keeps each default in one place.
    setExtentX(ButtonOptions().extent.width());
}

int Corvantav1::extentY() const
{
    return d->options().extent.height();
}

void Corvantav1::setExtentY(int value)
{
    QSize extent = d->options().extent;
    extent.setHeight(qBound(1, value, 1'000'000));
    if (d->assign(&ButtonOptions::extent, extent, Change::Look))
        Q_EMIT extentYChanged(extentY());
}

void Corvantav1::resetExtentY()
{
    setExtentY(ButtonOptions().extent.height());
}

QColor Corvantav1::transparentColor() const
{
    return toQColor(d->options().transparentColor);
}

void Corvantav1::setTransparentColor(const QColor &value)
{
    // The second argument to toOleColor() is the fallback for a colour that is not valid. This
    // setting always holds a colour, unlike the optional ones further down.
    if (d->assign(&ButtonOptions::transparentColor,
                  toOleColor(value, ButtonOptions().transparentColor), Change::Look))
        Q_EMIT transparentColorChanged(transparentColor());
}

void Corvantav1::resetTransparentColor()
{
    // The invalid QColor makes the setter fall back to the default.
    setTransparentColor(QColor());
}

Corvantav1::Appearance Corvantav1::appearance() const
{
    return d->options().style;
}

void Corvantav1::setAppearance(Appearance value)
{
    // Layout, because frame inset, size hint and mask all depend on the style.
    if (d->assign(&ButtonOptions::style, value, Change::Layout))
        Q_EMIT appearanceChanged(appearance());
}

void Corvantav1::resetAppearance()
{
    setAppearance(ButtonOptions().style);
}

Corvantav1::Theme Corvantav1::appearanceThemes() const
{
    return d->options().theme;
}

void Corvantav1::setAppearanceThemes(Theme value)
{
    if (d->assign(&ButtonOptions::theme, value, Change::Look))
        Q_EMIT appearanceThemesChanged(appearanceThemes());
}

void Corvantav1::resetAppearanceThemes()
{
    setAppearanceThemes(ButtonOptions().theme);
}

QColor Corvantav1::backColor() const
{
    return toQColor(d->options().backColors.normal);
}

void Corvantav1::setBackColor(const QColor &value)
{
    // The two member pointers lead to the group of colours and then to the state within it, so the
    // other states keep their colours.
    if (d->assign(&ButtonOptions::backColors, &StateColors::normal, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT backColorChanged(backColor());
}

void Corvantav1::resetBackColor()
{
    // An invalid QColor empties the optional, which hands the choice back to the style. The other
    // optional colours are reset in the same way.
    setBackColor(QColor());
}

QColor Corvantav1::backColorOver() const
{
    return toQColor(d->options().backColors.over);
}

void Corvantav1::setBackColorOver(const QColor &value)
{
    if (d->assign(&ButtonOptions::backColors, &StateColors::over, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT backColorOverChanged(backColorOver());
}

void Corvantav1::resetBackColorOver()
{
    setBackColorOver(QColor());
}

QColor Corvantav1::backColorDown() const
{
    return toQColor(d->options().backColors.down);
}

void Corvantav1::setBackColorDown(const QColor &value)
{
    if (d->assign(&ButtonOptions::backColors, &StateColors::down, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT backColorDownChanged(backColorDown());
}

void Corvantav1::resetBackColorDown()
{
    setBackColorDown(QColor());
}

QColor Corvantav1::backColorFocus() const
{
    return toQColor(d->options().backColors.focus);
}

void Corvantav1::setBackColorFocus(const QColor &value)
{
    if (d->assign(&ButtonOptions::backColors, &StateColors::focus, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT backColorFocusChanged(backColorFocus());
}

void Corvantav1::resetBackColorFocus()
{
    setBackColorFocus(QColor());
}

QColor Corvantav1::backColorDisabled() const
{
    return toQColor(d->options().backColors.disabled);
}

void Corvantav1::setBackColorDisabled(const QColor &value)
{
    if (d->assign(&ButtonOptions::backColors, &StateColors::disabled, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT backColorDisabledChanged(backColorDisabled());
}

void Corvantav1::resetBackColorDisabled()
{
    setBackColorDisabled(QColor());
}

QColor Corvantav1::foreColor() const
{
    return toQColor(d->options().foreColors.normal);
}

void Corvantav1::setForeColor(const QColor &value)
{
    if (d->assign(&ButtonOptions::foreColors, &StateColors::normal, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT foreColorChanged(foreColor());
}

void Corvantav1::resetForeColor()
{
    setForeColor(QColor());
}

QColor Corvantav1::foreColorOver() const
{
    return toQColor(d->options().foreColors.over);
}

void Corvantav1::setForeColorOver(const QColor &value)
{
    if (d->assign(&ButtonOptions::foreColors, &StateColors::over, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT foreColorOverChanged(foreColorOver());
}

void Corvantav1::resetForeColorOver()
{
    setForeColorOver(QColor());
}

QColor Corvantav1::foreColorDown() const
{
    return toQColor(d->options().foreColors.down);
}

void Corvantav1::setForeColorDown(const QColor &value)
{
    if (d->assign(&ButtonOptions::foreColors, &StateColors::down, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT foreColorDownChanged(foreColorDown());
}

void Corvantav1::resetForeColorDown()
{
    setForeColorDown(QColor());
}

QColor Corvantav1::foreColorFocus() const
{
    return toQColor(d->options().foreColors.focus);
}

void Corvantav1::setForeColorFocus(const QColor &value)
{
    if (d->assign(&ButtonOptions::foreColors, &StateColors::focus, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT foreColorFocusChanged(foreColorFocus());
}

void Corvantav1::resetForeColorFocus()
{
    setForeColorFocus(QColor());
}

QColor Corvantav1::foreColorDisabled() const
{
    return toQColor(d->options().foreColors.disabled);
}

void Corvantav1::setForeColorDisabled(const QColor &value)
{
    if (d->assign(&ButtonOptions::foreColors, &StateColors::disabled, toOptionalOleColor(value),
                  Change::Look))
        Q_EMIT foreColorDisabledChanged(foreColorDisabled());
}

void Corvantav1::resetForeColorDisabled()
{
    setForeColorDisabled(QColor());
}

QColor Corvantav1::borderColor() const
{
    return toQColor(d->options().borderColor);
}

void Corvantav1::setBorderColor(const QColor &value)
{
    if (d->assign(&ButtonOptions::borderColor, toOptionalOleColor(value), Change::Look))
        Q_EMIT borderColorChanged(borderColor());
}

void Corvantav1::resetBorderColor()
{
    setBorderColor(QColor());
}

int Corvantav1::borderWidth() const
{
    return d->options().borderWidth;
}

void Corvantav1::setBorderWidth(int value)
{
    // Clamped to 0 to 8. The size hint grows on each side only by what exceeds
    // Metrics::frameWidth, so a thinner border does not shrink the button.
    if (d->assign(&ButtonOptions::borderWidth, qBound(0, value, 8), Change::Layout))
        Q_EMIT borderWidthChanged(borderWidth());
}

void Corvantav1::resetBorderWidth()
{
    setBorderWidth(ButtonOptions().borderWidth);
}

Corvantav1::States Corvantav1::borderDrawEvent() const
{
    return toStates(d->options().borderStates);
}

void Corvantav1::setBorderDrawEvent(States value)
{
    // Which states the border belongs to does not enter the size hint, so a repaint is enough.
    if (d->assign(&ButtonOptions::borderStates, toStateSet(value), Change::Look))
        Q_EMIT borderDrawEventChanged(borderDrawEvent());
}

void Corvantav1::resetBorderDrawEvent()
{
    // Converted to the public flags because the setter takes those and converts them back.
    setBorderDrawEvent(toStates(ButtonOptions().borderStates));
}

QColor Corvantav1::maskColor() const
{
    return toQColor(d->options().maskColor);
}

void Corvantav1::setMaskColor(const QColor &value)
{
    // Unlike the other colours this one asks for Layout, which makes updateMask() work the shape
    // out again.
    if (d->assign(&ButtonOptions::maskColor, toOleColor(value, ButtonOptions().maskColor),
                  Change::Layout))
        Q_EMIT maskColorChanged(maskColor());
}

void Corvantav1::resetMaskColor()
{
    setMaskColor(QColor());
}

Corvantav1::Placement Corvantav1::captionPosition() const
{
    return d->options().captionPosition;
}

void Corvantav1::setCaptionPosition(Placement value)
{
    // The size hint does not read the caption's position, but Layout also renews the mask of a
    // shaped button, whose content has moved.
    if (d->assign(&ButtonOptions::captionPosition, value, Change::Layout))
        Q_EMIT captionPositionChanged(captionPosition());
}

void Corvantav1::resetCaptionPosition()
{
    setCaptionPosition(ButtonOptions().captionPosition);
}

Corvantav1::Placement Corvantav1::captionAlignment() const
{
    return d->options().captionAlignment;
}

void Corvantav1::setCaptionAlignment(Placement value)
{
    if (d->assign(&ButtonOptions::captionAlignment, value, Change::Layout))
        Q_EMIT captionAlignmentChanged(captionAlignment());
}

void Corvantav1::resetCaptionAlignment()
{
    setCaptionAlignment(ButtonOptions().captionAlignment);
}

Corvantav1::CaptionEffect Corvantav1::captionEffect() const
{
    return d->options().captionEffect;
}

void Corvantav1::setCaptionEffect(CaptionEffect value)
{
    // Any effect other than None adds Metrics::effectOffset to both sides of the size hint.
    if (d->assign(&ButtonOptions::captionEffect, value, Change::Layout))
        Q_EMIT captionEffectChanged(captionEffect());
}

void Corvantav1::resetCaptionEffect()
{
    setCaptionEffect(ButtonOptions().captionEffect);
}

Corvantav1::States Corvantav1::captionEffectEvent() const
{
    return toStates(d->options().captionEffectStates);
}

void Corvantav1::setCaptionEffectEvent(States value)
{
    // Look is enough: the size hint keeps room for an effect whichever states draw it, so the
    // button does not change size between states.
    if (d->assign(&ButtonOptions::captionEffectStates, toStateSet(value), Change::Look))
        Q_EMIT captionEffectEventChanged(captionEffectEvent());
}

void Corvantav1::resetCaptionEffectEvent()
{
    setCaptionEffectEvent(toStates(ButtonOptions().captionEffectStates));
}

QPixmap Corvantav1::picture() const
{
    // Gives one image at most; pictureAsset() returns the asset with all its images.
    return d->pixmapOf(d->options().pictures.normal);
}

void Corvantav1::setPicture(const QPixmap &picture)
{
    // Compared by pixels before converting: assets are compared by identity, so a new asset made
    // from an equal pixmap would count as a change and send the signal.
    if (!d->isPicture(d->options().pictures.normal, picture))
        setPicture(toPictureAsset(picture));
}

void Corvantav1::setPicture(const PictureAsset &picture)
{
    // Layout, since the normal picture is the one buttonSizeHint() measures.
    if (d->assignPicture(&ButtonOptions::pictures, &StatePictures::normal, picture, Change::Layout))
        Q_EMIT pictureChanged();
}

void Corvantav1::resetPicture()
{
    setPicture(PictureAsset());
}

QPixmap Corvantav1::pictureOver() const
{
    return d->pixmapOf(d->options().pictures.over);
}

void Corvantav1::setPictureOver(const QPixmap &picture)
{
    if (!d->isPicture(d->options().pictures.over, picture))
        setPictureOver(toPictureAsset(picture));
}

void Corvantav1::setPictureOver(const PictureAsset &picture)
{
    // The size hint ignores the pictures of the other states. They still ask for Layout, because
    // that renews the mask as well.
    if (d->assignPicture(&ButtonOptions::pictures, &StatePictures::over, picture, Change::Layout))
        Q_EMIT pictureOverChanged();
}

void Corvantav1::resetPictureOver()
{
    setPictureOver(PictureAsset());
}

QPixmap Corvantav1::pictureDown() const
{
    return d->pixmapOf(d->options().pictures.down);
}

void Corvantav1::setPictureDown(const QPixmap &picture)
{
    if (!d->isPicture(d->options().pictures.down, picture))
        setPictureDown(toPictureAsset(picture));
}

void Corvantav1::setPictureDown(const PictureAsset &picture)
{
    if (d->assignPicture(&ButtonOptions::pictures, &StatePictures::down, picture, Change::Layout))
        Q_EMIT pictureDownChanged();
}

void Corvantav1::resetPictureDown()
{
    setPictureDown(PictureAsset());
}

QPixmap Corvantav1::pictureFocus() const
{
    return d->pixmapOf(d->options().pictures.focus);
}

void Corvantav1::setPictureFocus(const QPixmap &picture)
{
    if (!d->isPicture(d->options().pictures.focus, picture))
        setPictureFocus(toPictureAsset(picture));
}

void Corvantav1::setPictureFocus(const PictureAsset &picture)
{
    if (d->assignPicture(&ButtonOptions::pictures, &StatePictures::focus, picture, Change::Layout))
        Q_EMIT pictureFocusChanged();
}

void Corvantav1::resetPictureFocus()
{
    setPictureFocus(PictureAsset());
}

QPixmap Corvantav1::pictureDisabled() const
{
    return d->pixmapOf(d->options().pictures.disabled);
}

void Corvantav1::setPictureDisabled(const QPixmap &picture)
{
    if (!d->isPicture(d->options().pictures.disabled, picture))
        setPictureDisabled(toPictureAsset(picture));
}

void Corvantav1::setPictureDisabled(const PictureAsset &picture)
{
    if (d->assignPicture(&ButtonOptions::pictures, &StatePictures::disabled, picture,
                         Change::Layout))
        Q_EMIT pictureDisabledChanged();
}

void Corvantav1::resetPictureDisabled()
{
    setPictureDisabled(PictureAsset());
}

QPixmap Corvantav1::dropDownPicture() const
{
    return d->pixmapOf(d->options().dropDownPicture);
}

void Corvantav1::setDropDownPicture(const QPixmap &picture)
{
    if (!d->isPicture(d->options().dropDownPicture, picture))
        setDropDownPicture(toPictureAsset(picture));
}

void Corvantav1::setDropDownPicture(const PictureAsset &picture)
{
    // The picture is drawn in a part whose width is a setting of its own, so it changes neither
    // size nor shape.
    if (d->assignPicture(&ButtonOptions::dropDownPicture, picture, Change::Look))
        Q_EMIT dropDownPictureChanged();
}

void Corvantav1::resetDropDownPicture()
{
    setDropDownPicture(PictureAsset());
}

int Corvantav1::dropDownWidth() const
{
    return d->options().dropDownWidth;
}

void Corvantav1::setDropDownWidth(int value)
{
    // This is the width asked for. On a 60 px wide button a value of 40 is stored and reported as
    // 40, while dropDownWidthFor() shows the part at 30.
    if (d->assign(&ButtonOptions::dropDownWidth, qBound(6, value, 64), Change::Layout))
        Q_EMIT dropDownWidthChanged(dropDownWidth());
}

void Corvantav1::resetDropDownWidth()
{
    setDropDownWidth(ButtonOptions().dropDownWidth);
}

Corvantav1::Placement Corvantav1::pictureAlignment() const
{
    return d->options().pictureAlignment;
}

void Corvantav1::setPictureAlignment(Placement value)
{
    // The alignment changes the sum in buttonSizeHint(): in the middle column picture and caption
    // are stacked and their heights add up, elsewhere they stand side by side and their widths do.
    if (d->assign(&ButtonOptions::pictureAlignment, value, Change::Layout))
        Q_EMIT pictureAlignmentChanged(pictureAlignment());
}

void Corvantav1::resetPictureAlignment()
{
    setPictureAlignment(ButtonOptions().pictureAlignment);
}

int Corvantav1::pictureOffsetX() const
{
    return d->options().pictureOffsetX;
}

void Corvantav1::setPictureOffsetX(int value)
{
    // An offset of 100 is stored as 64. It moves the picture without entering the size hint;
    // Layout is there for the mask.
    if (d->assign(&ButtonOptions::pictureOffsetX, qBound(-64, value, 64), Change::Layout))
        Q_EMIT pictureOffsetXChanged(pictureOffsetX());
}

void Corvantav1::resetPictureOffsetX()
{
    setPictureOffsetX(ButtonOptions().pictureOffsetX);
}

int Corvantav1::pictureOffsetY() const
{
    return d->options().pictureOffsetY;
}

void Corvantav1::setPictureOffsetY(int value)
{
    if (d->assign(&ButtonOptions::pictureOffsetY, qBound(-64, value, 64), Change::Layout))
        Q_EMIT pictureOffsetYChanged(pictureOffsetY());
}

void Corvantav1::resetPictureOffsetY()
{
    setPictureOffsetY(ButtonOptions().pictureOffsetY);
}

Corvantav1::PictureEffect Corvantav1::pictureOverEffect() const
{
    return d->options().pictures.overEffect;
}

void Corvantav1::setPictureOverEffect(PictureEffect value)
{
    if (d->assign(&ButtonOptions::pictures, &StatePictures::overEffect, value, Change::Look))
        Q_EMIT pictureOverEffectChanged(pictureOverEffect());
}

void Corvantav1::resetPictureOverEffect()
{
    setPictureOverEffect(ButtonOptions().pictures.overEffect);
}

Corvantav1::PictureEffect Corvantav1::pictureDownEffect() const
{
    return d->options().pictures.downEffect;
}

void Corvantav1::setPictureDownEffect(PictureEffect value)
{
    if (d->assign(&ButtonOptions::pictures, &StatePictures::downEffect, value, Change::Look))
        Q_EMIT pictureDownEffectChanged(pictureDownEffect());
}

void Corvantav1::resetPictureDownEffect()
{
    setPictureDownEffect(ButtonOptions().pictures.downEffect);
}

Corvantav1::PictureEffect Corvantav1::pictureFocusEffect() const
{
    return d->options().pictures.focusEffect;
}

void Corvantav1::setPictureFocusEffect(PictureEffect value)
{
    if (d->assign(&ButtonOptions::pictures, &StatePictures::focusEffect, value, Change::Look))
        Q_EMIT pictureFocusEffectChanged(pictureFocusEffect());
}

void Corvantav1::resetPictureFocusEffect()
{
    setPictureFocusEffect(ButtonOptions().pictures.focusEffect);
}

Corvantav1::PictureEffect Corvantav1::pictureDisabledEffect() const
{
    return d->options().pictures.disabledEffect;
}

void Corvantav1::setPictureDisabledEffect(PictureEffect value)
{
    if (d->assign(&ButtonOptions::pictures, &StatePictures::disabledEffect, value, Change::Look))
        Q_EMIT pictureDisabledEffectChanged(pictureDisabledEffect());
}

void Corvantav1::resetPictureDisabledEffect()
{
    // The default for the disabled state is Grey, not None as for the other states, so a reset
    // does not turn the effect off.
    setPictureDisabledEffect(ButtonOptions().pictures.disabledEffect);
}

Corvantav1::DepthMode Corvantav1::depthMode() const
{
    return d->options().depthMode;
}

void Corvantav1::setDepthMode(DepthMode value)
{
    // Any mode but CaptionAndPicture adds Metrics::effectOffset to the size hint.
    if (d->assign(&ButtonOptions::depthMode, value, Change::Layout))
        Q_EMIT depthModeChanged(depthMode());
}

void Corvantav1::resetDepthMode()
{
    setDepthMode(ButtonOptions().depthMode);
}

Corvantav1::States Corvantav1::depthEvent() const
{
    return toStates(d->options().depthStates);
}

void Corvantav1::setDepthEvent(States value)
{
    if (d->assign(&ButtonOptions::depthStates, toStateSet(value), Change::Look))
        Q_EMIT depthEventChanged(depthEvent());
}

void Corvantav1::resetDepthEvent()
{
    // The default is Down alone, where the border and the caption effect default to all states.
    setDepthEvent(toStates(ButtonOptions().depthStates));
}

bool Corvantav1::showFocus() const
{
    return d->options().showFocus;
}

void Corvantav1::setShowFocus(bool value)
{
    // While this is set, withFocusCue() adds no cue of its own.
    if (d->assign(&ButtonOptions::showFocus, value, Change::Look))
        Q_EMIT showFocusChanged(showFocus());
}

void Corvantav1::resetShowFocus()
{
    setShowFocus(ButtonOptions().showFocus);
}

Corvantav1::ToolTipStyle Corvantav1::toolTipStyle() const
{
    return d->options().tooltipStyle;
}

void Corvantav1::setToolTipStyle(ToolTipStyle value)
{
    // Tooltip settings reach a controller that already exists through changed(). Without one there
    // is nothing to refresh.
    if (d->assign(&ButtonOptions::tooltipStyle, value, Change::ToolTip))
        Q_EMIT toolTipStyleChanged(toolTipStyle());
}

void Corvantav1::resetToolTipStyle()
{
    setToolTipStyle(ButtonOptions().tooltipStyle);
}

QString Corvantav1::toolTipTitle() const
{
    return d->options().tooltipTitle;
}

void Corvantav1::setToolTipTitle(const QString &value)
{
    if (d->assign(&ButtonOptions::tooltipTitle, value, Change::ToolTip))
        Q_EMIT toolTipTitleChanged(toolTipTitle());
}

void Corvantav1::resetToolTipTitle()
{
    setToolTipTitle(ButtonOptions().tooltipTitle);
}

Corvantav1::ToolTipIcon Corvantav1::toolTipIcon() const
{
    return d->options().tooltipIcon;
}

void Corvantav1::setToolTipIcon(ToolTipIcon value)
{
    if (d->assign(&ButtonOptions::tooltipIcon, value, Change::ToolTip))
        Q_EMIT toolTipIconChanged(toolTipIcon());
}

void Corvantav1::resetToolTipIcon()
{
    setToolTipIcon(ButtonOptions().tooltipIcon);
}

QColor Corvantav1::toolTipBackColor() const
{
    return toQColor(d->options().tooltipBackColor);
}

void Corvantav1::setToolTipBackColor(const QColor &value)
{
    if (d->assign(&ButtonOptions::tooltipBackColor, toOptionalOleColor(value), Change::ToolTip))
        Q_EMIT toolTipBackColorChanged(toolTipBackColor());
}

void Corvantav1::resetToolTipBackColor()
{
    setToolTipBackColor(QColor());
}

QColor Corvantav1::toolTipForeColor() const
{
    return toQColor(d->options().tooltipForeColor);
}

void Corvantav1::setToolTipForeColor(const QColor &value)
{
    if (d->assign(&ButtonOptions::tooltipForeColor, toOptionalOleColor(value), Change::ToolTip))
        Q_EMIT toolTipForeColorChanged(toolTipForeColor());
}

void Corvantav1::resetToolTipForeColor()
{
    setToolTipForeColor(QColor());
}

// Returns the asset itself, with all its images, where the pixmap getters pick one to suit the
// button's size.
PictureAsset Corvantav1::pictureAsset(PictureSlot slot) const
{
    const StatePictures &p = d->options().pictures;
    switch (slot) {
    case PictureSlot::Normal:
        return p.normal;
    case PictureSlot::Over:
        return p.over;
    case PictureSlot::Down:
        return p.down;
    case PictureSlot::Focus:
        return p.focus;
    case PictureSlot::Disabled:
        return p.disabled;
    case PictureSlot::DropDown:
        return d->options().dropDownPicture;
    }
    // Reached only for a value outside the enum. There is no default case, so a compiler can warn
    // when a new slot is not handled.
    return {};
}

QMenu *Corvantav1::menu() const
{
    return d->menu();
}

// The menu is given no parent here, so deleting it remains the task of whoever made it.
void Corvantav1::setMenu(QMenu *menu)
{
    // This also lets setMenu(nullptr) on a button without a menu return before rareParts()
    // allocates anything.
    if (d->menu() == menu)
        return;
    d->rareParts().menu = menu;
    Q_EMIT menuChanged(menu);
}

// Opens the menu and returns when it has closed, so the caller is held up that long. Nothing
// happens without a menu, outside drop-down mode, or while the menu is already open.
void Corvantav1::showMenu()
{
    if (!d->menu() || d->options().dropDown == false || d->menuOpen)
        return;
    // Slots that run while the menu is open may delete the button or the menu; both are held by
    // guarded pointers.
    QPointer<Corvantav1> guard(this);
    QPointer<QMenu> menu = d->menu();
    // Under the button, or above it where the screen ends below.
    const QSize size = menu->sizeHint();
    // QRect::bottom() is the last row inside the button, so one more is added: with a height of 25
    // it is 24, and the menu starts at 25.
    QPoint at = mapToGlobal(rect().bottomLeft() + QPoint(0, 1));
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // If the button's top is at 1000, its height 25, the menu 100 tall and the area's bottom
        // 1039, the menu would reach 1125. It is moved to 900 and ends at the button's top edge.
        if (at.y() + size.height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        // Keeps the menu within the screen sideways. The qMax() holds the upper bound at or above
        // the lower one when the menu is wider than the screen; it then starts at the left edge.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - size.width())));
    }
    // Set before exec(): it draws the part as pressed and turns away a second showMenu() from the
    // menu's event loop.
    d->menuOpen = true;
    // The open menu now holds the part down, and the release of the mouse may never reach this
    // button.
    d->dropDownPressed = false;
    update();
    menu->exec(at);
    if (!guard)
        return;
    d->menuOpen = false;
    // The pointer may have moved anywhere while the menu had the mouse, so the hover is worked out
    // from where it is now.
    d->setHoveredPart(d->partAt(mapFromGlobal(QCursor::pos())));
    // Needed even if the hovered part is unchanged, since the drop-down part is no longer pressed.
    update();
}

bool Corvantav1::isHovered() const
{
    return d->hovered != Corvantav1Private::Part::None;
}

// Uses the same inputs as the painting, so the answer matches what is seen.
bool Corvantav1::isDropDownDown() const
{
    return d->liveInputs(Corvantav1Private::Part::DropDown).pressed;
}

QRect Corvantav1::dropDownRect() const
{
    // The null rectangle is how other methods recognise a button without a drop-down part.
    if (!d->options().dropDown)
        return {};
    const int w = dropDownWidthFor(d->options(), width());
    // The part takes the full height at the right edge, and does so in either layout direction.
    return QRect(width() - w, 0, w, height());
}

QSize Corvantav1::sizeHint() const
{
    return buttonSizeHint(d->options(), text(), font(), false);
}

QSize Corvantav1::minimumSizeHint() const
{
    return buttonSizeHint(d->options(), text(), font(), true);
}

int Corvantav1::metric(PaintDeviceMetric metric) const
{
    // QWidget asks a window not yet shown for the screen under its centre, at every query:
    // setting the font asks for the dots per inch once more. With one screen, the widget's
    // screen is that screen wherever the window is.
    if (metric == PdmDpiX || metric == PdmDpiY) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        // With several screens the answer depends on where the widget is, so the question goes to
        // the base class.
        if (screens.size() == 1) {
            // Qt gives the logical resolution as a real number, while a metric is an integer.
            return qRound(metric == PdmDpiX ? screens.first()->logicalDotsPerInchX()
                                            : screens.first()->logicalDotsPerInchY());
        }
    }
    return QAbstractButton::metric(metric);
}

void Corvantav1::checkStateSet()
{
    // setChecked() arrives here and a click in nextCheckState(). Both report, and toldChecked lets
    // each change through once.
    QAbstractButton::checkStateSet();
    d->tellCheckedChange();
}

void Corvantav1::nextCheckState()
{
    QAbstractButton::nextCheckState();
    d->tellCheckedChange();
}

bool Corvantav1::hitButton(const QPoint &pos) const
{
    // QAbstractButton asks this to decide on presses and clicks. The drop-down part and the
    // corners outside a shape therefore never press or click the main part.
    return d->partAt(pos) == Corvantav1Private::Part::Main;
}

bool Corvantav1::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(e);
        // Over a corner outside the shape the pointer is not on the button, though Qt sends the
        // event for the whole rectangle.
        if (d->partAt(help->pos()) == Corvantav1Private::Part::None)
            d->hideTooltip();
        else
            d->tooltipController().show(help->globalPos());
        // Handled here, so QWidget does not show its own tooltip as well.
        return true;
    }
    case QEvent::HoverMove:
        // A disabled button's hover stays as it was, as QAbstractButton swallows the move.
        if (isEnabled())
            d->setHoveredPart(d->partAt(static_cast<QHoverEvent *>(e)->position().toPoint()));
        break;
    case QEvent::ToolTipChange:
        // The accessible description falls back to the text; one the program set stays.
        if (TooltipController *t = d->tooltip())
            t->textChanged();
        Q_EMIT toolTipTextChanged(toolTip());
        tellDescriptionChange(this);
        break;
    case QEvent::Paint:
        // The pressed look has no signal of its own, but every change of it repaints.
        if (isDown() != d->toldDown) {
            // Stored before telling, so a repaint caused by a listener does not report the same
            // change again.
            d->toldDown = isDown();
            tellPressedChange(this);
        }
        // QAbstractButton::setCheckable() unchecks without a word.
        d->toldChecked = isChecked();
        // Catches up silently, so that the next real change is compared with the present state.
        break;
    default:
        break;
    }
    // The cases above only add to the usual handling; from here the event goes on to the handlers
    // such as paintEvent().
    return QAbstractButton::event(e);
}

void Corvantav1::paintEvent(QPaintEvent *)
{
    // A caption set through QAbstractButton::setText has not moved the shape yet, nor has a
    // change while hidden where the button is rendered before it is shown.
    if (d->options().style == Style::Shaped &&
        (d->maskStale || !d->rare || d->rare->maskedCaption != text()))
        d->updateMask();
    // Made after the mask is settled, so painting starts with the shape that belongs to the
    // current caption.
    QPainter painter(this);
    paintButton(painter, d->withFocusCue(d->paintContext(
                             d->liveInputs(Corvantav1Private::Part::Main),
                             d->liveInputs(Corvantav1Private::Part::DropDown),
                             QGuiApplication::keyboardModifiers() & Qt::AltModifier)));
}

void Corvantav1::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        d->hideTooltip();
    // This holds for any mouse button, so the cue also goes when the button already had the focus.
    d->keyboardFocus = false; // a click shows no focus cue
    const auto part = d->partAt(e->position().toPoint());
    // With a menu set, the press itself opens it. Without one the part is only armed, and
    // dropDownClicked waits for the release.
    if (e->button() == Qt::LeftButton && part == Corvantav1Private::Part::DropDown) {
        // A press can come without a hover move before it, and liveInputs() shows the part pressed
        // only while it is hovered.
        d->hovered = part;
        if (d->menu()) {
            // The button may be gone when this returns, so nothing after it touches a member.
            d->activateDropDown();
        } else {
            d->setDropDownPressed(true);
        }
        // The base class does not get the press, so the main part does not go down.
        return;
    }
    if (part != Corvantav1Private::Part::None)
        d->hovered = part;
    const DeferredRepaint deferred(this);
    QAbstractButton::mousePressEvent(e);
}

void Corvantav1::mouseMoveEvent(QMouseEvent *e)
{
    // Moves with a mouse button held; the others come as hover moves.
    d->setHoveredPart(d->partAt(e->position().toPoint()));
    QAbstractButton::mouseMoveEvent(e);
}

void Corvantav1::mouseReleaseEvent(QMouseEvent *e)
{
    // The flag tells that the press began on the drop-down part, so its release is kept from the
    // base class too.
    if (e->button() == Qt::LeftButton && d->dropDownPressed) {
        // Cleared first, as the slots and the menu reached below can run for long or delete the
        // button.
        d->setDropDownPressed(false);
        // Sliding off before letting go cancels the press, as on the main part.
        if (d->partAt(e->position().toPoint()) == Corvantav1Private::Part::DropDown)
            d->activateDropDown();
        return;
    }
    const DeferredRepaint deferred(this);
    QAbstractButton::mouseReleaseEvent(e);
}

void Corvantav1::keyPressEvent(QKeyEvent *e)
{
    // Tested before everything else: Alt+Down is an arrow key too and would otherwise go to the
    // parent or the group.
    if (d->options().dropDown && isDropDownKey(e)) {
        d->activateDropDown();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding Return clicks once; the repeats are swallowed here and do not reach the parent.
        if (!e->isAutoRepeat()) {
            const DeferredRepaint deferred(this);
            click();
        }
        return;
    case Qt::Key_Escape:
        // Escape first closes a visible tooltip, and a second one goes on to the dialog. While the
        // button is held down the key is left to QAbstractButton, which uses it to cancel the
        // press.
        if (!isDown() && d->tooltipShown()) {
            d->hideTooltip();
            return;
        }
        break;
    case Qt::Key_Alt:
        update();
        break;
    default:
        break;
    }
    // Arrow keys move the focus within an exclusive group only; elsewhere they are the
    // parent's, as they always were.
    if (isArrowKey(e->key()) && !d->isExclusive()) {
        // QWidget ignores the key, which passes it up to the parent.
        QWidget::keyPressEvent(e);
        return;
    }
    const DeferredRepaint deferred(this);
    QAbstractButton::keyPressEvent(e);
}

void Corvantav1::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Alt)
        update();
    const DeferredRepaint deferred(this);
    QAbstractButton::keyReleaseEvent(e);
}

void Corvantav1::enterEvent(QEnterEvent *e)
{
    // The pointer can enter over a corner outside the shape, in which case no part is hovered.
    d->setHoveredPart(d->partAt(e->position().toPoint()));
    QAbstractButton::enterEvent(e);
}

void Corvantav1::leaveEvent(QEvent *e)
{
    d->setHoveredPart(Corvantav1Private::Part::None);
    d->hideTooltip();
    QAbstractButton::leaveEvent(e);
}

void Corvantav1::focusInEvent(QFocusEvent *e)
{
    update();
    // When the window is activated again the flag keeps its old value, so a button reached by Tab
    // shows its cue again. A click or setFocus() without a keyboard reason clears it.
    if (e->reason() != Qt::ActiveWindowFocusReason)
        d->keyboardFocus = e->reason() == Qt::TabFocusReason ||
                           e->reason() == Qt::BacktabFocusReason ||
                           e->reason() == Qt::ShortcutFocusReason;
    // A mnemonic brings the cue but not the tooltip.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        d->tooltipController().showForKeyboardFocus();
    // QAbstractButton takes Tab away from a group's unchecked members, as for radio buttons;
    // only an exclusive group is one.
    if (d->isExclusive())
        QAbstractButton::focusInEvent(e);
    else
        QWidget::focusInEvent(e);
}

void Corvantav1::focusOutEvent(QFocusEvent *e)
{
    // keyboardFocus is left as it is, for the window's return. It does no harm meanwhile, as
    // withFocusCue() also asks for the focus.
    d->hideTooltip();
    update();
    QAbstractButton::focusOutEvent(e);
}

void Corvantav1::changeEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            // A button disabled in the middle of a press must not open its drop-down when the
            // mouse is released.
            d->dropDownPressed = false;
            d->hideTooltip();
        }
        update();
        break;
    case QEvent::FontChange:
        // The font sets the size of the caption, and with it the size hint and a shaped button's
        // mask.
        d->changed(Corvantav1Private::Change::Layout);
        if (!d->applyingRecord)
            Q_EMIT fontChanged(font());
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(e);
}

void Corvantav1::showEvent(QShowEvent *e)
{
    // Makes up for a change that came while the button was hidden, before it is first painted.
    if (d->maskStale)
        d->updateMask();
    QAbstractButton::showEvent(e);
}

void Corvantav1::resizeEvent(QResizeEvent *e)
{
    // The shape is in widget coordinates, so every new size needs a new one. This clears maskStale
    // as well, which spares showEvent() the same work.
    d->updateMask();
    QAbstractButton::resizeEvent(e);
}

} // namespace corvanta
