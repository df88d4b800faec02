#include "case_names.h"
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

std::string nameOf(const Arguments& arguments) {
    std::string joined;
    for (const std::string_view argument : arguments)
        joined += std::string(argument) + ' ';
    return caseName(joined);
}

// Arguments that the program leaves to the toolkit, and then opens its window.
class ForTheToolkit : public testing::TestWithParam<Arguments> {};

TEST_P(ForTheToolkit, GetNoAnswer) {
    EXPECT_FALSE(answer(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ForTheToolkit,
    testing::Values(Arguments{}, Arguments{"-platform", "xcb"}, Arguments{"--platform", "wayland"},
                    Arguments{"-style", "fusion"}, Arguments{"-style=fusion"},
                    Arguments{"--stylesheet=a b.qss"}, Arguments{"-reverse", "-widgetcount"},
                    Arguments{"-display", ":1", "-name", "essai", "-nograb"},
                    Arguments{"-qwindowgeometry", "400x300+0+0", "-qwindowtitle", "Essai"},
                    // A value is the option's, whatever it looks like.
                    Arguments{"-qwindowtitle", "--help"}, Arguments{"-style", "--inconnue"},
                    Arguments{"--"}),
    [](const auto& info) { return nameOf(info.param); });

struct Answered {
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

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Answers,
    testing::Values(Answered{{"--help"}, "Utilisation : facteurs [OPTION]...\n"},
                    Answered{{"-h"}, "Utilisation : facteurs [OPTION]...\n"},
                    Answered{{"--version"}, version}, Answered{{"-v"}, version},
                    // After Qt's options, and read in order: the first that calls for an
                    // answer has it.
                    Answered{{"-platform", "xcb", "--version"}, version},
                    Answered{{"--help", "--inconnue"}, "Utilisation"},
                    Answered{{"--version", "--help"}, version}),
    [](const auto& info) { return nameOf(info.param.arguments); });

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
    Arguments arguments;
    std::string_view because;
};

class Refusals : public testing::TestWithParam<Refused> {};

TEST_P(Refusals, SayWhichArgumentAndWhereToLookOnTheStandardError) {
    const auto answered = answer(GetParam().arguments);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 2);
    EXPECT_EQ(answered->output, "");
    EXPECT_EQ(answered->error, "facteurs : " + std::string(GetParam().because) +
                                   "\nSaisissez « facteurs --help » pour plus d'informations.\n");
}

const Refused refusals[] = {
    {{"--inconnue"}, "option inconnue « --inconnue »"},
    {{"-x"}, "option inconnue « -x »"},
    {{"--help=1"}, "option inconnue « --help=1 »"},
    {{"--Help"}, "option inconnue « --Help »"},
    {{"---platform", "xcb"}, "option inconnue « ---platform »"},
    {{"--platform=xcb"}, "option inconnue « --platform=xcb »"},
    {{"-platform", "xcb", "-sytle", "fusion"}, "option inconnue « -sytle »"},
    {{"-platform"}, "l'option « -platform » demande une valeur"},
    {{"-reverse", "--style"}, "l'option « --style » demande une valeur"},
    {{"15"}, "argument inattendu « 15 » : le programme n'en prend aucun"},
    {{"-"}, "argument inattendu « - » : le programme n'en prend aucun"},
    {{"--", "--help"}, "argument inattendu « --help » : le programme n'en prend aucun"},
    {{"-reverse", "fusion"}, "argument inattendu « fusion » : le programme n'en prend aucun"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, Refusals, testing::ValuesIn(refusals),
                         [](const auto& info) { return nameOf(info.param.arguments); });

TEST(CommandLine, AnswersMainsArgumentsAfterTheProgramsName) {
    const char* const asked[] = {"--version"}; // a program's name that would be refused
    EXPECT_EQ(answerCommandLine(1, asked), std::nullopt);
    const char* const none[] = {nullptr};
    EXPECT_EQ(answerCommandLine(0, none), std::nullopt);
}

} // namespace
