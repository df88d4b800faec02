#include "widget_text_boxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace runtime {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A document breaks its lines with '\n' going in and with separator characters inside.
QString toDocumentLines(std::string_view text) {
    return fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

std::string LineEditBox::text() const {
    return box_->text().toStdString();
}

void LineEditBox::setText(std::string_view text) {
    box_->setText(fromUtf8(text));
}

void LineEditBox::insertAtStart(std::string_view front) {
    box_->setText(fromUtf8(front) + box_->text());
}

std::string PlainTextEditBox::text() const {
    // toRawText, unlike toPlainText, keeps no-break spaces as they were typed.
    QString text = box_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
        .replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text.toStdString();
}

void PlainTextEditBox::setText(std::string_view text) {
    box_->setPlainText(toDocumentLines(text));
}

void PlainTextEditBox::insertAtStart(std::string_view front) {
    QTextDocument* const document = box_->document();
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // One edit, so that the document's layout hears of one change and lays out only what it
    // shows. Inserted piece by piece, every line would be laid out, glyphs and all, as it
    // passed the top, and kept so: ten times the memory of the text.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.insertText(toDocumentLines(front));
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undoable);
}

} // namespace runtime
