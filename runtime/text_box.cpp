#include "runtime/text_box.h"

#include <numeric>

namespace runtime {

std::string MemoryTextBox::text() const {
    std::string text;
    text.reserve(std::accumulate(
        piecesFromTheEnd_.begin(), piecesFromTheEnd_.end(), std::size_t{0},
        [](std::size_t sum, const std::string& piece) { return sum + piece.size(); }));
    for (auto piece = piecesFromTheEnd_.rbegin(); piece != piecesFromTheEnd_.rend(); ++piece)
        text += *piece;
    return text;
}

void MemoryTextBox::setText(std::string_view text) {
    piecesFromTheEnd_.assign(1, std::string(text));
}

void MemoryTextBox::insertAtStart(std::string_view front) {
    piecesFromTheEnd_.emplace_back(front);
}

} // namespace runtime
