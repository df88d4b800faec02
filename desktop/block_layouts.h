#pragma once

// The layouts that Qt keeps in a text document's blocks, let go or moved where Qt's public calls
// cannot: through Qt's private headers, the block's data and the layout's engine, as Qt 6.4 and
// 6.8 have them (qt6-base-private-dev on Debian; a new Qt may move them). A block's layout holds
// its lines, its glyphs and a copy of its text; Qt makes it at the block's first paint and keeps it
// until the block is deleted, and drops it whenever the block's text moves to another block, as the
// text after a split does.

#include <QTextBlock>

#include <memory>

class QTextLayout;

namespace desktop {

// The block has no layout any more; the box makes it afresh if it draws the block again.
void forgetLayout(const QTextBlock& block);

// The layout of a block whose whole text is about to move into a new block: a line break
// inserted at a block's start leaves the block with the new text before the break, and moves
// its own text after the break into a new block, which Qt lays out again. Taken from the block
// before the insertion and given to the new one after it, the layout stays good: the text it
// laid out is the same.
class LayoutOnTheMove {
public:
    explicit LayoutOnTheMove(const QTextBlock& from);
    ~LayoutOnTheMove();
    LayoutOnTheMove(const LayoutOnTheMove&) = delete;
    LayoutOnTheMove& operator=(const LayoutOnTheMove&) = delete;

    // To the block that now holds the text, unless it has a layout of its own by then.
    void giveTo(const QTextBlock& to);

private:
    std::unique_ptr<QTextLayout> layout_;
};

} // namespace desktop
