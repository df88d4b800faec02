#include "window/caret_blink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace window {

CaretBlink::CaretBlink(QWidget* window)
    : QObject(window) {
    rest_.setSingleShot(true);
    rest_.setInterval(gtkRest);
    connect(&rest_, &QTimer::timeout, this, [this] { rest(true); });
    rest_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

CaretBlink::~CaretBlink() {
    rest(false);
}

void CaretBlink::setRest(std::chrono::milliseconds rest) {
    rest_.setInterval(rest);
    rest_.start();
}

bool CaretBlink::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        rest(false);
        rest_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Both boxes read the blink time from the style hints, and hear when it changes: 0 stops their
// blink with the caret shown. -1 gives them the desktop's own again.
void CaretBlink::rest(bool resting) {
    if (resting_ == resting)
        return;
    resting_ = resting;
    QGuiApplication::styleHints()->setCursorFlashTime(resting ? 0 : -1);
}

} // namespace window
