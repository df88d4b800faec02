#pragma once

// The window's text boxes as the program's code sees them: the number box, whose text it reads,
// and the results box, a log of lines that it writes at the top only. Texts are UTF-8. Each box
// keeps its lines as it likes: how a line ends is the box's own business, never the program's.

#include <deque>
#include <string>
#include <string_view>

namespace runtime {

// A box whose text the program reads.
class TextBox {
public:
    virtual ~TextBox() = default;

    virtual std::string text() const = 0;
};

// A box of lines that the program writes only at its top, as a log.
class LogBox {
public:
    virtual ~LogBox() = default;

    // Puts the line above every line the box holds, at the cost of that line alone, so that a
    // log costs the same whatever it already holds.
    virtual void prependLine(std::string_view line) = 0;
};

// The number box held in memory, for running the program's logic with no window.
class MemoryTextBox final : public TextBox {
public:
    explicit MemoryTextBox(std::string_view text)
        : text_(text) {}

    std::string text() const override { return text_; }

private:
    std::string text_;
};

// The results box held in memory. Its lines are as a text box has them: a box whose text ends
// with a line break has an empty line after it, and an empty box has one empty line.
class MemoryLogBox final : public LogBox {
public:
    explicit MemoryLogBox(std::deque<std::string> lines);

    void prependLine(std::string_view line) override { lines_.emplace_front(line); }

    // Read and written as a person typing into the box would.
    std::deque<std::string>& lines() { return lines_; }
    const std::deque<std::string>& lines() const { return lines_; }

private:
    std::deque<std::string> lines_;
};

} // namespace runtime
