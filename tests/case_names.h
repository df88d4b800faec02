#pragma once

// Names for the rows of a parameterised test, made from what the row holds, so that a test's
// name says which case it is and stays the same from build to build. GoogleTest accepts only
// letters, digits and underscores, and refuses two rows of one name: signs and blanks are named
// in words ("minus5", "1_nbsp_000"), other characters by their code point ("U0661"), a byte that
// is no UTF-8 by its value ("xFF"). (CTest is told to take these names as they are: it would
// otherwise print each row's raw bytes after them.)

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace detail {

// The word for a character that stands apart from the letters and digits around it.
inline std::string_view wordFor(char32_t c) {
    switch (c) {
    case U'\t':
        return "tab";
    case U'\n':
        return "lf";
    case U'\r':
        return "cr";
    case U'\u00A0':
        return "nbsp";
    case U'\u2009':
        return "thinsp";
    case U'\u202F':
        return "narrownbsp";
    default:
        return {};
    }
}

// The next character of a UTF-8 text, and how many bytes it takes; a byte that starts none is
// taken alone, as the value -1 - byte.
inline std::pair<char32_t, std::size_t> nextCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    const std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    if (first >= 0x80 && (first < 0xC2 || first > 0xF4 || length > text.size()))
        return {static_cast<char32_t>(-1 - first), 1};
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {static_cast<char32_t>(-1 - first), 1};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return {c, length};
}

} // namespace detail

inline std::string caseName(std::string_view text) {
    constexpr std::size_t longest = 32; // and a test's whole name stays within 100 characters
    std::string name;
    const auto apart = [&name](std::string_view word) {
        if (!name.empty() && name.back() != '_')
            name += '_';
        name += word;
        name += '_';
    };
    for (std::string_view rest = text; !rest.empty();) {
        const auto [c, length] = detail::nextCharacter(rest);
        rest.remove_prefix(length);
        char hex[16];
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            name += static_cast<char>(c);
        else if (c == ' ')
            name += '_';
        else if (c == '-')
            name += "minus";
        else if (c == '+')
            name += "plus";
        else if (c == '.')
            name += "dot";
        else if (c == ',')
            name += "comma";
        else if (const std::string_view word = detail::wordFor(c); !word.empty())
            apart(word);
        else if (c > 0x10FFFF) // a byte that starts no character
            apart((std::snprintf(hex, sizeof hex, "x%02X", -1 - static_cast<int>(c)), hex));
        else
            apart((std::snprintf(hex, sizeof hex, "U%04X", static_cast<unsigned>(c)), hex));
    }
    while (name.size() > 1 && name.back() == '_' && text.back() != ' ')
        name.pop_back();
    if (name.size() > longest)
        name = name.substr(0, longest - 8) + "_of" + std::to_string(text.size()) + "chars";
    return name.empty() ? "empty" : name;
}

inline std::string caseName(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", number);
    return caseName(text);
}

// The name of a row from one of its members: caseNameOf(&Row::text).
template <typename Member> auto caseNameOf(Member member) {
    return [member](const auto& info) { return caseName(info.param.*member); };
}
