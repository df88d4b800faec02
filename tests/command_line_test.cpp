#include "window/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace window {
// As a failure shows an answer.
void PrintTo(const CommandLineAnswer& answer, std::ostream* out) {
    *out << "status " << answer.status << ", output " << testing::PrintToString(answer.output)
         << ", error " << testing::PrintToString(answer.error);
}
} // namespace window

namespace {

using window::CommandLineAnswer;
using window::Environment;

using Arguments = std::vector<std::string_view>;

// A desktop to open the window on, and nothing else asked of Qt.
constexpr Environment onADesktop{"", "", "", true};

std::optional<CommandLineAnswer> answer(const Arguments& arguments,
                                        const Environment& environment = onADesktop) {
    return window::answerBeforeQt(arguments, environment);
}

const std::string seeHelp = "\nSaisissez « facteurs --help » pour plus d'informations.\n";
const std::string version = "facteurs " FACTEURS_VERSION "\n";

// Each row of a table is named for what it shows, as a test's name is.
template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info) {
    return std::string(info.param.name);
}

struct LeftToQt {
    std::string_view name;
    Arguments arguments;
    Environment environment = onADesktop;
    friend void PrintTo(const LeftToQt& row, std::ostream* out) {
        *out << testing::PrintToString(row.arguments)
             << " with QT_QPA_PLATFORM=" << testing::PrintToString(row.environment.platform);
    }
};

// What the program leaves to Qt, which then opens the window.
class ForQt : public testing::TestWithParam<LeftToQt> {};

TEST_P(ForQt, GetNoAnswer) {
    EXPECT_EQ(answer(GetParam().arguments, GetParam().environment), std::nullopt);
}

const LeftToQt leftToQt[] = {
    {"none", {}},
    {"x11", {"-platform", "xcb"}},
    {"wayland_with_two_dashes", {"--platform", "wayland"}},
    {"wayland_egl", {"-platform", "wayland-egl"}},
    {"a_platform_with_its_options", {"-platform", "xcb:nodri3"}},
    {"platforms_one_after_the_other", {"-platform", "wayland;xcb"}},
    {"offscreen_without_a_desktop", {"-platform", "offscreen"}, {"", "", "", false}},
    {"minimal_from_the_variable", {}, {"minimal", "", "", false}},
    {"a_platform_asked_twice", {"-platform", "xcb"}, {"wayland", "", "", true}},
    {"style", {"-style", "fusion"}},
    {"options_qt_reads_and_the_program_leaves", {"-display", ":1", "-reverse", "--inconnue"}},
    {"the_scale_factors_qt_draws_at", {}, {"", " 1.5 ", "2;HDMI-1=0.75;;+1e0", true}},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, ForQt, testing::ValuesIn(leftToQt), rowName<LeftToQt>);

struct Answered {
    std::string_view name;
    Arguments arguments;
    std::string_view output; // the start of it
};

class Answers : public testing::TestWithParam<Answered> {};

TEST_P(Answers, GoToTheStandardOutputAndSucceed) {
    // Without a desktop: they need none.
    const auto answered = answer(GetParam().arguments, {"", "", "", false});
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 0);
    EXPECT_TRUE(answered->output.starts_with(GetParam().output)) << answered->output;
    EXPECT_TRUE(answered->output.ends_with('\n'));
    EXPECT_EQ(answered->error, "");
}

const Answered answers[] = {
    {"help", {"--help"}, "Utilisation : facteurs [OPTION]...\n"},
    {"h", {"-h"}, "Utilisation : facteurs [OPTION]...\n"},
    {"version", {"--version"}, version},
    {"v", {"-v"}, version},
    // Read in order: the first that calls for an answer has it.
    {"version_after_an_option_of_Qt", {"-platform", "xcb", "--version"}, version},
    {"help_before_a_refused_option", {"--help", "-visual", "0"}, "Utilisation"},
    {"version_before_help", {"--version", "--help"}, version},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, Answers, testing::ValuesIn(answers), rowName<Answered>);

TEST(CommandLine, VersionIsOneLine) {
    EXPECT_EQ(answer({"--version"})->output, version);
}

