#include "desktop/block_layouts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

// Qt's own record of a block, where its layout is held, and the layout's engine, which names
// its block: no public call reaches either.
#include <QtGui/private/qtextdocument_p.h>
#include <QtGui/private/qtextengine_p.h>

namespace desktop {
namespace {

const QTextBlockData* dataOf(const QTextBlock& block) {
    return QTextDocumentPrivate::get(block)->blockMap().fragment(block.fragmentIndex());
}

} // namespace

void forgetLayout(const QTextBlock& block) {
    delete dataOf(block)->layout; // the line count that the box scrolls by stays in the block
    dataOf(block)->layout = nullptr;
}

LayoutOnTheMove::LayoutOnTheMove(const QTextBlock& from) {
    const QTextBlockData* const data = dataOf(from);
    if (data->layout && data->layout->lineCount() > 0) {
        layout_.reset(data->layout);
        data->layout = nullptr;
    }
}

LayoutOnTheMove::~LayoutOnTheMove() = default;

void LayoutOnTheMove::giveTo(const QTextBlock& to) {
    const QTextBlockData* const data = dataOf(to);
    if (!layout_ || data->layout)
        return;
    layout_->engine()->block = to;
    data->layout = layout_.release();
    // The block's own count of its lines, which the box scrolls by, was reset by the move.
    if (const int lines = data->layout->lineCount(); to.lineCount() != lines) {
        QTextBlock(to).setLineCount(lines);
        QAbstractTextDocumentLayout* const documentLayout = to.document()->documentLayout();
        emit documentLayout->documentSizeChanged(documentLayout->documentSize());
    }
}

} // namespace desktop
