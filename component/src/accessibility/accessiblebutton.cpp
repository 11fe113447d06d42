#include "accessiblebutton.h"

#include <corvanta/corvantav1.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace corvanta {

namespace {

QAccessibleInterface *buttonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<Corvantav1 *>(object))
        return new AccessibleButton(button);
    return nullptr;
}

// The pressed look has no signal of its own, but every change of it repaints the button:
// compare at each paint and report the change.
class PressedWatcher : public QObject
{
public:
    explicit PressedWatcher(Corvantav1 *button) : QObject(button), m_down(button->isDown())
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *button = static_cast<Corvantav1 *>(watched);
            if (button->isDown() != m_down) {
                m_down = button->isDown();
                QAccessible::State changed;
                changed.pressed = true;
                QAccessibleStateChangeEvent e(button, changed);
                QAccessible::updateAccessibility(&e);
            }
        }
        return false;
    }

private:
    bool m_down;
};

// The key that does what an action does, Qt::Key_unknown for none. The action sends it, so
// that it takes the button's own path and raises its events in their usual order.
Qt::Key keyOf(const QString &action, Corvantav1::Mode mode)
{
    if (action == QAccessibleActionInterface::pressAction() ||
        (action == QAccessibleActionInterface::toggleAction() && mode == Corvantav1::Mode::Toggle))
        return Qt::Key_Return;
    if (action == QAccessibleActionInterface::showMenuAction() &&
        mode == Corvantav1::Mode::DropDown)
        return Qt::Key_F4;
    return Qt::Key_unknown;
}

} // namespace

QString captionText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

AccessibleButton::AccessibleButton(Corvantav1 *button) : QAccessibleWidget(button) {}

Corvantav1 *AccessibleButton::button() const
{
    return static_cast<Corvantav1 *>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!button()->accessibleName().isEmpty())
            return button()->accessibleName();
        return captionText(button()->caption());
    case QAccessible::Description:
        if (!button()->accessibleDescription().isEmpty())
            return button()->accessibleDescription();
        return button()->toolTipText();
    case QAccessible::Accelerator: {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->caption());
        return mnemonic.toString(QKeySequence::NativeText);
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role AccessibleButton::role() const
{
    return button()->mode() == Corvantav1::Mode::DropDown ? QAccessible::ButtonMenu
                                                          : QAccessible::Button;
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isDown();
    switch (button()->mode()) {
    case Corvantav1::Mode::Toggle:
        s.checkable = true;
        s.checked = button()->value();
        break;
    case Corvantav1::Mode::DropDown:
        s.hasPopup = true;
        break;
    case Corvantav1::Mode::Push:
        break;
    }
    return s;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    if (button()->isEnabled()) {
        names << pressAction();
        if (button()->mode() == Corvantav1::Mode::Toggle)
            names << toggleAction();
        if (button()->mode() == Corvantav1::Mode::DropDown)
            names << showMenuAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName)
{
    const Qt::Key key = keyOf(actionName, button()->mode());
    if (key == Qt::Key_unknown || !button()->isEnabled()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(button(), &press);
}

QStringList AccessibleButton::keyBindingsForAction(const QString &actionName) const
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button()->caption());
    if (actionName == pressAction() && !mnemonic.isEmpty())
        return {mnemonic.toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void makeAccessible(Corvantav1 *button)
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    Q_UNUSED(installed);

    new PressedWatcher(button);
    // QAbstractButton reports the checked state and the caption's name changes itself.
    QObject::connect(button, &Corvantav1::toolTipTextChanged, button, [button] {
        QAccessibleEvent e(button, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    });
}

} // namespace corvanta
