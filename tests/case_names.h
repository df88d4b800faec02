#pragma once

// Names for the rows of a parameterised test, made from what the row holds, so that a test's
// name says which case it is and stays the same from build to build. GoogleTest accepts only
// letters, digits and underscores, and refuses two rows of one name. (CTest is told to take these
// names as they are: it would otherwise print each row's raw bytes after them.)

#include <cstdio>
#include <string>
#include <string_view>

inline std::string caseName(std::string_view text) {
    constexpr std::size_t longest = 32; // and a test's whole name stays within 100 characters
    std::string name;
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
            (byte >= 'A' && byte <= 'Z'))
            name += c;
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
        else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", byte);
            name += hex;
        }
    }
    if (name.size() > longest || text.size() > longest)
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
