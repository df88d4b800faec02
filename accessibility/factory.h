#pragma once

// How the program's widgets meet assistive technology, such as a screen reader: through Qt's
// own interfaces but in two places, where a factory that Qt asks before its own mends them:
//   - a line edit's text (see line_edit_accessible.h);
//   - a top-level window made from a plain widget, which Qt reports as a filler, so that a
//     screen reader announces no window at start: the program's own window class is a window,
//     named by its caption, and every other, Qt's menus among them, keeps Qt's interface.

#include <QAccessible>
#include <QObject>
#include <QString>

namespace accessibility {

namespace detail {
QAccessibleInterface* accessibleFactory(const QString& key, QObject* object,
                                        const QMetaObject& window);
}

// Installs the factory; call it once, after the application object is made. Window is the
// program's top-level window class, made from a plain widget.
template <class Window> void installAccessibility() {
    QAccessible::installFactory([](const QString& key, QObject* object) {
        return detail::accessibleFactory(key, object, Window::staticMetaObject);
    });
}

} // namespace accessibility
