#pragma once

// How the program's widgets meet assistive technology, such as a screen reader.
//
// Qt's own accessible interfaces fall short in two places, mended here by a factory that
// Qt asks before its own:
//   - a line edit's text: Qt's interface reports attribute runs of no length, which makes a
//     screen reader drop the last character, and can loop for ever when asked for the word or
//     line at the end of the text. Ours reads the whole text, counts in characters as AT-SPI
//     does, and answers every query at every offset in a bounded number of steps;
//   - a top-level window made from a plain widget is reported as a filler; the program's own
//     window class is a window, named by its caption, and every other, Qt's menus among them,
//     keeps Qt's interface.

#include <QAccessible>
#include <QObject>
#include <QString>

namespace runtime {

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

} // namespace runtime
