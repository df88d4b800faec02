#include "window/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using window::answerCommandLine;
using window::answerTo;
using window::CommandLineAnswer;

using Arguments = std::vector<std::string_view>;

std::optional<CommandLineAnswer> answer(const Arguments& arguments) {
    return answerTo(arguments);
}

// Each row of a table is named for what it shows, as a test's name is.
template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info) {
    return std::string(info.param.name);
}

struct LeftToTheToolkit {
    std::string_view name;
    Arguments arguments;
};

// Arguments that the program leaves to the toolkit, and then opens its window.
class ForTheToolkit : public testing::TestWithParam<LeftToTheToolkit> {};

TEST_P(ForTheToolkit, GetNoAnswer) {
    EXPECT_FALSE(answer(GetParam().arguments));
}

const LeftToTheToolkit leftToTheToolkit[] = {
    {"none", {}},
    {"platform", {"-platform", "xcb"}},
    {"platform_with_two_dashes", {"--platform", "wayland"}},
    {"style", {"-style", "fusion"}},
    {"style_with_equals", {"-style=fusion"}},
    {"stylesheet_with_a_blank", {"--stylesheet=a b.qss"}},
    {"two_without_values", {"-reverse", "-widgetcount"}},
    {"three_of_X11", {"-display", ":1", "-name", "essai", "-nograb"}},
    {"geometry_and_title", {"-qwindowgeometry", "400x300+0+0", "-qwindowtitle", "Essai"}},
    // A value is the option's, whatever it looks like.
    {"a_value_like_help", {"-qwindowtitle", "--help"}},
    {"a_value_like_an_option", {"-style", "--inconnue"}},
    {"the_end_of_options", {"--"}},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, ForTheToolkit, testing::ValuesIn(leftToTheToolkit),
                         rowName<LeftToTheToolkit>);

struct Answered {
    std::string_view name;
    Arguments arguments;
    std::string_view output; // the start of it
};

class Answers : public testing::TestWithParam<Answered> {};

TEST_P(Answers, GoToTheStandardOutputAndSucceed) {
    const auto answered = answer(GetParam().arguments);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 0);
    EXPECT_TRUE(answered->output.starts_with(GetParam().output)) << answered->output;
    EXPECT_TRUE(answered->output.ends_with('\n'));
    EXPECT_EQ(answered->error, "");
}

const std::string version = "facteurs " FACTEURS_VERSION "\n";

const Answered answers[] = {
    {"help", {"--help"}, "Utilisation : facteurs [OPTION]...\n"},
    {"h", {"-h"}, "Utilisation : facteurs [OPTION]...\n"},
    {"version", {"--version"}, version},
    {"v", {"-v"}, version},
    // After Qt's options, and read in order: the first that calls for an answer has it.
    {"version_after_an_option_of_Qt", {"-platform", "xcb", "--version"}, version},
    {"help_before_an_unknown_option", {"--help", "--inconnue"}, "Utilisation"},
    {"version_before_help", {"--version", "--help"}, version},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, Answers, testing::ValuesIn(answers), rowName<Answered>);

TEST(CommandLine, VersionIsOneLine) {
    EXPECT_EQ(answer({"--version"})->output, version);
}

TEST(CommandLine, HelpNamesEveryOptionOfItsOwnAndTheManualPage) {
    const std::string help = answer({"--help"})->output;
    for (const std::string_view option :
         {"-h, --help", "-v, --version", "-platform", "facteurs(1)"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

struct Refused {
    std::string_view name;
    Arguments arguments;
    std::string_view because;
};

class Refusals : public testing::TestWithParam<Refused> {};

// Which argument, and where to look, on the standard error.
TEST_P(Refusals, SayWhyAndWhereToLook) {
    const auto answered = answer(GetParam().arguments);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 2);
    EXPECT_EQ(answered->output, "");
    EXPECT_EQ(answered->error, "facteurs : " + std::string(GetParam().because) +
                                   "\nSaisissez « facteurs --help » pour plus d'informations.\n");
}

const Refused refusals[] = {
    {"unknown", {"--inconnue"}, "option inconnue « --inconnue »"},
    {"unknown_short", {"-x"}, "option inconnue « -x »"},
    {"help_with_a_value", {"--help=1"}, "option inconnue « --help=1 »"},
    {"help_in_capitals", {"--Help"}, "option inconnue « --Help »"},
    {"three_dashes", {"---platform", "xcb"}, "option inconnue « ---platform »"},
    {"platform_with_equals", {"--platform=xcb"}, "option inconnue « --platform=xcb »"},
    {"misspelt_after_another",
     {"-platform", "xcb", "-sytle", "fusion"},
     "option inconnue « -sytle »"},
    {"platform_without_a_value", {"-platform"}, "l'option « -platform » demande une valeur"},
    {"style_without_a_value", {"-reverse", "--style"}, "l'option « --style » demande une valeur"},
    {"a_number", {"15"}, "argument inattendu « 15 » : le programme n'en prend aucun"},
    {"a_dash", {"-"}, "argument inattendu « - » : le programme n'en prend aucun"},
    {"after_the_end_of_options",
     {"--", "--help"},
     "argument inattendu « --help » : le programme n'en prend aucun"},
    {"a_value_for_an_option_that_takes_none",
     {"-reverse", "fusion"},
     "argument inattendu « fusion » : le programme n'en prend aucun"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, Refusals, testing::ValuesIn(refusals), rowName<Refused>);

TEST(CommandLine, AnswersMainsArgumentsAfterTheProgramsName) {
    const char* const asked[] = {"--version"}; // a program's name that would be refused
    EXPECT_EQ(answerCommandLine(1, asked), std::nullopt);
    const char* const none[] = {nullptr};
    EXPECT_EQ(answerCommandLine(0, none), std::nullopt);
}

} // namespace
