#include "accessibility.h"

#include "labelwidget.h"
#include "mainwindow.h"

#include <QAccessibleWidget>

namespace app {
namespace {

class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(LabelWidget *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LabelWidget *>(widget())->caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<LabelWidget *>(object))
        return new AccessibleLabel(label);
    // A plain top-level QWidget would read as a client area, not as a window.
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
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
