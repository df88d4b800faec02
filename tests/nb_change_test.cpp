#include "change/messages.h"
#include "change/nb_change.h"
#include "tests/case_names.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using change::NbChange;
using Kind = runtime::RuntimeError::Kind;

struct Change {
    std::string typed;
    std::string line;
    friend void PrintTo(const Change& row, std::ostream* out) {
        *out << testing::PrintToString(row.typed) << " gives " << testing::PrintToString(row.line);
    }
};

class NbChangeLines : public testing::TestWithParam<Change> {};

TEST_P(NbChangeLines, AreTheTextAsTypedAndItsFactors) {
    const change::NbChanged changed = NbChange(GetParam().typed);
    EXPECT_EQ(changed.line, GetParam().line);
    EXPECT_EQ(changed.message, "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NbChangeLines,
    testing::Values(Change{"15", "15 => 3 ; 5"}, Change{"0", "0 => "}, Change{"1", "1 => "},
                    Change{"2", "2 => 2 ; "}, Change{"3", "3 => 3"},
                    Change{"360", "360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "},
                    Change{"2147483647", "2147483647 => 2147483647"},
                    Change{" 15 kg", " 15 kg => 3 ; 5"}, Change{"2,5", "2,5 => 3"},
                    Change{"2,4999999999999999999", "2,4999999999999999999 => 3"},
                    Change{"1 000", "1 000 => 2 ; 2 ; 2 ; 5 ; 5 ; 5 ; "},
                    Change{"1\u00A0024", "1\u00A0024 => 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; 2 ; "},
                    Change{"", " => "}, Change{"-", "- => "}, Change{"abc", "abc => "},
                    Change{"-0", "-0 => "}, Change{"-0.4", "-0.4 => "},
                    Change{"1e3", "1e3 => 2 ; 2 ; 2 ; 5 ; 5 ; 5 ; "}),
    caseNameOf(&Change::typed));

struct Refusal {
    std::string typed;
    Kind kind;
    friend void PrintTo(const Refusal& row, std::ostream* out) {
        *out << testing::PrintToString(row.typed) << " refused: " << change::refusal(row.kind);
    }
};

class NbChangeErrors : public testing::TestWithParam<Refusal> {};

// No line for the log; the reason, shown and heard.
TEST_P(NbChangeErrors, MakeNoLineAndSayWhy) {
    const change::NbChanged changed = NbChange(GetParam().typed, 32767);
    EXPECT_EQ(changed.line, std::nullopt);
    EXPECT_EQ(changed.message, change::refusal(GetParam().kind));
    EXPECT_EQ(changed.announcement, change::refusal(GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, NbChangeErrors,
    testing::Values(Refusal{"-5", Kind::NegativeArgument}, Refusal{"-1", Kind::NegativeArgument},
                    Refusal{"- 5", Kind::NegativeArgument},
                    Refusal{"-2147483648", Kind::NegativeArgument},
                    Refusal{"2147483648", Kind::AboveRange},
                    Refusal{"-2147483649", Kind::BelowRange}, Refusal{"1e10", Kind::AboveRange},
                    Refusal{"1e99999", Kind::AboveRange}, Refusal{"-1e99999", Kind::BelowRange},
                    Refusal{"2147483647.5", Kind::AboveRange},
                    Refusal{"2147483647,49999999999", Kind::AboveRange},
                    Refusal{std::string(1000, '9'), Kind::AboveRange}),
    caseNameOf(&Refusal::typed));

// A change that succeeds says its result; after a cut, the cut first, beside the box and aloud.
TEST(NbChangeTest, SaysTheResultAfterTheCut) {
    const change::NbChanged whole = NbChange("12 kg");
    EXPECT_EQ(whole.message, "");
    EXPECT_EQ(whole.announcement, "12 égale 2 fois 2 fois 3");
    const change::NbChanged cut = NbChange("12 kg", 32767);
    EXPECT_EQ(cut.line, "12 kg => 2 ; 2 ; 3 ; ");
    EXPECT_EQ(cut.message, change::textCut(32767));
    EXPECT_EQ(cut.announcement, change::spokenAfter(change::textCut(32767), whole.announcement));
}

} // namespace
