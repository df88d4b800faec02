#include "runtime/text_boxes.h"

#include <utility>

namespace runtime {

MemoryLogBox::MemoryLogBox(std::deque<std::string> lines)
    : lines_(std::move(lines)) {
    if (lines_.empty())
        lines_.emplace_back();
}

} // namespace runtime
