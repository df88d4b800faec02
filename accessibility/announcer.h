#pragma once

// Speaks a message to assistive technology, such as a screen reader, without moving the focus.
// Messages that come faster than the pause are dropped but for the last, so that fast typing,
// or a held key, is not read back a keystroke behind, and the last one is always heard.
// Qt 6.8 and later carry it as an announcement of the window; before, Qt Widgets has nothing
// that speaks unfocused, and the Announcer is an object of the notification role, which screen
// readers read aloud each time it is shown.

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace accessibility {

class Announcer final : public QObject {
    Q_OBJECT

public:
    // How long the typing pauses before the last message is spoken: time enough for a person's
    // next key, short enough that the result follows the typing.
    static constexpr std::chrono::milliseconds usualPause{300};

    // The announcements belong to the window: assistive technology finds them under it.
    explicit Announcer(QWidget* window);

    void setPause(std::chrono::milliseconds pause) { pause_.setInterval(pause); }
    void announce(const QString& message);
    // The last message spoken.
    QString message() const { return message_; }
    QWidget* window() const;

signals:
    // Once the pause is over, as the message goes to assistive technology.
    void spoken(const QString& message);

private:
    void speak();

    QString pending_;
    QString message_;
    QTimer pause_;
};

} // namespace accessibility
