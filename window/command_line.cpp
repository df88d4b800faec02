#include "window/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// The options that Qt takes out of the command line as it starts, in QCoreApplication,
// QGuiApplication, QApplication and its X11 platform, and whether each takes the next argument
// as its value. Qt reads each with one leading dash or two.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array qtOptions{
    QtOption{"-platform", true},        QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},   QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true}, QtOption{"-geometry", true},
    QtOption{"-qwindowtitle", true},    QtOption{"-title", true},
    QtOption{"-qwindowicon", true},     QtOption{"-icon", true},
    QtOption{"-session", true},         QtOption{"-style", true},
    QtOption{"-stylesheet", true},      QtOption{"-qmljsdebugger", true},
    QtOption{"-display", true},         QtOption{"-name", true},
    QtOption{"-visual", true},          QtOption{"-reverse", false},
    QtOption{"-widgetcount", false},    QtOption{"-testability", false},
    QtOption{"-nograb", false},         QtOption{"-dograb", false},
};
// Those that Qt also reads with their value after "=", as in -style=fusion.
constexpr std::array qtOptionsWithEquals{"-style=", "-stylesheet=", "-qmljsdebugger="};

CommandLineAnswer refusal(const std::string& what) {
    return {2, "",
            "facteurs : " + what + "\nSaisissez « facteurs --help » pour plus d'informations.\n"};
}

std::string quoted(std::string_view argument) {
    return "« " + std::string(argument) + " »";
}

CommandLineAnswer unexpected(std::string_view argument) {
    return refusal("argument inattendu " + quoted(argument) + " : le programme n'en prend aucun");
}

} // namespace

std::optional<CommandLineAnswer> answerTo(std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help")
            return CommandLineAnswer{EXIT_SUCCESS, std::string(help), ""};
        if (argument == "-v" || argument == "--version")
            return CommandLineAnswer{EXIT_SUCCESS, std::string(version), ""};
        if (argument == "--") { // the end of the options, and nothing may follow it
            if (i + 1 < arguments.size())
                return unexpected(arguments[i + 1]);
            break;
        }
        if (!argument.starts_with('-') || argument == "-")
            return unexpected(argument);

        const std::string_view name = argument.starts_with("--") ? argument.substr(1) : argument;
        if (std::ranges::any_of(qtOptionsWithEquals,
                                [&](std::string_view prefix) { return name.starts_with(prefix); }))
            continue;
        const auto qt = std::ranges::find(qtOptions, name, &QtOption::name);
        if (qt == qtOptions.end())
            return refusal("option inconnue " + quoted(argument));
        if (qt->takesValue && ++i == arguments.size())
            return refusal("l'option " + quoted(argument) + " demande une valeur");
    }
    return std::nullopt;
}

std::optional<CommandLineAnswer> refusalOfScaleFactor(std::string_view value) {
    if (value.empty())
        return std::nullopt;
    // As Qt reads it: blanks around it, a sign, a point before the decimals.
    std::string_view number = value;
    number.remove_prefix(std::min(number.find_first_not_of(" \t\n\v\f\r"), number.size()));
    number.remove_suffix(number.size() - (number.find_last_not_of(" \t\n\v\f\r") + 1));
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factor);
    if (error == std::errc() && end == number.data() + number.size() && std::isfinite(factor) &&
        factor >= smallestScaleFactor && factor <= largestScaleFactor)
        return std::nullopt;
    const auto written = [](double bound) { // as Qt reads it, with a point
        std::array<char, 32> text{};
        char* const last = text.data() + text.size();
        return std::string(text.data(), std::to_chars(text.data(), last, bound).ptr);
    };
    return CommandLineAnswer{
        2, "",
        "facteurs : QT_SCALE_FACTOR vaut " + quoted(value) +
            ", où Qt attend un facteur d'échelle de " + written(smallestScaleFactor) + " à " +
            written(largestScaleFactor) + ", écrit avec un point, comme 1.5.\n"};
}

std::optional<int> answerCommandLine(int argc, const char* const argv[]) {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    std::optional<CommandLineAnswer> answer = answerTo(arguments);
    if (const char* const factor = std::getenv("QT_SCALE_FACTOR"); !answer && factor != nullptr)
        answer = refusalOfScaleFactor(factor);
    if (!answer)
        return std::nullopt;
    std::fputs(answer->output.c_str(), stdout);
    std::fputs(answer->error.c_str(), stderr);
    // As for any command, an answer that could not be written, to a full disk say, fails.
    if (std::fflush(stdout) != 0) {
        std::fputs("facteurs : erreur d'écriture sur la sortie standard\n", stderr);
        return EXIT_FAILURE;
    }
    return answer->status;
}

} // namespace window
