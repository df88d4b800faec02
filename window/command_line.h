#pragma once

// What the program answers on its command line before it makes its application object, which
// needs a display: its help, its version, or an error for an argument it does not know, or for
// a value in its environment that Qt would take and cannot use. Qt's own options, such as
// -platform and -style, are left to the toolkit. Plain C++, so that the answers hold with no
// display and no toolkit at all. And what it says when the toolkit cannot start.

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

// Scale factors, for QT_SCALE_FACTOR, that Qt can draw the window at: the window, 377 by 402
// pixels at 1, then fits on the largest screens made (an 8K screen is 4,320 pixels high), with
// its controls a few pixels high at least. Qt takes any number: -1 crashes Qt 6.4, 0, nan, 1e9
// and 0.0001 leave a process with no window, 100 takes 1.7 GB.
inline constexpr double smallestScaleFactor = 0.1;
inline constexpr double largestScaleFactor = 10;

// The refusal of a value of QT_SCALE_FACTOR that is not a number, as Qt writes one, between
// those two; none for an empty one, which Qt ignores.
std::optional<CommandLineAnswer> refusalOfScaleFactor(std::string_view value);

// Writes the answer to main()'s arguments, if they call for one, or else the refusal of its
// environment, and returns the status to end the program with.
std::optional<int> answerCommandLine(int argc, const char* const argv[]);

// What the program says when Qt cannot start: there is no display, or there is one and Qt
// cannot start on it as asked, and then Qt's own lines follow.
inline constexpr std::string_view noDesktop =
    "facteurs : ce programme a besoin d'un bureau graphique (X11 ou Wayland) pour ouvrir sa "
    "fenêtre, et n'en trouve aucun.";
inline constexpr std::string_view cannotStart =
    "facteurs : Qt ne peut pas ouvrir de fenêtre sur la plateforme graphique demandée (option "
    "-platform ou variable QT_QPA_PLATFORM) ; Qt dit :";

} // namespace window
