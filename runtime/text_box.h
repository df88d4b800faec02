#pragma once

// A text box of the window, as the program's code sees it. Texts are UTF-8, with lines
// separated by CR LF whatever the control keeps inside.

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

inline constexpr std::string_view crlf = "\r\n";

// A box whose text the program reads.
class TextBox {
public:
    virtual ~TextBox() = default;

    virtual std::string text() const = 0;
};

// A box that the program also writes, only ever at its top, as a log.
class LogTextBox : public TextBox {
public:
    // Sets the box's text to front followed by what it held, at the cost of front alone, so
    // that a box that only ever grows at the top costs the same whatever it already holds.
    virtual void insertAtStart(std::string_view front) = 0;
};

// A text box held in memory, for running the program's logic with no window.
class MemoryTextBox final : public LogTextBox {
public:
    explicit MemoryTextBox(std::string_view text = {}) { setText(text); }

    std::string text() const override;
    void insertAtStart(std::string_view front) override;

    // What a person typing into the box would do to it.
    void setText(std::string_view text);

private:
    std::vector<std::string> piecesFromTheEnd_; // the text is these pieces, last one first
};

} // namespace runtime
