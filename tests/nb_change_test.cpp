#include "change/nb_change.h"
#include "runtime/dispatch.h"
#include "tests/case_names.h"
#include "tests/log_lines.h"

#include <gtest/gtest.h>

namespace {

using change::NbChange;
using runtime::MemoryLogBox;
using runtime::MemoryTextBox;
using runtime::RuntimeError;

// One change of the number box, dispatched as the window does it.
std::optional<RuntimeError> typeIntoNb(MemoryLogBox& result, std::string_view typed) {
    const MemoryTextBox nb(typed);
    return runtime::dispatch([&] { NbChange(nb, result); });
}

struct Change {
    std::string typed;
    std::string line;
};

class NbChangeLines : public testing::TestWithParam<Change> {};

TEST_P(NbChangeLines, PutsTheTextAsTypedAndItsFactorsOnTop) {
    MemoryLogBox result(logOf({}));
    ASSERT_FALSE(typeIntoNb(result, GetParam().typed));
    EXPECT_EQ(result.lines(), logOf({GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NbChangeLines,
    testing::Values(Change{"15", "15 => 3 ; 5"}, Change{"0", "0 => "}, Change{"1", "1 => "},
                    Change{"2", "2 => 2 ; "}, Change{"3", "3 => 3"},
                    Change{"360", "360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "},
                    Change{"2147483647", "2147483647 => 2147483647"},
                    Change{" 15 kg", " 15 kg => 3 ; 5"}, Change{"2,5", "2,5 => 3"},
                    Change{"1 000", "1 000 => 2 ; 2 ; 2 ; 5 ; 5 ; 5 ; "},
                    Change{"1\u00A0024", "1\u00A0024 => 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; "},
                    Change{"", " => "}, Change{"-", "- => "}, Change{"abc", "abc => "},
                    Change{"-0", "-0 => "}, Change{"-0.4", "-0.4 => "},
                    Change{"1e3", "1e3 => 2 ; 2 ; 2 ; 5 ; 5 ; 5 ; "}),
    caseNameOf(&Change::typed));

struct Refusal {
    std::string typed;
    RuntimeError::Kind kind;
};

class NbChangeErrors : public testing::TestWithParam<Refusal> {};

TEST_P(NbChangeErrors, LeaveTheResultsAsTheyWere) {
    MemoryLogBox result(logOf({"12 => 2 ; 2 ; 3 ; "}));
    const auto error = typeIntoNb(result, GetParam().typed);
    ASSERT_TRUE(error) << GetParam().typed;
    EXPECT_EQ(error->kind(), GetParam().kind) << GetParam().typed;
    EXPECT_EQ(result.lines(), logOf({"12 => 2 ; 2 ; 3 ; "}));
}

using Kind = RuntimeError::Kind;
INSTANTIATE_TEST_SUITE_P(
    Errors, NbChangeErrors,
    testing::Values(Refusal{"-5", Kind::NegativeArgument}, Refusal{"-1", Kind::NegativeArgument},
                    Refusal{"- 5", Kind::NegativeArgument},
                    Refusal{"-2147483648", Kind::NegativeArgument},
                    Refusal{"2147483648", Kind::AboveRange},
                    Refusal{"-2147483649", Kind::BelowRange}, Refusal{"1e10", Kind::AboveRange},
                    Refusal{"1e99999", Kind::AboveRange}, Refusal{"-1e99999", Kind::BelowRange},
                    Refusal{"2147483647.5", Kind::AboveRange},
                    Refusal{std::string(1000, '9'), Kind::AboveRange}),
    caseNameOf(&Refusal::typed));

TEST(NbChangeTest, TypingANumberAddsALinePerChangeNewestOnTop) {
    MemoryLogBox result(logOf({}));
    for (const char* typed : {"3", "36", "360", "36"})
        ASSERT_FALSE(typeIntoNb(result, typed));
    EXPECT_EQ(result.lines(), logOf({"36 => 2 ; 2 ; 3 ; 3 ; ", "360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; ",
                                     "36 => 2 ; 2 ; 3 ; 3 ; ", "3 => 3"}));
}

TEST(NbChangeTest, AnErrorBetweenChangesLosesNoLine) {
    MemoryLogBox result(logOf({}));
    ASSERT_FALSE(typeIntoNb(result, "2"));
    const auto error = typeIntoNb(result, "-2");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), RuntimeError::Kind::NegativeArgument);
    ASSERT_TRUE(typeIntoNb(result, "2147483648"));
    ASSERT_FALSE(typeIntoNb(result, "4"));
    EXPECT_EQ(result.lines(), logOf({"4 => 2 ; 2 ; ", "2 => 2 ; "}));
}

// What the change read, as the window hands it on to be said aloud.
TEST(NbChangeTest, GivesTheNumberReadAndItsFactors) {
    MemoryLogBox result(logOf({}));
    const change::NbChanged changed = NbChange(MemoryTextBox("2,5 kg"), result);
    EXPECT_EQ(changed.number, 3);
    EXPECT_EQ(changed.factors, Fonctions::factorsOf(3));
}

} // namespace
