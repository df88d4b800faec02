#include "window/log_caret.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace window {
namespace {

// Sent to the caret itself once a line went in.
const auto anchorBack = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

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
    // A caret that keeps its place lets its anchor go along with the text that goes in there,
    // unsaid (QTextCursor::setKeepPositionOnInsert keeps the position only, Qt 6.4 to 6.8): the
    // new line stands selected. The anchor comes back as silently, once for all the lines of a
    // turn of the event loop: a posted event of its own comes before the paint, whose priority
    // is low. At each line, the box would lay out every line, and keep it.
    connect(log->document(), &QTextDocument::contentsChange, this, [this] {
        if (!anchorAway_ && log_->textCursor().keepPositionOnInsert() &&
            log_->textCursor().hasSelection()) {
            anchorAway_ = true;
            QCoreApplication::postEvent(this, new QEvent(anchorBack));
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

void LogCaret::customEvent(QEvent* event) {
    if (event->type() != anchorBack)
        return QObject::customEvent(event);
    anchorAway_ = false;
    QTextCursor caret = log_->textCursor();
    if (caret.hasSelection()) {
        caret.clearSelection();
        // The box shows the caret, wherever the view was scrolled; the view stays.
        const int scrolled = log_->verticalScrollBar()->value();
        log_->setTextCursor(caret);
        log_->verticalScrollBar()->setValue(scrolled);
    }
}

void LogCaret::keepPlace(bool keep) {
    QTextCursor caret = log_->textCursor();
    if (caret.keepPositionOnInsert())
        caret.clearSelection(); // an anchor that went away within this turn of the event loop
    caret.setKeepPositionOnInsert(keep);
    log_->setTextCursor(caret); // at the same place: no move to tell of
}

} // namespace window
