#pragma once

// Where the caret of the results box stands when the focus comes into it from the keyboard
// (Tab, Shift+Tab): at the start of the newest line, the top, as a sighted user sees it, so
// that a screen reader reads the newest result there. Each line goes in above the caret, which
// would otherwise sit at the bottom, on the heading. Once the user has put the caret somewhere
// in the box themselves, it stays theirs.

#include <QObject>

class QPlainTextEdit;

class LogCaret final : public QObject {
public:
    // Belongs to the box.
    explicit LogCaret(QPlainTextEdit* log);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* const log_;
    bool placedByUser_ = false;
};
