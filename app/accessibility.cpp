// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "labelwidget.h"
#include "mainwindow.h"
#include "panelwidget.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMenu>

#include <algorithm>

namespace app {
namespace {

const QString tabGroupName = QStringLiteral("cmdNavigate");

// A caption as read: the lines of a multi-line caption run together as one text.
QString readableText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (const QChar c : caption) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            text += c;
        else if (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
    }
    return text.trimmed();
}

// Where an interface lies in its container, also while hidden, when rect() is empty: a
// widget's geometry, a group's the union of its members'.
QRect placeOf(const QAccessibleInterface *iface)
{
    if (auto *widget = qobject_cast<const QWidget *>(iface->object()))
        return widget->geometry();
    QRect all;
    if (auto *group = qobject_cast<const host::ButtonGroup *>(iface->object())) {
        for (const QAbstractButton *button : group->buttons())
            all |= button->geometry();
    }
    return all;
}

// Interfaces in reading order: row by row from the top, left to right within a row. A row
// holds what starts above the middle of its first, topmost member. Ties keep their order.
QList<QAccessibleInterface *> inReadingOrder(QList<QAccessibleInterface *> items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](auto *a, auto *b) { return placeOf(a).top() < placeOf(b).top(); });
    for (qsizetype start = 0; start < items.size();) {
        const QRect first = placeOf(items[start]);
        qsizetype end = start + 1;
        while (end < items.size() && placeOf(items[end]).top() < first.top() + first.height() / 2)
            ++end;
        std::stable_sort(items.begin() + start, items.begin() + end,
                         [](auto *a, auto *b) { return placeOf(a).left() < placeOf(b).left(); });
        start = end;
    }
    return items;
}

QList<QAccessibleInterface *> childWidgets(const QWidget *widget)
{
    QList<QAccessibleInterface *> children;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu *>(child))
            continue;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child))
            children << iface;
    }
    return children;
}

// A container read in reading order rather than in stacking order, which creation order and
// raise() set.
class AccessibleContainer : public QAccessibleWidget
{
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

protected:
    virtual QList<QAccessibleInterface *> children() const
    {
        return inReadingOrder(childWidgets(widget()));
    }
};

MainWindow *mainWindowOf(QWidget *widget)
{
    return widget ? qobject_cast<MainWindow *>(widget->window()) : nullptr;
}

// A content panel reads as a pane named after the tab that shows it.
class AccessiblePanel : public AccessibleContainer
{
public:
    explicit AccessiblePanel(PanelWidget *panel) : AccessibleContainer(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (MainWindow *window = mainWindowOf(widget())) {
                for (int i = 0; QWidget *panel = window->panel(i); ++i) {
                    if (panel != widget())
                        continue;
                    auto *tab = window->controls().button(
                        QStringLiteral("%1(%2)").arg(tabGroupName).arg(i));
                    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(tab);
                    return read ? read->text(QAccessible::Name) : QString();
                }
            }
        }
        return AccessibleContainer::text(t);
    }
};

// The tab buttons, which lie on the window beside the panels they show, read as one page tab
// list; the buttons read as its page tabs (the component's interface asks its container).
class AccessibleTabList : public QAccessibleObject
{
public:
    AccessibleTabList(host::ButtonGroup *tabs, MainWindow *window)
        : QAccessibleObject(tabs), m_window(window)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_window);
    }
    QWindow *window() const override { return m_window->windowHandle(); }
    int childCount() const override { return int(tabs().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = tabs();
        return all.value(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(tabs().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override
    {
        QRect all;
        for (QAccessibleInterface *tab : tabs())
            all |= tab->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::PageTabList; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_window->isVisible();
        return s;
    }

private:
    QList<QAccessibleInterface *> tabs() const
    {
        QList<QAccessibleInterface *> all;
        for (QAbstractButton *button : static_cast<host::ButtonGroup *>(object())->buttons())
            all << QAccessible::queryAccessibleInterface(button);
        return inReadingOrder(all);
    }

    MainWindow *m_window;
};

host::ButtonGroup *tabGroupOf(const MainWindow *window)
{
    const auto &groups = window->controls().buttonGroups;
    const auto found = groups.find(tabGroupName);
    return found == groups.end() ? nullptr : found->second;
}

// The window reads as a window named by its caption: the banner, the tabs as one list, the
// panels in the order of their tabs, then whatever else lies on it, Next; then an open menu.
class AccessibleMainWindow : public AccessibleContainer
{
public:
    explicit AccessibleMainWindow(MainWindow *window)
        : AccessibleContainer(window, QAccessible::Window)
    {
    }

protected:
    QList<QAccessibleInterface *> children() const override
    {
        auto *window = static_cast<MainWindow *>(widget());
        host::ButtonGroup *tabs = tabGroupOf(window);
        QList<QAccessibleInterface *> items;
        if (tabs && !tabs->buttons().isEmpty())
            items << QAccessible::queryAccessibleInterface(tabs);
        // Stacked panels share one place: they follow their tabs' order.
        for (int i = 0; QWidget *panel = window->panel(i); ++i)
            items << QAccessible::queryAccessibleInterface(panel);
        for (QAccessibleInterface *child : childWidgets(window)) {
            const bool isTab =
                tabs && tabs->buttons().contains(qobject_cast<QAbstractButton *>(child->object()));
            if (!isTab && !items.contains(child))
                items << child;
        }
        items = inReadingOrder(items);
        // A pop-up menu of the window, while open, after everything else.
        for (QMenu *menu : window->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible())
                items << QAccessible::queryAccessibleInterface(menu);
        }
        return items;
    }
};

class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(LabelWidget *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return readableText(name.isEmpty() ? static_cast<LabelWidget *>(widget())->caption()
                                           : name);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<LabelWidget *>(object))
        return new AccessibleLabel(label);
    if (auto *panel = qobject_cast<PanelWidget *>(object)) {
        MainWindow *window = mainWindowOf(panel);
        const bool isContent = window && [&] {
            for (int i = 0; QWidget *content = window->panel(i); ++i)
                if (content == panel)
                    return true;
            return false;
        }();
        return isContent ? new AccessiblePanel(panel)
                         : new AccessibleContainer(panel, QAccessible::Pane);
    }
    // A plain top-level QWidget would read as a client area, not as a window.
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new AccessibleMainWindow(window);
    if (auto *group = qobject_cast<host::ButtonGroup *>(object)) {
        auto *window = qobject_cast<MainWindow *>(group->parent());
        if (window && tabGroupOf(window) == group)
            return new AccessibleTabList(group, window);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace app
