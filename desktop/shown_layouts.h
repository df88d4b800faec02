#pragma once

// A results box that keeps the layout of the lines it shows, and of those alone. Qt keeps a
// line's layout, its glyphs and a copy of its text, from the first time the line is drawn until
// it is deleted (Qt 6.4 and 6.8): in a session typed into, where every line is drawn at the top
// and then pushed down out of sight, that was most of the memory the log took, 596 bytes a line
// in all on a real display (bench/desktop_session, memory). Drawn again, as when the user
// scrolls back to it, a line is laid out afresh. The box also lays out the last page of the log,
// the oldest lines, to size its scroll bar: those stay laid out, a page whatever the log's
// length.

#include <QObject>
#include <QTextCursor>

#include <vector>

class QPlainTextEdit;

namespace desktop {

class ShownLayoutsOnly final : public QObject {
public:
    // Belongs to the box.
    explicit ShownLayoutsOnly(QPlainTextEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forgetHidden();

    QPlainTextEdit* const box_;
    // The starts of the lines last shown, carried along by the edits since.
    std::vector<QTextCursor> shown_;
};

} // namespace desktop
