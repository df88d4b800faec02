#pragma once

// The results box as the tests read it: its lines, top first. It starts with the heading and
// the line break after it, so that its last line is empty for as long as the user leaves the
// bottom of the box alone.

#include <deque>
#include <string>
#include <string_view>

inline constexpr std::string_view heading = "Resultats :";

// The lines of a results box that holds these results, newest first, above its heading.
inline std::deque<std::string> logOf(std::deque<std::string> results) {
    results.emplace_back(heading);
    results.emplace_back();
    return results;
}
