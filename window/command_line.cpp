#include "window/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace window {
namespace {

constexpr std::string_view help =
    "Utilisation : facteurs [OPTION]...\n"
    "Ouvre une fenêtre où l'on tape un nombre entier : à chaque changement, le texte tapé\n"
    "et sa décomposition en facteurs premiers s'ajoutent en tête du journal des résultats.\n"
    "\n"
    "  -h, --help      afficher cette aide et quitter\n"
    "  -v, --version   afficher la version et quitter\n"
    "\n"
    "Les options communes des programmes Qt sont acceptées aussi, notamment :\n"
    "  -platform NOM   la plateforme graphique : xcb (X11) ou wayland\n"
    "  -display ÉCRAN  l'écran X11 où ouvrir la fenêtre, comme :0\n"
    "  -style NOM      le style des contrôles, comme Fusion\n"
    "  -reverse        la fenêtre disposée de droite à gauche\n"
    "\n"
    "La page de manuel facteurs(1) donne toutes ces options, et les règles exactes du\n"
    "programme : comment il lit le texte tapé, ce qu'il refuse, ce qu'il annonce aux\n"
    "lecteurs d'écran.\n";

constexpr std::string_view version = "facteurs " FACTEURS_VERSION "\n";

constexpr std::string_view noDesktop =
    "facteurs : ce programme a besoin d'un bureau graphique (X11 ou Wayland) pour ouvrir sa "
    "fenêtre, et n'en trouve aucun.\n";

std::string quoted(std::string_view text) {
    return "« " + std::string(text) + " »";
}

CommandLineAnswer refusal(const std::string& what) {
    return {2, "",
            "facteurs : " + what + "\nSaisissez « facteurs --help » pour plus d'informations.\n"};
}

// Qt reads its options with one leading dash or two.
std::string_view withOneDash(std::string_view argument) {
    return argument.starts_with("--") ? argument.substr(1) : argument;
}

const char* variable(const char* name) {
    const char* const value = std::getenv(name);
    return value == nullptr ? "" : value;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// Each of a list's items, as Qt splits a list, the empty ones but for a lone one included.
template <typename Check> bool eachItem(std::string_view list, char separator, Check check) {
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (!check(list.substr(start, end - start)))
            return false;
        if (end == list.size())
            return true;
        start = end + 1;
    }
}

// The names of the platforms asked for, to try one after the other, each perhaps with its
// options after ':'.
template <typename Check> bool eachPlatformName(std::string_view asked, Check check) {
    return eachItem(asked, ';', [&check](std::string_view platform) {
        return check(platform.substr(0, platform.find(':')));
    });
}

bool madeFor(std::string_view asked) {
    return eachPlatformName(asked, [](std::string_view name) {
        return name.empty() || std::ranges::find(platforms, name) != std::end(platforms);
    });
}

// "la plateforme graphique « vnc », qui n'est pas de celles du programme : xcb, ... ou minimal"
std::string refusedPlatform(std::string_view asked) {
    std::string said = "la plateforme graphique " + quoted(asked) +
                       ", qui n'est pas de celles du programme : " + std::string(platforms[0]);
    for (std::size_t i = 1; i < std::size(platforms); ++i)
        said.append(i + 1 == std::size(platforms) ? " ou " : ", ").append(platforms[i]);
    return said;
}

// As Qt reads a factor: blanks around it, a sign, a point before the decimals.
bool usableScaleFactor(std::string_view text) {
    std::string_view number = trimmed(text);
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factor);
    return error == std::errc() && end == number.data() + number.size() && std::isfinite(factor) &&
           factor >= smallestScaleFactor && factor <= largestScaleFactor;
}

// As Qt reads a screen's factor: alone, or after the screen's name and '='.
bool usableScreenScaleFactor(std::string_view item) {
    return item.empty() || usableScaleFactor(item.substr(item.rfind('=') + 1));
}

std::string written(double bound) { // as Qt reads it, with a point
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), bound).ptr};
}

// A variable of the environment is its own: no option to look up in the help.
CommandLineAnswer refusalOfAVariable(const std::string& what) {
    return {2, "", "facteurs : " + what + "\n"};
}

