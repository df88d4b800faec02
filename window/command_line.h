#pragma once

// What the program answers on its command line before it makes its application object, which
// needs a display: its help, its version, or an error for an argument it does not know. Qt's
// own options, such as -platform and -style, are left to the toolkit. Plain C++, so that the
// answers hold with no display and no toolkit at all.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace window {

struct CommandLineAnswer {
    int status;         // to end the program with
    std::string output; // for the standard output
    std::string error;  // for the standard error
};

// The answer to the arguments after the program's name, read in order until one calls for an
// answer; none when the program is to open its window.
std::optional<CommandLineAnswer> answerTo(std::span<const std::string_view> arguments);

// Writes the answer to main()'s arguments, if they call for one, and returns the status to end
// the program with.
std::optional<int> answerCommandLine(int argc, const char* const argv[]);

} // namespace window
