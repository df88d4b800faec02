#pragma once

// Qt's editing widgets seen as the program's text boxes. The widgets own their text; these
// views only translate it: UTF-8 on the program's side, and the document's own blocks for the
// lines of the log.

#include "runtime/text_boxes.h"

class QLineEdit;
class QPlainTextEdit;

namespace desktop {

class LineEditBox final : public runtime::TextBox {
public:
    explicit LineEditBox(const QLineEdit* box)
        : box_(box) {}

    std::string text() const override;

private:
    const QLineEdit* box_;
};

class PlainTextEditBox final : public runtime::LogBox {
public:
    explicit PlainTextEditBox(QPlainTextEdit* box)
        : box_(box) {}

    // Goes in as one block of the document through a cursor of its own, so the cost is the
    // line's. It leaves no step in the undo history: the program's insertions cannot pile up in
    // memory, and an undo in the box never takes a result away (the history of the user's own
    // edits ends there).
    void prependLine(std::string_view line) override;

private:
    QPlainTextEdit* box_;
};

} // namespace desktop
