// Every text that the program says to the person at the keyboard, pinned here, word for word;
// the other tests name them.

#include "change/messages.h"
#include "change/nb_change.h"
#include "tests/primes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using Kind = runtime::RuntimeError::Kind;

TEST(MessagesTest, AreTheseWords) {
    EXPECT_EQ(change::refusal(Kind::AboveRange), "Le plus grand nombre accepté est 2147483647");
    EXPECT_EQ(change::refusal(Kind::BelowRange), "Un nombre négatif n'a pas de décomposition");
    EXPECT_EQ(change::refusal(Kind::NegativeArgument),
              "Un nombre négatif n'a pas de décomposition");
    EXPECT_EQ(change::refusal(Kind::NotANumber), "Ce n'est pas un nombre");
    EXPECT_EQ(change::textCut(32767), "Texte coupé à 32\u202F767 caractères");
    EXPECT_EQ(change::textCut(7), "Texte coupé à 7 caractères");
    EXPECT_EQ(change::textCut(1234567), "Texte coupé à 1\u202F234\u202F567 caractères");
    EXPECT_EQ(
        change::spokenAfter("Texte coupé à 32\u202F767 caractères", "12 égale 2 fois 2 fois 3"),
        "Texte coupé à 32\u202F767 caractères. 12 égale 2 fois 2 fois 3");
}

struct Said {
    std::string typed;
    std::string spoken;
    friend void PrintTo(const Said& row, std::ostream* out) {
        *out << testing::PrintToString(row.typed) << " said " << testing::PrintToString(row.spoken);
    }
};

// What a change's result sounds like, from the text typed, through the change handler.
std::string spokenAfterTyping(std::string_view typed) {
    return change::NbChange(typed).announcement;
}

class SpokenResults : public testing::TestWithParam<Said> {};

TEST_P(SpokenResults, SayTheNumberDecomposedAndItsFactorsAsAProduct) {
    EXPECT_EQ(spokenAfterTyping(GetParam().typed), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Words, SpokenResults,
    testing::Values(Said{"360", "360 égale 2 fois 2 fois 2 fois 3 fois 3 fois 5"},
                    Said{"10", "10 égale 2 fois 5"}, // the last factor left over above the bound
                    Said{"4", "4 égale 2 fois 2"}, Said{"97", "97 est un nombre premier"},
                    Said{"2", "2 est un nombre premier"},
                    Said{"2147483647", "2147483647 est un nombre premier"},
                    Said{"214748364", "214748364 égale 2 fois 2 fois 3 fois 29 fois 43 fois 113 "
                                      "fois 127"},
                    Said{"1", "1 n'a pas de facteur premier"},
                    Said{"0", "0 n'a pas de décomposition en facteurs premiers"},
                    // The number read, not the text: its blanks, its unit, its fraction, nothing.
                    Said{"1 000 000", "1000000 égale 2 fois 2 fois 2 fois 2 fois 2 fois 2 fois 5 "
                                      "fois 5 fois 5 fois 5 fois 5 fois 5"},
                    Said{"15 kg", "15 égale 3 fois 5"}, Said{"2,5", "3 est un nombre premier"},
                    Said{"-0,4", "0 n'a pas de décomposition en facteurs premiers"},
                    Said{"1e3", "1000 égale 2 fois 2 fois 2 fois 5 fois 5 fois 5"},
                    Said{"", "0 n'a pas de décomposition en facteurs premiers"},
                    Said{"abc", "0 n'a pas de décomposition en facteurs premiers"}));

// Over many numbers: no sign that a voice would read as a symbol, a number said prime is
// prime, and the factors said multiply back to the number said.
TEST(SpokenResultsTest, SayOnlyWordsAndDigitsWhoseProductIsTheNumber) {
    std::vector<std::int32_t> numbers(3000);
    std::iota(numbers.begin(), numbers.end(), 0);
    numbers.insert(numbers.end(), {65536, 999983, 1 << 30, 2147483646, 2147483647});
    for (const std::int32_t number : numbers) {
        const std::string spoken = spokenAfterTyping(std::to_string(number));
        ASSERT_EQ(spoken.find_first_of(";=>:,"), std::string::npos) << spoken;
        std::istringstream words(spoken);
        std::int64_t said = -1;
        std::string word;
        words >> said >> word;
        ASSERT_EQ(said, number) << spoken;
        if (number < 2)
            continue;
        if (word == "est") {
            ASSERT_TRUE(isPrimeByTrialDivision(number)) << spoken;
            continue;
        }
        ASSERT_EQ(word, "égale") << spoken;
        std::int64_t product = 1;
        for (std::int64_t factor = 0; words >> factor; words >> word) // "fois" between factors
            product *= factor;
        ASSERT_EQ(product, number) << spoken;
    }
}

} // namespace