std::optional<CommandLineAnswer> refusalOfTheEnvironment(const Environment& environment) {
    const std::string range =
        "de " + written(smallestScaleFactor) + " à " + written(largestScaleFactor);
    if (!madeFor(environment.platform))
        return refusalOfAVariable("QT_QPA_PLATFORM demande " +
                                  refusedPlatform(environment.platform) + ".");
    if (!environment.scaleFactor.empty() && !usableScaleFactor(environment.scaleFactor))
        return refusalOfAVariable("QT_SCALE_FACTOR vaut " + quoted(environment.scaleFactor) +
                                  ", où Qt attend un facteur d'échelle " + range +
                                  ", écrit avec un point, comme 1.5.");
    if (!eachItem(environment.screenScaleFactors, ';', usableScreenScaleFactor))
        return refusalOfAVariable("QT_SCREEN_SCALE_FACTORS vaut " +
                                  quoted(environment.screenScaleFactors) +
                                  ", où Qt attend des facteurs d'échelle " + range +
                                  ", écrits avec un point, séparés par « ; », chacun seul ou "
                                  "après le nom de son écran et « = », comme 1.5;2.");
    return std::nullopt;
}

// Whether each platform asked for, or Qt's own choice, opens a window on a display.
bool needsADesktop(std::string_view asked) {
    return eachPlatformName(
        asked, [](std::string_view name) { return name != "offscreen" && name != "minimal"; });
}

} // namespace

Environment environment() {
    const auto named = [](const char* name) { return *variable(name) != '\0'; };
    return {variable("QT_QPA_PLATFORM"), variable("QT_SCALE_FACTOR"),
            variable("QT_SCREEN_SCALE_FACTORS"), named("DISPLAY") || named("WAYLAND_DISPLAY")};
}

std::vector<std::string_view> argumentsOf(int argc, const char* const argv[]) {
    return {argv + std::min(argc, 1), argv + argc};
}

std::optional<CommandLineAnswer> answerBeforeQt(std::span<const std::string_view> arguments,
                                                const Environment& environment) {
    std::string_view platform = environment.platform; // -platform wins over the variable
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help")
            return CommandLineAnswer{EXIT_SUCCESS, std::string(help), ""};
        if (argument == "-v" || argument == "--version")
            return CommandLineAnswer{EXIT_SUCCESS, std::string(version), ""};
        if (withOneDash(argument) == "-visual")
            return refusal("option refusée " + quoted(argument) +
                           " : un visuel que le serveur X n'a pas arrêterait Qt en pleine "
                           "création de la fenêtre");
        if (withOneDash(argument) == "-platform") {
            if (++i == arguments.size())
                return refusal("l'option " + quoted(argument) + " demande une valeur");
            if (!madeFor(arguments[i]))
                return refusal("l'option " + quoted(argument) + " demande " +
                               refusedPlatform(arguments[i]));
            platform = arguments[i];
        }
    }
    if (auto refused = refusalOfTheEnvironment(environment))
        return refused;
#ifndef _WIN32 // where a window always has a desktop
    if (!environment.desktopNamed && needsADesktop(platform))
        return CommandLineAnswer{EXIT_FAILURE, "", std::string(noDesktop)};
#endif
    return std::nullopt;
}

std::optional<CommandLineAnswer> refusalOfTheRest(std::span<const std::string_view> arguments) {
    if (arguments.empty())
        return std::nullopt;
    const std::string_view argument = arguments.front();
    if (argument.starts_with('-') && argument != "-")
        return refusal("option inconnue " + quoted(argument));
    return refusal("argument inattendu " + quoted(argument) + " : le programme n'en prend aucun");
}

int writeOut(const CommandLineAnswer& answer) {
    std::fputs(answer.output.c_str(), stdout);
    std::fputs(answer.error.c_str(), stderr);
    if (std::fflush(stdout) != 0) {
        std::fputs("facteurs : erreur d'écriture sur la sortie standard\n", stderr);
        return EXIT_FAILURE;
    }
    return answer.status;
}

} // namespace window
