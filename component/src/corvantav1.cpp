#include "corvantav1_p.h"

#include "accessibility/accessiblebutton.h"
#include "paint/shapemask.h"
#include "tooltip/tooltipcontroller.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>

namespace corvanta {

namespace {
// Drop-down part: never wider than half the button, so the main part stays clickable.
int dropDownWidthFor(const ButtonOptions &o, int buttonWidth)
{
    return qBound(0, o.dropDownWidth, buttonWidth / 2);
}

// Alt shows the mnemonic of every button in the window, but only the focused widget gets the
// key: one application-wide filter repaints the window's other buttons.
class AltKeyWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(e)->key() == Qt::Key_Alt && watched->isWidgetType() &&
            watched == QApplication::focusWidget()) {
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            const auto buttons = window->findChildren<Corvantav1 *>();
            for (Corvantav1 *button : buttons)
                button->update();
        }
        return false;
    }
};

void watchAltKey()
{
    static QPointer<AltKeyWatcher> watcher;
    if (!watcher && QCoreApplication::instance()) {
        watcher = new AltKeyWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}
} // namespace

Corvantav1Private::Corvantav1Private(Corvantav1 *q, std::unique_ptr<ButtonOptions> opts)
    : q(q), options(std::move(opts)), caption(options->caption),
      tooltip(std::make_unique<TooltipController>(q))
{
}

Corvantav1Private::~Corvantav1Private() = default;

Corvantav1Private::Part Corvantav1Private::partAt(const QPoint &pos) const
{
    if (!q->hitButton(pos))
        return Part::None;
    if (q->dropDownRect().contains(pos))
        return Part::DropDown;
    return Part::Main;
}

StateInputs Corvantav1Private::inputsFor(Part part) const
{
    StateInputs in;
    in.enabled = q->isEnabled();
    in.focused = q->hasFocus();
    in.toggled = part == Part::Main && options->mode == ButtonMode::Toggle && value;
    // The drop-down part lights up with the main part's hover but is pressed on its own.
    in.hovered = part == Part::Main ? hovered != Part::None : hovered == Part::DropDown;
    in.pressed = pressed == part && (pressedBySpace || hovered == part);
    return in;
}

PaintContext Corvantav1Private::paintContext() const
{
    PaintContext c;
    c.options = options.get();
    c.rect = q->rect();
    c.dropDownRect = q->dropDownRect();
    c.mainRect = c.dropDownRect.isEmpty()
                     ? c.rect
                     : QRect(c.rect.topLeft(), QPoint(c.dropDownRect.left() - 1, c.rect.bottom()));
    c.state = resolveState(inputsFor(Part::Main));
    c.dropDownState = resolveState(inputsFor(Part::DropDown));
    c.hasFocus = q->hasFocus();
    c.toggled = options->mode == ButtonMode::Toggle && value;
    c.showMnemonic = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    c.caption = caption;
    c.font = q->font();
    c.palette = q->palette();
    c.devicePixelRatio = q->devicePixelRatioF();
    c.isWindow = q->isWindow();
    return c;
}

void Corvantav1Private::setHoveredPart(Part part)
{
    if (hovered == part)
        return;
    hovered = part;
    q->update();
}

void Corvantav1Private::setPressedPart(Part part)
{
    if (pressed == part)
        return;
    pressed = part;
    q->update();
}

void Corvantav1Private::releaseMain()
{
    QPointer<Corvantav1> guard(q);
    if (options->mode == ButtonMode::Toggle) {
        value = !value;
        q->update();
        Q_EMIT q->valueChanged(value);
        if (!guard)
            return;
    }
    tooltip->hide();
    Q_EMIT q->clicked();
}

void Corvantav1Private::releaseDropDown()
{
    tooltip->hide();
    Q_EMIT q->dropDownClicked();
}

void Corvantav1Private::updateShortcut()
{
    if (shortcutId)
        q->releaseShortcut(shortcutId);
    shortcutId = 0;
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (!mnemonic.isEmpty())
        shortcutId = q->grabShortcut(mnemonic);
}

void Corvantav1Private::updateMask()
{
    if (options->style != Style::Shaped)
        return;
    shape = buttonShape(paintContext());
    if (shape.isEmpty() || shape == QRegion(q->rect())) {
        shape = QRegion();
        q->clearMask();
        return;
    }
    // Qt paints a masked widget, and the parent under it, one rectangle of the mask at a time:
    // bands of eight rows keep that cheap; clicks still meet the exact shape (hitButton()).
    q->setMask(coarseMask(shape, 8));
}

Corvantav1::Corvantav1(QWidget *parent) : Corvantav1(std::make_unique<ButtonOptions>(), parent) {}

Corvantav1::Corvantav1(std::unique_ptr<ButtonOptions> options, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Corvantav1Private>(this, std::move(options)))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFont(toQFont(d->options->font));
    d->updateShortcut();
    watchAltKey();
    makeAccessible(this);
}

Corvantav1 *Corvantav1::create(const ButtonSettings &settings, QWidget *parent, QString *error)
{
    auto options = parseButtonOptions(settings, error);
    if (!options)
        return nullptr;
    return new Corvantav1(std::make_unique<ButtonOptions>(std::move(*options)), parent);
}

Corvantav1::~Corvantav1() = default;

bool Corvantav1::value() const
{
    return d->value;
}

