#include "factorisation/notation.h"
#include "runtime/runtime_error.h"
#include "tests/case_names.h"
#include "tests/literal_decomposer.h"
#include "tests/primes.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace {

struct Decomposition {
    std::int32_t number;
    std::string list;
    std::int32_t left; // what Decomposer leaves in its caller's variable
};

std::string repeated(std::string_view text, int times) {
    std::string repetition;
    for (int i = 0; i < times; ++i)
        repetition += text;
    return repetition;
}

class FactorListCases : public testing::TestWithParam<Decomposition> {};

// What the log shows.
TEST_P(FactorListCases, ListsTheFactorsWithTheirSeparators) {
    EXPECT_EQ(Fonctions::factorList(Fonctions::factorsOf(GetParam().number)), GetParam().list);
}

// The same list through the procedure of the module's history, which leaves in its caller's
// variable what the divisions left.
TEST_P(FactorListCases, DecomposerGivesTheListAndLeavesWhatIsLeft) {
    std::int32_t n = GetParam().number;
    EXPECT_EQ(Fonctions::Decomposer(n), GetParam().list);
    EXPECT_EQ(n, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FactorListCases,
    testing::Values(Decomposition{0, "", 0}, Decomposition{1, "", 1}, Decomposition{2, "2 ; ", 1},
                    Decomposition{3, "3", 3}, Decomposition{4, "2 ; 2 ; ", 1},
                    Decomposition{6, "2 ; 3 ; ", 1}, Decomposition{10, "2 ; 5", 5},
                    Decomposition{12, "2 ; 2 ; 3 ; ", 1}, Decomposition{15, "3 ; 5", 5},
                    Decomposition{49, "7 ; 7 ; ", 1}, Decomposition{97, "97", 97},
                    Decomposition{360, "2 ; 2 ; 2 ; 3 ; 3 ; 5 ; ", 1},
                    Decomposition{2147483647, "2147483647", 2147483647},
                    Decomposition{1 << 30, repeated("2 ; ", 30), 1},
                    Decomposition{2147117569, "46337 ; 46337 ; ", 1}),
    caseNameOf(&Decomposition::number));

struct Found {
    std::int32_t number;
    std::vector<std::uint32_t> divided;
    std::optional<std::uint32_t> leftOver;
};

class FactorsOfCases : public testing::TestWithParam<Found> {};

TEST_P(FactorsOfCases, AreThoseDividedOutThenTheOneLeftOver) {
    const Fonctions::Factors factors = Fonctions::factorsOf(GetParam().number);
    const auto divided = factors.divided();
    EXPECT_EQ(std::vector(divided.begin(), divided.end()), GetParam().divided);
    EXPECT_EQ(factors.leftOver(), GetParam().leftOver);
    std::vector<std::uint32_t> all = GetParam().divided;
    if (GetParam().leftOver)
        all.push_back(*GetParam().leftOver);
    EXPECT_EQ(std::vector(factors.all().begin(), factors.all().end()), all);
}

INSTANTIATE_TEST_SUITE_P(Table, FactorsOfCases,
                         testing::Values(Found{0, {}, {}}, Found{1, {}, {}}, Found{2, {2}, {}},
                                         Found{3, {}, 3}, Found{10, {2}, 5}, Found{49, {7, 7}, {}},
                                         Found{360, {2, 2, 2, 3, 3, 5}, {}},
                                         Found{2147483647, {}, 2147483647},
                                         Found{1 << 30, std::vector<std::uint32_t>(30, 2), {}},
                                         Found{2 * 1073741789, {2}, 1073741789}),
                         caseNameOf(&Found::number));

// The factor list must agree with the literal trial division, and Decomposer with it, list and
// leftover alike.
void expectAgreesWithLiteralLoop(std::int32_t number) {
    std::int32_t expectedLeft = number;
    const std::string expected = literalDecomposer(expectedLeft);
    const std::string list = Fonctions::factorList(Fonctions::factorsOf(number));
    std::int32_t left = number;
    const std::string decomposed = Fonctions::Decomposer(left);
    if (list != expected || decomposed != expected || left != expectedLeft)
        ADD_FAILURE() << number << ": \"" << list << "\", Decomposer \"" << decomposed
                      << "\" leaving " << left << ", expected \"" << expected << "\" leaving "
                      << expectedLeft;
}

TEST(FactorListTest, AgreesWithTheLiteralLoopUpToAMillion) {
    for (std::int32_t n = 0; n <= 1'000'000; ++n)
        expectAgreesWithLiteralLoop(n);
}

// The count primes at most from, and the count primes above it unless told otherwise.
std::vector<std::int32_t> primesAround(std::int32_t from, int count, bool above = true) {
    std::vector<std::int32_t> primes;
    for (std::int64_t n = from; static_cast<int>(primes.size()) < count; --n)
        if (isPrimeByTrialDivision(n))
            primes.push_back(static_cast<std::int32_t>(n));
    for (std::int64_t n = std::int64_t{from} + 1;
         above && static_cast<int>(primes.size()) < 2 * count; ++n)
        if (isPrimeByTrialDivision(n))
            primes.push_back(static_cast<std::int32_t>(n));
    return primes;
}

TEST(FactorListTest, AgreesWithTheLiteralLoopAtTheBound) {
    // The largest bound is 46341: primes on either side of it, their squares and products.
    const auto primes = primesAround(46341, 12);
    for (const std::int64_t p : primes) {
        for (const std::int64_t q : primes)
            if (p * q <= 2147483647)
                expectAgreesWithLiteralLoop(static_cast<std::int32_t>(p * q));
        for (std::int64_t small = 2; small * p <= 2147483647; small = small * 3 + 1)
            expectAgreesWithLiteralLoop(static_cast<std::int32_t>(small * p));
    }
    for (int power = 0; power <= 30; ++power) {
        expectAgreesWithLiteralLoop(1 << power);
        expectAgreesWithLiteralLoop((1 << power) - 1 + (1 << power));
    }
    for (const std::int32_t p : primesAround(2147483647, 10, false))
        expectAgreesWithLiteralLoop(p);
}

TEST(FactorListTest, AgreesWithTheLiteralLoopAcrossTheRange) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::int32_t> anyNumber(0, 2147483647);
    for (int i = 0; i < 3000; ++i)
        expectAgreesWithLiteralLoop(anyNumber(random));
    for (std::int32_t n = 2147483647; n > 2147483647 - 2000; --n)
        expectAgreesWithLiteralLoop(n);
}

TEST(FactorListTest, ANegativeNumberRaisesTheRuntimeError) {
    for (std::int32_t n : {-1, -2, -5, -360, -2147483647 - 1}) {
        EXPECT_THROW((void)Fonctions::factorsOf(n), runtime::RuntimeError) << n;
        EXPECT_THROW((void)Fonctions::Decomposer(n), runtime::RuntimeError) << n;
    }
}

TEST(ResultLineTest, IsTheTextAsTypedTheArrowAndTheFactorList) {
    EXPECT_EQ(Fonctions::resultLine(" 15 kg", Fonctions::factorsOf(15)), " 15 kg => 3 ; 5");
    EXPECT_EQ(Fonctions::resultLine("", Fonctions::factorsOf(0)), " => ");
    std::string text = "before\n";
    Fonctions::appendResultLine(text, "360", Fonctions::factorsOf(360));
    EXPECT_EQ(text, "before\n360 => 2 ; 2 ; 2 ; 3 ; 3 ; 5 ; ");
}

} // namespace
