#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tests/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using runtime::RuntimeError;

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Reading {
    std::string text;
    double number;
    friend void PrintTo(const Reading& row, std::ostream* out) {
        *out << testing::PrintToString(row.text) << " reads as " << row.number;
    }
};

class TextToNumber : public testing::TestWithParam<Reading> {};

TEST_P(TextToNumber, ReadsTheLeadingNumber) {
    EXPECT_EQ(runtime::textToNumber(GetParam().text), GetParam().number)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Plain, TextToNumber,
                         testing::Values(Reading{"15", 15}, Reading{"0", 0}, Reading{"-5", -5},
                                         Reading{"+7", 7}, Reading{"007", 7},
                                         Reading{"2147483647", 2147483647.0},
                                         Reading{"2147483648", 2147483648.0},
                                         Reading{"-2147483649", -2147483649.0}),
                         caseNameOf(&Reading::text));

INSTANTIATE_TEST_SUITE_P(Blanks, TextToNumber,
                         testing::Values(Reading{"  42", 42}, Reading{"\t42", 42},
                                         Reading{"42  ", 42}, Reading{"1 000 000", 1e6},
                                         Reading{"1\u00A0000", 1000},
                                         Reading{"1\u202F000\u202F000", 1e6},
                                         Reading{"1\u2009000", 1000}, Reading{"- 5", -5},
                                         Reading{"1 000,5", 1000.5}, Reading{"1 e 3", 1000},
                                         Reading{"\r\n12", 12}),
                         caseNameOf(&Reading::text));

INSTANTIATE_TEST_SUITE_P(
    FractionsAndExponents, TextToNumber,
    testing::Values(Reading{"2.5", 2.5}, Reading{"2,5", 2.5}, Reading{".5", 0.5}, Reading{"5.", 5},
                    Reading{"0.1", 0.1}, Reading{"1e3", 1000}, Reading{"1E+3", 1000},
                    Reading{"1e-3", 0.001}, Reading{"1.5e2", 150}, Reading{"0.05", 0.05},
                    Reading{"1.2.3", 1.2}, Reading{"1,000,000", 1},
                    Reading{"123456789012345678901234567890", 123456789012345678901234567890.0}),
    caseNameOf(&Reading::text));

INSTANTIATE_TEST_SUITE_P(WhatFollowsIsIgnored, TextToNumber,
                         testing::Values(Reading{"15 kg", 15}, Reading{"15abc", 15},
                                         Reading{"15e", 15}, Reading{"15e+", 15},
                                         Reading{"15 e -", 15}, Reading{"0x10", 0},
                                         Reading{"15\xff", 15},
                                         Reading{std::string("1\0"
                                                             "5",
                                                             3),
                                                 1}),
                         caseNameOf(&Reading::text));

INSTANTIATE_TEST_SUITE_P(NoNumberReadsAsZero, TextToNumber,
                         testing::Values(Reading{"", 0}, Reading{"-", 0}, Reading{"+", 0},
                                         Reading{".", 0}, Reading{",", 0}, Reading{"abc", 0},
                                         Reading{"--5", 0}, Reading{"e5", 0},
                                         Reading{"\xff"
                                                 "15",
                                                 0},
                                         Reading{"\xc2"
                                                 "5",
                                                 0},
                                         Reading{"\xe2\x80"
                                                 "5",
                                                 0},
                                         Reading{"\u0661\u0662", 0}, Reading{"0e99999", 0}),
                         caseNameOf(&Reading::text));

INSTANTIATE_TEST_SUITE_P(BeyondADouble, TextToNumber,
                         testing::Values(Reading{"1e99999", infinity},
                                         Reading{"-1e99999", -infinity}, Reading{"1e-99999", 0},
                                         Reading{"1" + std::string(999, '0'), infinity},
                                         Reading{"1" + std::string(308, '0'), 1e308},
                                         Reading{"0." + std::string(1000, '0') + "1", 0},
                                         Reading{"0." + std::string(300, '0') + "1", 1e-301},
                                         Reading{std::string(1000, '0') + "15", 15},
                                         Reading{"1e" + std::string(1000, '9'), infinity},
                                         Reading{"1e-" + std::string(1000, '9'), 0}),
                         caseNameOf(&Reading::text));

TEST(TextToNumberTest, AMegabyteOfDigitsIsOneInfiniteNumber) {
    EXPECT_EQ(runtime::textToNumber(std::string(1 << 20, '9')), infinity);
    EXPECT_EQ(runtime::textToNumber("0." + std::string(1 << 20, '9')), 1.0);
}

struct Rounding {
    double number;
    std::int32_t integer;
    friend void PrintTo(const Rounding& row, std::ostream* out) {
        *out << testing::PrintToString(row.number) << " rounds to " << row.integer;
    }
};

class ToInt32 : public testing::TestWithParam<Rounding> {};

TEST_P(ToInt32, RoundsToNearestTiesAwayFromZero) {
    EXPECT_EQ(runtime::toInt32(GetParam().number), GetParam().integer) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(InRange, ToInt32,
                         testing::Values(Rounding{0, 0}, Rounding{-0.0, 0}, Rounding{15, 15},
                                         Rounding{2.5, 3}, Rounding{-2.5, -3}, Rounding{3.5, 4},
                                         Rounding{2.4999, 2}, Rounding{0.5, 1}, Rounding{-0.4, 0},
                                         Rounding{2147483647.0, 2147483647},
                                         Rounding{2147483647.49, 2147483647},
                                         Rounding{-2147483648.0, -2147483647 - 1},
                                         Rounding{-2147483648.49, -2147483647 - 1}),
                         caseNameOf(&Rounding::number));

class ToInt32OutOfRange : public testing::TestWithParam<double> {};

TEST_P(ToInt32OutOfRange, RaisesTheRuntimeError) {
    EXPECT_THROW((void)runtime::toInt32(GetParam()), RuntimeError) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Beyond, ToInt32OutOfRange,
                         testing::Values(2147483647.5, 2147483648.0, -2147483648.5, -2147483649.0,
                                         1e10, -1e10, 1e308, infinity, -infinity,
                                         std::numeric_limits<double>::quiet_NaN()),
                         [](const auto& info) { return caseName(info.param); });

std::optional<RuntimeError::Kind> errorOf(double number) {
    try {
        (void)runtime::toInt32(number);
    } catch (const RuntimeError& error) {
        return error.kind();
    }
    return std::nullopt;
}

TEST(ToInt32Test, SaysOnWhichSideOfTheRangeItFailed) {
    EXPECT_EQ(errorOf(2147483648.0), RuntimeError::Kind::AboveRange);
    EXPECT_EQ(errorOf(infinity), RuntimeError::Kind::AboveRange);
    EXPECT_EQ(errorOf(-2147483649.0), RuntimeError::Kind::BelowRange);
    EXPECT_EQ(errorOf(-infinity), RuntimeError::Kind::BelowRange);
    EXPECT_EQ(errorOf(std::numeric_limits<double>::quiet_NaN()), RuntimeError::Kind::NotANumber);
}

TEST(NumberToTextTest, IsPlainDecimalDigits) {
    EXPECT_EQ(runtime::numberToText(0), "0");
    EXPECT_EQ(runtime::numberToText(3), "3");
    EXPECT_EQ(runtime::numberToText(-5), "-5");
    EXPECT_EQ(runtime::numberToText(2147483647), "2147483647");
    EXPECT_EQ(runtime::numberToText(std::numeric_limits<std::int64_t>::min()),
              "-9223372036854775808");
}

} // namespace
