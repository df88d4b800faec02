#include "announcer.h"

#include <QAccessible>
#include <QWidget>

#include <QtGlobal>

// How a message reaches assistive technology differs with Qt's version, here alone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#else
#include <QAccessibleObject>
#endif

namespace runtime {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The Announcer as assistive technology sees it: a notification under the window, named by the
// last message spoken.
class NotificationAccessible final : public QAccessibleObject {
public:
    explicit NotificationAccessible(Announcer* announcer)
        : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer()->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};
#endif

} // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Registered as the object's interface, which Qt deletes with the object: no factory needed.
    QAccessible::registerAccessibleInterface(new NotificationAccessible(this));
#endif
    pause_.setSingleShot(true);
    pause_.setInterval(pause);
    connect(&pause_, &QTimer::timeout, this, &Announcer::speak);
}

void Announcer::announce(const QString& message) {
    pending_ = message;
    pause_.start();
}

QWidget* Announcer::window() const {
    return static_cast<QWidget*>(parent());
}

void Announcer::speak() {
    message_ = pending_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), message_);
    QAccessible::updateAccessibility(&announcement);
#else
    // A screen reader keeps the name it read last until it hears of a change: Orca 48 would
    // speak the first message for ever on the show alone.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit spoken(message_);
}

} // namespace runtime
