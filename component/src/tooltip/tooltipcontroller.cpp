#include "tooltipcontroller.h"

#include "../corvantav1_p.h"
#include "compositing.h"
#include "tooltipmetrics.h"
#include "tooltipwindow.h"

#include <corvanta/corvantav1.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace corvanta {

namespace {

using M = TooltipMetrics;

TooltipController *shownController = nullptr;
int testDisplayMsec = 0;

QRect screenArea(const QPoint &globalPos, const QWidget *button)
{
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = button->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

TooltipController::TooltipController(Corvantav1 *button) : QObject(button), m_button(button)
{
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &TooltipController::hide);
    // Hiding a panel sends its buttons Hide events too.
    m_button->installEventFilter(this);
}

TooltipController::~TooltipController()
{
    hide();
}

void TooltipController::show(const QPoint &globalPos)
{
    TooltipAnchor anchor;
    anchor.x = globalPos.x();
    if (buttonOptions(*m_button).tooltipStyle == TooltipStyle::Balloon) {
        anchor.belowY = globalPos.y() + 1;
        anchor.aboveY = globalPos.y() - 1;
        anchor.indent = M::stemIndent;
    } else {
        anchor.belowY = globalPos.y() + M::cursorHeight;
        anchor.aboveY = globalPos.y() - M::screenMargin;
        anchor.indent = M::pointerIndent;
    }
    open(anchor, Origin::Pointer);
}

void TooltipController::showForKeyboardFocus()
{
    const QRect button(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
    TooltipAnchor anchor;
    anchor.x = button.center().x();
    anchor.belowY = button.bottom() + 1 + M::buttonGap;
    anchor.aboveY = button.top() - 1 - M::buttonGap;
    open(anchor, Origin::Keyboard); // centred under the button once the size is known
}

void TooltipController::open(const TooltipAnchor &at, Origin origin)
{
    const QString text = m_button->toolTipText();
    if (text.isEmpty() || !m_button->isVisible()) {
        hide();
        return;
    }
    const TooltipContent content = tooltipContent(buttonOptions(*m_button), text);
    // Like the desktop's tooltips, one already shown for the same pointer stays where it is.
    if (isVisible() && m_origin == origin && m_window->content() == content)
        return;

    if (shownController && shownController != this)
        shownController->hide();
    shownController = this;

    if (!m_window || m_window->content() != content) {
        m_window = std::make_unique<TooltipWindow>(content, desktopComposites());
        m_window->setScreen(m_button->screen());
        m_window->winId();
        // Wayland places a tooltip relative to the window it belongs to.
        if (QWindow *owner = m_button->window()->windowHandle())
            m_window->windowHandle()->setTransientParent(owner);
    }
    m_anchor = at;
    TooltipAnchor anchor = at;
    if (origin == Origin::Keyboard)
        anchor.indent = m_window->outlineRect().width() / 2;
    m_window->place(anchor, screenArea(QPoint(anchor.x, anchor.belowY), m_button));
    m_window->show();
    m_origin = origin;

    m_expiry.start(testDisplayMsec > 0 ? testDisplayMsec : tooltipDisplayMsec(content));
    qApp->installEventFilter(this);
}

void TooltipController::hide()
{
    m_expiry.stop();
    if (shownController == this)
        shownController = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
    m_window.reset();
}

bool TooltipController::isVisible() const
{
    return m_window && m_window->isVisible();
}

void TooltipController::textChanged()
{
    const QString text = m_button->toolTipText();
    m_button->setAccessibleDescription(text);
    if (!isVisible())
        return;
    if (text.isEmpty())
        hide();
    else
        m_window->setText(text);
}

void TooltipController::settingsChanged()
{
    if (isVisible())
        open(m_anchor, m_origin);
}

void TooltipController::setDisplayTimeForTesting(int msec)
{
    testDisplayMsec = msec;
}

bool TooltipController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        if (event->type() == QEvent::Hide)
            hide();
        return false;
    }
    // Everything else arrives only while the tooltip shows, through the application.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && isVisible()) {
            hide();
            return true; // Escape only dismisses the tooltip, it does not also close a dialog
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        hide();
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace corvanta