void Corvantav1::setValue(bool pressed)
{
    if (d->value == pressed)
        return;
    d->value = pressed;
    update();
    Q_EMIT valueChanged(pressed);
}

QString Corvantav1::caption() const
{
    return d->caption;
}

void Corvantav1::setCaption(const QString &caption)
{
    if (d->caption == caption)
        return;
    d->caption = caption;
    d->updateShortcut();
    updateGeometry();
    update();
    Q_EMIT captionChanged(caption);
}

QString Corvantav1::toolTipText() const
{
    return d->toolTipText;
}

void Corvantav1::setToolTipText(const QString &text)
{
    if (d->toolTipText == text)
        return;
    d->toolTipText = text;
    d->tooltip->textChanged();
    Q_EMIT toolTipTextChanged(text);
}

Corvantav1::Mode Corvantav1::mode() const
{
    return Mode(int(d->options->mode));
}

const ButtonOptions &Corvantav1::options() const
{
    return *d->options;
}

bool Corvantav1::isDown() const
{
    return d->inputsFor(Corvantav1Private::Part::Main).pressed;
}

bool Corvantav1::isHovered() const
{
    return d->hovered != Corvantav1Private::Part::None;
}

QRect Corvantav1::dropDownRect() const
{
    if (d->options->mode != ButtonMode::DropDown)
        return {};
    const int w = dropDownWidthFor(*d->options, width());
    return QRect(width() - w, 0, w, height());
}

QSize Corvantav1::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(QString(d->caption).remove(QLatin1Char('&'))) + 24 +
                     dropDownRect().width(),
                 fm.height() + 14);
}

bool Corvantav1::hitButton(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return false;
    return (mask().isEmpty() || mask().contains(pos)) &&
           (d->shape.isEmpty() || d->shape.contains(pos));
}

bool Corvantav1::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(e);
        if (d->partAt(help->pos()) == Corvantav1Private::Part::None)
            d->tooltip->hide();
        else
            d->tooltip->show(help->globalPos());
        return true;
    }
    case QEvent::Shortcut: {
        auto *shortcut = static_cast<QShortcutEvent *>(e);
        if (shortcut->shortcutId() == d->shortcutId && isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            d->releaseMain();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

void Corvantav1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintButton(painter, d->paintContext());
}

void Corvantav1::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    d->tooltip->hide();
    const auto part = d->partAt(e->position().toPoint());
    if (part == Corvantav1Private::Part::None) {
        e->ignore();
        return;
    }
    d->pressedBySpace = false;
    d->hovered = part;
    d->setPressedPart(part);
}

void Corvantav1::mouseMoveEvent(QMouseEvent *e)
{
    d->setHoveredPart(d->partAt(e->position().toPoint()));
}

void Corvantav1::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || d->pressedBySpace) {
        e->ignore();
        return;
    }
    const auto pressed = d->pressed;
    const auto part = d->partAt(e->position().toPoint());
    d->setPressedPart(Corvantav1Private::Part::None);
    if (pressed == Corvantav1Private::Part::None || part != pressed)
        return;
    if (part == Corvantav1Private::Part::Main)
        d->releaseMain();
    else
        d->releaseDropDown();
}

void Corvantav1::keyPressEvent(QKeyEvent *e)
{
    const bool dropDownKey = (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) ||
                             (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier);
    if (d->options->mode == ButtonMode::DropDown && dropDownKey) {
        d->releaseDropDown();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Space:
        if (!e->isAutoRepeat() && d->pressed == Corvantav1Private::Part::None) {
            d->pressedBySpace = true;
            d->setPressedPart(Corvantav1Private::Part::Main);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!e->isAutoRepeat())
            d->releaseMain();
        return;
    case Qt::Key_Escape:
        if (d->pressedBySpace) {
            d->pressedBySpace = false;
            d->setPressedPart(Corvantav1Private::Part::None);
            return;
        }
        if (d->tooltip->isVisible()) {
            d->tooltip->hide();
            return;
        }
        break;
    case Qt::Key_Alt:
        update();
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void Corvantav1::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && d->pressedBySpace) {
        d->pressedBySpace = false;
        d->setPressedPart(Corvantav1Private::Part::None);
        d->releaseMain();
        return;
    }
    if (e->key() == Qt::Key_Alt)
        update();
    QWidget::keyReleaseEvent(e);
}

void Corvantav1::enterEvent(QEnterEvent *e)
{
    d->setHoveredPart(d->partAt(e->position().toPoint()));
}

void Corvantav1::leaveEvent(QEvent *)
{
    d->setHoveredPart(Corvantav1Private::Part::None);
    d->tooltip->hide();
}

void Corvantav1::focusInEvent(QFocusEvent *e)
{
    update();
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        d->tooltip->showForKeyboardFocus();
    QWidget::focusInEvent(e);
}

void Corvantav1::focusOutEvent(QFocusEvent *e)
{
    if (d->pressedBySpace) {
        d->pressedBySpace = false;
        d->setPressedPart(Corvantav1Private::Part::None);
    }
    d->tooltip->hide();
    update();
    QWidget::focusOutEvent(e);
}

void Corvantav1::changeEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            d->pressed = Corvantav1Private::Part::None;
            d->tooltip->hide();
        }
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(e);
}

void Corvantav1::resizeEvent(QResizeEvent *e)
{
    d->updateMask();
    QWidget::resizeEvent(e);
}

} // namespace corvanta
