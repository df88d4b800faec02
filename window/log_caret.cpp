#include "log_caret.h"

#include <QFocusEvent>
#include <QPlainTextEdit>

LogCaret::LogCaret(QPlainTextEdit* log)
    : QObject(log)
    , log_(log) {
    log->installEventFilter(this);
    // The caret moves while the box has the focus only when the user moves it: with the keys,
    // the mouse, or typing.
    connect(log, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (log_->hasFocus())
            placedByUser_ = true;
    });
}

bool LogCaret::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !placedByUser_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            log_->moveCursor(QTextCursor::Start);
            placedByUser_ = false; // that move was the program's
        }
    }
    return QObject::eventFilter(watched, event);
}
