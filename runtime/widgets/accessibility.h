#pragma once

// How the program's widgets meet assistive technology, such as a screen reader.
//
// Qt's own accessible interfaces fall short in three places, mended here by a factory that
// Qt asks before its own:
//   - a line edit's text: Qt's interface reports attribute runs of no length, which makes a
//     screen reader drop the last character, and can loop for ever when asked for the word or
//     line at the end of the text. Ours reads the whole text, counts in characters as AT-SPI
//     does, and answers every query at every offset in a bounded number of steps;
//   - a top-level window made from a plain widget is reported as a filler; the program's own
//     window class is a window, named by its caption, and every other, Qt's menus among them,
//     keeps Qt's interface;
//   - Qt Widgets has nothing that speaks without taking the focus. An Announcer is an object of
//     the notification role, which screen readers read aloud each time it is shown.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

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

// Speaks a message without moving the focus. Messages that come faster than the pause are
// dropped but for the last, so that fast typing is not read back a keystroke behind.
class Announcer final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds pause{300};

    // The announcements belong to the window: assistive technology finds them under it.
    explicit Announcer(QWidget* window);

    void announce(const QString& message);
    QString message() const { return message_; }
    QWidget* window() const;

private:
    void show();

    QString message_;
    QTimer pause_;
};

} // namespace runtime
