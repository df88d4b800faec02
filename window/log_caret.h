#pragma once

// Where the caret of the results box stands: at the start of the newest line, the top, as a
// sighted user sees the log, until the user puts it somewhere in the box themselves. Each line
// goes in at the top and would push the caret down to the heading; while the box has not the
// focus, this caret keeps its place instead, and tells assistive technology of no move, so that
// Tab into the box lands on the newest result, which a screen reader then reads. Once the user
// has put it somewhere, the caret goes along with its line.
//
// A caret moved to the top as the focus comes in is no good: Orca (43) takes the move for the
// focus and then reads nothing at all.

#include <QObject>

class QPlainTextEdit;

namespace window {

class LogCaret final : public QObject {
public:
    // Belongs to the box.
    explicit LogCaret(QPlainTextEdit* log);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // Whether the caret stays put when a line goes in where it stands.
    void keepPlace(bool keep);

    QPlainTextEdit* const log_;
    bool placedByUser_ = false;
    bool anchorAway_ = false;
};

} // namespace window
