#include "window/command_line.h"

#include <algorithm>
#include <array>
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

std::optional<int> answerCommandLine(int argc, const char* const argv[]) {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const std::optional<CommandLineAnswer> answer = answerTo(arguments);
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
