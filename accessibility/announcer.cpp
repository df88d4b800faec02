#include "accessibility/announcer.h"

#include <QAccessible>
#include <QWidget>

#include <QtGlobal>

// How a message reaches assistive technology differs with Qt's version, here alone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#else
#include <QAccessibleObject>
#endif

namespace accessibility {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The Announcer as assistive technology sees it: a notification under the window, which holds
// the last message spoken as a label. Orca 43 speaks a notification's name and labels, but
// brailles only its labels, those not named as the notification is: the message is the label
// alone, so that braille shows what is spoken.
class NotificationAccessible final : public QAccessibleObject {
public:
    NotificationAccessible(Announcer* announcer, QObject* text)
        : QAccessibleObject(announcer)
        , text_(text) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(text_) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == text_ ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }

    QObject* const text_;
};

// The notification's label: the message.
class MessageAccessible final : public QAccessibleObject {
public:
    MessageAccessible(QObject* text, Announcer* announcer)
        : QAccessibleObject(text)
        , announcer_(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    Announcer* const announcer_;
};
#endif

} // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Registered as the objects' interfaces, which Qt deletes with the objects: no factory.
    QObject* const text = new QObject(this);
    QAccessible::registerAccessibleInterface(new NotificationAccessible(this, text));
    QAccessible::registerAccessibleInterface(new MessageAccessible(text, this));
#endif
    pause_.setSingleShot(true);
    pause_.setInterval(usualPause);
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
    QAccessibleEvent renamed(QAccessible::queryAccessibleInterface(this)->child(0),
                             QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit spoken(message_);
}

} // namespace accessibility
