#pragma once

// What the program answers on its command line and refuses of its environment, in plain C++,
// so that it holds with no display and no toolkit at all:
//   - before Qt starts: its help and its version; what Qt would take and must not be given: a
//     platform the program is not made for (one serves the window to the network, unasked;
//     others take the whole screen or crash), an X11 visual (an identifier that the X server
//     has not crashes Qt as it makes the window), a scale factor that Qt cannot draw at (a
//     window too small to see or too large to make); and the start without a desktop to open
//     the window on, which Qt would end with a core dump;
//   - once Qt has taken its own options out of the arguments: whatever is left, which neither
//     the program nor Qt knows.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace window {

struct CommandLineAnswer {
    int status;         // to end the program with
    std::string output; // for the standard output
    std::string error;  // for the standard error
};

// What the program reads of its environment before Qt does.
struct Environment {
    std::string_view platform;           // QT_QPA_PLATFORM
    std::string_view scaleFactor;        // QT_SCALE_FACTOR
    std::string_view screenScaleFactors; // QT_SCREEN_SCALE_FACTORS
    bool desktopNamed = false;           // DISPLAY or WAYLAND_DISPLAY names a display
};

Environment environment();

// The arguments after the program's name.
std::vector<std::string_view> argumentsOf(int argc, const char* const argv[]);

// The platforms the program is made for: X11, Wayland and Windows, and for the tests the two
// that show nothing on a screen.
inline constexpr std::string_view platforms[] = {"xcb",     "wayland",   "wayland-egl",
                                                 "windows", "offscreen", "minimal"};

// The scale factors that Qt draws the window at, between a quarter of its size and ten times.
inline constexpr double smallestScaleFactor = 0.1;
inline constexpr double largestScaleFactor = 10;

// Before Qt starts: the answer to the arguments, read in order until one calls for it, or the
// refusal of the environment; none when Qt may start.
std::optional<CommandLineAnswer> answerBeforeQt(std::span<const std::string_view> arguments,
                                                const Environment& environment);

// Once Qt has taken its options out: the refusal of the first argument left, if any.
std::optional<CommandLineAnswer> refusalOfTheRest(std::span<const std::string_view> arguments);

// Writes the answer out, and returns the status to end the program with: a failure when the
// standard output could not be written, to a full disk say, as for any command.
int writeOut(const CommandLineAnswer& answer);

} // namespace window
