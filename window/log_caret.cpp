#include "log_caret.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

LogCaret::LogCaret(QPlainTextEdit* log)
    : QObject(log)
    , log_(log) {
    log->setTextCursor(QTextCursor(log->document()));
    keepPlace(true);
    log->installEventFilter(this);
    // The caret moves while the box has the focus only when the user moves it: with the keys,
    // the mouse, or typing.
    connect(log, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (log_->hasFocus())
            placedByUser_ = true;
    });
    // A caret that keeps its place lets its anchor go along with the text inserted there, and
    // says nothing of it: the new line would stand selected. The anchor comes back as silently.
    connect(log->document(), &QTextDocument::contentsChange, this, [this] {
        QTextCursor caret = log_->textCursor();
        if (caret.keepPositionOnInsert() && caret.hasSelection()) {
            caret.clearSelection();
            log_->setTextCursor(caret);
        }
    });
}

bool LogCaret::eventFilter(QObject* watched, QEvent* event) {
    // In the box, the user's typing goes in at the caret and moves it, as anywhere.
    if (event->type() == QEvent::FocusIn)
        keepPlace(false);
    else if (event->type() == QEvent::FocusOut && !placedByUser_)
        keepPlace(true);
    return QObject::eventFilter(watched, event);
}

void LogCaret::keepPlace(bool keep) {
    QTextCursor caret = log_->textCursor();
    caret.setKeepPositionOnInsert(keep);
    log_->setTextCursor(caret); // at the same place: no move to tell of
}
