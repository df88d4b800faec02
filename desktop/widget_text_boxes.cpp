#include "desktop/widget_text_boxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace desktop {

std::string LineEditBox::text() const {
    return box_->text().toStdString();
}

void PlainTextEditBox::prependLine(std::string_view line) {
    QTextDocument* const document = box_->document();
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // One edit, so that the document's layout hears of one change and lays out only what it
    // shows. Inserted piece by piece, every line would be laid out, glyphs and all, as it
    // passed the top, and kept so: ten times the memory of the text.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // The '\n' ends the line: the cursor makes it the break between two blocks.
    cursor.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + u'\n');
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undoable);
}

} // namespace desktop
