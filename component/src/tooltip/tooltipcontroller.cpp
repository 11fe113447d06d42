// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "tooltipcontroller.h"

#include "../corvantav1_p.h"
#include "compositing.h"
#include "tooltipmetrics.h"
#include "tooltipwindow.h"

#include <corvanta/corvantav1.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace corvanta {

namespace {

using M = TooltipMetrics;

TooltipController *shownController = nullptr;
int testDisplayMsec = 0;

QRect screenArea(const QPoint &globalPos, const QWidget *button)
{
    // A Wayland client does not learn where the compositor put its window, only where its
    // pop-ups lie relative to it: the one area it knows to be on screen is its own window.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return button->window()->frameGeometry();
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = button->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The button that Tab moves on to from w: visible, enabled and taking focus by Tab.
const QWidget *nextInFocusOrder(const QWidget *w)
{
    for (const QWidget *n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if (n->window() == w->window() && n->isVisible() && n->isEnabled() &&
            (n->focusPolicy() & Qt::TabFocus))
            return n;
    }
    return nullptr;
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

TooltipController::TooltipController(Corvantav1 *button) : QObject(button), m_button(button)
{
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &TooltipController::hide);
    m_focusDelay.setSingleShot(true);
    connect(&m_focusDelay, &QTimer::timeout, this, &TooltipController::openForKeyboardFocus);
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
    // The pointer's delay: tabbing on past a button shows no tooltip for it.
    m_focusDelay.start(m_button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
}

void TooltipController::openForKeyboardFocus()
{
    // A pointer's tooltip that came first stays.
    if (!m_button->hasFocus() || isVisible())
        return;
    const QRect button = globalRect(m_button);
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
    const QRect screen = screenArea(QPoint(anchor.x, anchor.belowY), m_button);
    m_window->place(anchor, screen);
    if (origin == Origin::Keyboard) {
        anchor.indent = m_window->outlineRect().width() / 2;
        m_window->place(anchor, screen);
        // Above the button instead where below it would cover the next stop of Tab and the
        // screen has the room.
        const QWidget *next = nextInFocusOrder(m_button);
        auto covers = [&] {
            return next &&
                   m_window->outlineRect().translated(m_window->pos()).intersects(globalRect(next));
        };
        if (covers()) {
            QRect upper = screen;
            upper.setBottom(anchor.belowY - 1);
            m_window->place(anchor, upper);
            const QRect outline = m_window->outlineRect().translated(m_window->pos());
            if (covers() || outline.bottom() > anchor.aboveY)
                m_window->place(anchor, screen);
        }
    }
    m_window->show();
    m_origin = origin;

    m_expiry.start(testDisplayMsec > 0 ? testDisplayMsec : tooltipDisplayMsec(content));
    qApp->installEventFilter(this);
}

void TooltipController::hide()
{
    m_expiry.stop();
    m_focusDelay.stop();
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
    // The accessible description falls back to the text; one the program set stays.
    const QString text = m_button->toolTipText();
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