TEST(CommandLine, HelpNamesEveryOptionOfItsOwnAndTheManualPageForTheRules) {
    const std::string help = answer({"--help"})->output;
    for (const std::string_view option :
         {"-h, --help", "-v, --version", "-platform", "facteurs(1)"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The help is short: the program's exact rules are in the manual page, which it says.
    EXPECT_NE(help.find("règles exactes", help.find("facteurs(1)")), std::string::npos) << help;
}

struct Refused {
    std::string_view name;
    Arguments arguments;
    Environment environment;
    std::string error;
    friend void PrintTo(const Refused& row, std::ostream* out) {
        *out << testing::PrintToString(row.arguments);
    }
};

class Refusals : public testing::TestWithParam<Refused> {};

// Before Qt starts, with status 2, on the standard error.
TEST_P(Refusals, SayWhyBeforeQtStarts) {
    const auto answered = answer(GetParam().arguments, GetParam().environment);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 2);
    EXPECT_EQ(answered->output, "");
    EXPECT_EQ(answered->error, GetParam().error);
}

const std::string theirs = ", qui n'est pas de celles du programme : xcb, wayland, wayland-egl, "
                           "windows, offscreen ou minimal";
const std::string range = "de 0.1 à 10";
std::string scaleFactor(std::string_view value) {
    return "facteurs : QT_SCALE_FACTOR vaut « " + std::string(value) +
           " », où Qt attend un facteur d'échelle " + range + ", écrit avec un point, comme 1.5.\n";
}
std::string screenScaleFactors(std::string_view value) {
    return "facteurs : QT_SCREEN_SCALE_FACTORS vaut « " + std::string(value) +
           " », où Qt attend des facteurs d'échelle " + range +
           ", écrits avec un point, séparés par « ; », chacun seul ou après le nom de son écran "
           "et « = », comme 1.5;2.\n";
}

const Refused refusals[] = {
    {"vnc",
     {"-platform", "vnc"},
     onADesktop,
     "facteurs : l'option « -platform » demande la plateforme graphique « vnc »" + theirs +
         seeHelp},
    {"linuxfb_with_two_dashes",
     {"--platform", "linuxfb"},
     onADesktop,
     "facteurs : l'option « --platform » demande la plateforme graphique « linuxfb »" + theirs +
         seeHelp},
    {"vnc_with_its_options",
     {"-platform", "vnc:size=800x600"},
     onADesktop,
     "facteurs : l'option « -platform » demande la plateforme graphique « vnc:size=800x600 »" +
         theirs + seeHelp},
    {"vnc_after_one_of_its_own",
     {"-platform", "xcb;vnc"},
     onADesktop,
     "facteurs : l'option « -platform » demande la plateforme graphique « xcb;vnc »" + theirs +
         seeHelp},
    {"vnc_from_the_variable",
     {},
     {"vnc", "", "", true},
     "facteurs : QT_QPA_PLATFORM demande la plateforme graphique « vnc »" + theirs + ".\n"},
    {"eglfs_from_the_variable_without_a_desktop",
     {},
     {"eglfs", "", "", false},
     "facteurs : QT_QPA_PLATFORM demande la plateforme graphique « eglfs »" + theirs + ".\n"},
    {"a_platform_without_its_value",
     {"-reverse", "-platform"},
     onADesktop,
     "facteurs : l'option « -platform » demande une valeur" + seeHelp},
    {"a_visual",
     {"-visual", "0"},
     onADesktop,
     "facteurs : option refusée « -visual » : un visuel que le serveur X n'a pas arrêterait Qt "
     "en pleine création de la fenêtre" +
         seeHelp},
    {"a_visual_with_two_dashes",
     {"-style", "fusion", "--visual"},
     onADesktop,
     "facteurs : option refusée « --visual » : un visuel que le serveur X n'a pas arrêterait Qt "
     "en pleine création de la fenêtre" +
         seeHelp},
    {"a_billion_times", {}, {"", "1e9", "", true}, scaleFactor("1e9")},
    {"a_screen_a_billion_times", {}, {"", "", "1e9", true}, screenScaleFactors("1e9")},
    {"a_screen_infinitely", {}, {"", "", "inf", true}, screenScaleFactors("inf")},
    {"a_named_screen_next_to_nothing",
     {},
     {"", "", "1;HDMI-1=1e-9", true},
     screenScaleFactors("1;HDMI-1=1e-9")},
    {"a_screen_with_a_decimal_comma", {}, {"", "", "1,5", true}, screenScaleFactors("1,5")},
    {"a_named_screen_without_its_factor",
     {},
     {"", "", "HDMI-1=", true},
     screenScaleFactors("HDMI-1=")},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, Refusals, testing::ValuesIn(refusals), rowName<Refused>);

struct ScaleFactor {
    std::string_view name;
    std::string_view value;
    friend void PrintTo(const ScaleFactor& row, std::ostream* out) {
        *out << testing::PrintToString(row.value);
    }
};

// Scale factors that Qt can draw the window at, written as Qt reads them, and the empty value,
// which Qt ignores.
class UsableScaleFactors : public testing::TestWithParam<ScaleFactor> {};

TEST_P(UsableScaleFactors, AreLeftToQt) {
    EXPECT_EQ(answer({}, {"", GetParam().value, "", true}), std::nullopt);
    EXPECT_EQ(answer({}, {"", "", GetParam().value, true}), std::nullopt);
}

const ScaleFactor usableScaleFactors[] = {
    {"one", "1"},
    {"two", "2"},
    {"one_and_a_half", "1.5"},
    {"three_quarters", "0.75"},
    {"the_smallest", "0.1"},
    {"the_largest", "10"},
    {"the_largest_with_a_decimal", "10.0"},
    {"between_blanks", " 2 "},
    {"with_a_plus", "+1.25"},
    {"with_an_exponent", "1e0"},
    {"empty", ""},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, UsableScaleFactors, testing::ValuesIn(usableScaleFactors),
                         rowName<ScaleFactor>);

// Those that Qt takes and cannot use (a crash, no window, gigabytes), and those it does not
// read as a number and ignores, as the French decimal comma.
class UnusableScaleFactors : public testing::TestWithParam<ScaleFactor> {};

TEST_P(UnusableScaleFactors, AreRefusedBeforeQtStarts) {
    EXPECT_EQ(answer({}, {"", GetParam().value, "", true})->error, scaleFactor(GetParam().value));
    EXPECT_EQ(answer({}, {"", "", GetParam().value, true})->error,
              screenScaleFactors(GetParam().value));
}

const ScaleFactor unusableScaleFactors[] = {
    {"minus_one", "-1"},
    {"zero", "0"},
    {"minus_zero", "-0"},
    {"not_a_number", "nan"},
    {"infinity", "inf"},
    {"minus_infinity", "-inf"},
    {"a_billion", "1e9"},
    {"a_ten_thousandth", "0.0001"},
    {"next_to_nothing", "1e-300"},
    {"a_hundred", "100"},
    {"just_above_the_largest", "10.01"},
    {"just_below_the_smallest", "0.099"},
    {"a_word", "abc"},
    {"a_number_and_a_letter", "2x"},
    {"a_blank", " "},
    {"two_numbers", "1 5"},
    {"hexadecimal", "0x2"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, UnusableScaleFactors, testing::ValuesIn(unusableScaleFactors),
                         rowName<ScaleFactor>);

// A window needs a desktop, and Qt ends a start without one with a core dump.
TEST(CommandLine, WithoutADesktopSaysSoAndFails) {
#ifdef _WIN32
    GTEST_SKIP() << "a window always has a desktop on Windows, where the program asks for none";
#endif
    const std::string noDesktop = "facteurs : ce programme a besoin d'un bureau graphique (X11 ou "
                                  "Wayland) pour ouvrir sa fenêtre, et n'en trouve aucun.\n";
    for (const Arguments& arguments :
         {Arguments{}, Arguments{"-platform", "xcb"}, Arguments{"-platform", "wayland;xcb"}}) {
        const auto answered = answer(arguments, {"", "", "", false});
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->status, 1);
        EXPECT_EQ(answered->error, noDesktop);
    }
}

struct LeftOver {
    std::string_view name;
    Arguments arguments;
    std::string because;
    friend void PrintTo(const LeftOver& row, std::ostream* out) {
        *out << testing::PrintToString(row.arguments);
    }
};

// What Qt left of the arguments, once it took its own options out: the first is refused.
class TheRest : public testing::TestWithParam<LeftOver> {};

TEST_P(TheRest, IsRefused) {
    const auto refused = window::refusalOfTheRest(GetParam().arguments);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 2);
    EXPECT_EQ(refused->output, "");
    EXPECT_EQ(refused->error, "facteurs : " + GetParam().because + seeHelp);
}

const LeftOver leftOver[] = {
    {"unknown", {"--inconnue"}, "option inconnue « --inconnue »"},
    {"unknown_short", {"-x", "15"}, "option inconnue « -x »"},
    {"help_with_a_value", {"--help=1"}, "option inconnue « --help=1 »"},
    {"the_end_of_options", {"--"}, "option inconnue « -- »"},
    {"a_number", {"15"}, "argument inattendu « 15 » : le programme n'en prend aucun"},
    {"a_dash", {"-"}, "argument inattendu « - » : le programme n'en prend aucun"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, TheRest, testing::ValuesIn(leftOver), rowName<LeftOver>);

TEST(CommandLine, NothingLeftIsRefusedOfNothing) {
    EXPECT_EQ(window::refusalOfTheRest({}), std::nullopt);
}

TEST(CommandLine, TakesMainsArgumentsAfterTheProgramsName) {
    const char* const asked[] = {"facteurs", "--version"};
    EXPECT_EQ(window::argumentsOf(2, asked), Arguments{"--version"});
    const char* const none[] = {nullptr};
    EXPECT_EQ(window::argumentsOf(0, none), Arguments{});
}

} // namespace
