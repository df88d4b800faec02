#include "desktop/widget_text_boxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace desktop {

std::string LineEditBox::text() const {
    return box_->text().toStdString();
}

std::string PlainTextEditBox::text() const {
    // toRawText, unlike toPlainText, keeps no-break spaces as they were typed.
    QString text = box_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
        .replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text.toStdString();
}

void PlainTextEditBox::insertAtStart(std::string_view front) {
    // A document breaks its lines with '\n' going in and with separator characters inside.
    const QString lines = QString::fromUtf8(front.data(), static_cast<qsizetype>(front.size()))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextDocument* const document = box_->document();
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // One edit, so that the document's layout hears of one change and lays out only what it
    // shows. Inserted piece by piece, every line would be laid out, glyphs and all, as it
    // passed the top, and kept so: ten times the memory of the text.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.insertText(lines);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undoable);
}

} // namespace desktop
