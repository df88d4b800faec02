#pragma once

// A text box of the window, as the program's code sees it: a text to read and set, with lines
// separated by CR LF whatever the control keeps inside. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

inline constexpr std::string_view crlf = "\r\n";

class TextBox {
public:
    virtual ~TextBox() = default;

    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;

    // Gives the same text as setText(front + text()), at the cost of front alone, so that a box
    // that only ever grows at the top costs the same whatever it already holds.
    virtual void insertAtStart(std::string_view front) = 0;
};

// A text box held in memory, for running the program's logic with no window.
class MemoryTextBox final : public TextBox {
public:
    explicit MemoryTextBox(std::string_view text = {}) { setText(text); }

    std::string text() const override;
    void setText(std::string_view text) override;
    void insertAtStart(std::string_view front) override;

private:
    std::vector<std::string> piecesFromTheEnd_; // the text is these pieces, last one first
};

} // namespace runtime
