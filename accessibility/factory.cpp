#include "accessibility/factory.h"

#include "accessibility/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace accessibility::detail {

// Qt asks with each class name of the object, its own first, then its base classes'. Each test
// below matches an object only under its own class name, so that no interface is made for a
// widget in the middle of its destruction, which answers by then as one of its base classes.
// Every other widget, Qt's own windows among them (menus, dialogs, main windows), keeps Qt's
// interface.
QAccessibleInterface* accessibleFactory(const QString& key, QObject* object,
                                        const QMetaObject& window) {
    if (key == QLatin1String(QLineEdit::staticMetaObject.className()))
        return lineEditAccessible(static_cast<QLineEdit*>(object));
    if (key == QLatin1String(window.className()))
        if (auto* const widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace accessibility::detail
