#include "desktop/shown_layouts.h"
#include "desktop/block_layouts.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace desktop {

ShownLayoutsOnly::ShownLayoutsOnly(QPlainTextEdit* box)
    : QObject(box)
    , box_(box) {
    box->viewport()->installEventFilter(this);
}

bool ShownLayoutsOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        forgetHidden(); // before the box draws, and lays out, what it shows now
    return QObject::eventFilter(watched, event);
}

void ShownLayoutsOnly::forgetHidden() {
    std::vector<QTextBlock> shown;
    const QAbstractTextDocumentLayout* const layout = box_->document()->documentLayout();
    QTextBlock block = box_->cursorForPosition(QPoint(0, 0)).block();
    const qreal bottom = box_->viewport()->height();
    for (qreal top = box_->cursorRect(QTextCursor(block)).top(); block.isValid() && top < bottom;
         block = block.next()) {
        shown.push_back(block);
        top += layout->blockBoundingRect(block).height();
    }
    for (const QTextCursor& before : shown_)
        if (const QTextBlock block = before.block();
            std::find(shown.begin(), shown.end(), block) == shown.end())
            forgetLayout(block);
    shown_.clear();
    for (const QTextBlock& block : shown)
        shown_.emplace_back(block);
}

} // namespace desktop
