#include "factorisation/notation.h"
#include "factorisation/odd_primes.h"
#include "runtime/runtime_error.h"
#include "tests/case_names.h"
#include "tests/literal_decomposer.h"
#include "tests/primes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <vector>

namespace {

std::string repeated(std::string_view text, int times) {
    std::string repetition;
    for (int i = 0; i < times; ++i)
        repetition += text;
    return repetition;
}

std::string listOf(std::int32_t n) {
    return Fonctions::factorList(Fonctions::Decomposer(n));
}

struct Decomposition {
    std::int32_t number;
    std::string list;
    friend void PrintTo(const Decomposition& row, std::ostream* out) {
        *out << row.number << " => \"" << row.list << '"';
    }
};

class FactorListCases : public testing::TestWithParam<Decomposition> {};

// What the log shows.
TEST_P(FactorListCases, ListsTheFactorsWithTheirSeparators) {
    EXPECT_EQ(listOf(GetParam().number), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(Table, FactorListCases,
                         testing::Values(Decomposition{0, ""}, Decomposition{1, ""},
                                         Decomposition{2, "2 ; "}, Decomposition{3, "3"},
                                         Decomposition{4, "2 ; 2 ; "}, Decomposition{6, "2 ; 3 ; "},
                                         Decomposition{10, "2 ; 5"},
                                         Decomposition{12, "2 ; 2 ; 3 ; "},
                                         Decomposition{15, "3 ; 5"}, Decomposition{49, "7 ; 7 ; "},
                                         Decomposition{97, "97"},
                                         Decomposition{360, "2 ; 2 ; 2 ; 3 ; 3 ; 5 ; "},
                                         Decomposition{2147483647, "2147483647"},
                                         Decomposition{1 << 30, repeated("2 ; ", 30)},
                                         Decomposition{2147117569, "46337 ; 46337 ; "}),
                         caseNameOf(&Decomposition::number));

struct Found {
    std::int32_t number;
    std::vector<std::uint32_t> divided;
    std::optional<std::uint32_t> leftOver;
    friend void PrintTo(const Found& row, std::ostream* out) {
        *out << row.number << ": " << row.divided.size() << " divided out, "
             << (row.leftOver ? std::to_string(*row.leftOver) : "none") << " left over";
    }
};

class FactorsCases : public testing::TestWithParam<Found> {};

TEST_P(FactorsCases, AreThoseDividedOutThenTheOneLeftOver) {
    const Fonctions::Factors factors = Fonctions::Decomposer(GetParam().number);
    const auto divided = factors.divided();
    EXPECT_EQ(std::vector(divided.begin(), divided.end()), GetParam().divided);
    EXPECT_EQ(factors.leftOver(), GetParam().leftOver);
    std::vector<std::uint32_t> all = GetParam().divided;
    if (GetParam().leftOver)
        all.push_back(*GetParam().leftOver);
    EXPECT_EQ(std::vector(factors.all().begin(), factors.all().end()), all);
}

INSTANTIATE_TEST_SUITE_P(Table, FactorsCases,
                         testing::Values(Found{0, {}, {}}, Found{1, {}, {}}, Found{2, {2}, {}},
                                         Found{3, {}, 3}, Found{10, {2}, 5}, Found{49, {7, 7}, {}},
                                         Found{360, {2, 2, 2, 3, 3, 5}, {}},
                                         Found{2147483647, {}, 2147483647},
                                         Found{1 << 30, std::vector<std::uint32_t>(30, 2), {}},
                                         Found{2 * 1073741789, {2}, 1073741789}),
                         caseNameOf(&Found::number));

// The factor list must agree with the literal trial division, character for character.
void expectAgreesWithLiteralLoop(std::int32_t number) {
    const std::string expected = literalDecomposer(number);
    if (const std::string list = listOf(number); list != expected)
        ADD_FAILURE() << number << ": \"" << list << "\", expected \"" << expected << "\"";
}

TEST(Decomposer, AgreesWithTheLiteralLoopUpToAMillion) {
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

TEST(Decomposer, AgreesWithTheLiteralLoopAtTheBound) {
    // The largest bound is 46341, and the table of primes ends below 46349: primes on either
    // side of them, their squares and products.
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

TEST(Decomposer, AgreesWithTheLiteralLoopAcrossTheRange) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::int32_t> anyNumber(0, 2147483647);
    for (int i = 0; i < 3000; ++i)
        expectAgreesWithLiteralLoop(anyNumber(random));
    for (std::int32_t n = 2147483647; n > 2147483647 - 2000; --n)
        expectAgreesWithLiteralLoop(n);
}

// Two neighbours of the table, where the larger is left over or divided out depending on the
// smaller's place, alone and times small numbers.
TEST(Decomposer, AgreesWithTheLiteralLoopOnNeighboursInTheTable) {
    const auto& table = Fonctions::detail::oddPrimes;
    for (std::size_t i = 0; i + 1 < table.size(); i += 7)
        for (const std::int64_t small : {1, 2, 3, 6, 9, 64})
            if (const std::int64_t n = small * table[i].prime * table[i + 1].prime; n <= 2147483647)
                expectAgreesWithLiteralLoop(static_cast<std::int32_t>(n));
}

// Each row of the table is an odd prime with its inverse, and the table holds every one below
// the first whose square passes every Number.
TEST(Decomposer, TriesEveryOddPrimeThatCanDivideANumber) {
    std::vector<std::uint32_t> expected;
    for (std::uint32_t n = 3; n < Fonctions::detail::firstPrimeSquaredAboveEveryNumber; n += 2)
        if (isPrimeByTrialDivision(n))
            expected.push_back(n);
    std::vector<std::uint32_t> primes;
    for (const auto& odd : Fonctions::detail::oddPrimes) {
        primes.push_back(odd.prime);
        EXPECT_EQ(odd.prime * odd.inverse, 1u) << odd.prime;
        EXPECT_EQ(odd.largestQuotient, UINT32_MAX / odd.prime) << odd.prime;
    }
    EXPECT_EQ(primes, expected);
}

TEST(Decomposer, ANegativeNumberRaisesTheRuntimeError) {
    for (std::int32_t n : {-1, -2, -5, -360, -2147483647 - 1})
        EXPECT_THROW((void)Fonctions::Decomposer(n), runtime::RuntimeError) << n;
}

TEST(ResultLine, IsTheTextAsTypedTheArrowAndTheFactorList) {
    EXPECT_EQ(Fonctions::resultLine(" 15 kg", Fonctions::Decomposer(15)), " 15 kg => 3 ; 5");
    EXPECT_EQ(Fonctions::resultLine("", Fonctions::Decomposer(0)), " => ");
}

} // namespace
