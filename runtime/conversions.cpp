#include "runtime/conversions.h"

#include "runtime/runtime_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace runtime {
namespace {

// Reads a number off the front of a text, skipping blanks before every character it takes.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : rest_(text) {}

    bool take(char wanted) {
        skipBlanks();
        if (rest_.empty() || rest_.front() != wanted)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool takeAnyOf(std::string_view wanted) {
        return std::any_of(wanted.begin(), wanted.end(), [this](char c) { return take(c); });
    }

    // True for '-'; a '+' is taken and changes nothing.
    bool takeSign() {
        if (take('-'))
            return true;
        take('+');
        return false;
    }

    // The digit's value, or nothing when the next character is not a digit.
    std::optional<int> takeDigit() {
        skipBlanks();
        if (rest_.empty() || rest_.front() < '0' || rest_.front() > '9')
            return std::nullopt;
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view rest() const { return rest_; }
    void backTo(std::string_view earlier) { rest_ = earlier; }

private:
    void skipBlanks() {
        while (const std::size_t length = blankLength())
            rest_.remove_prefix(length);
    }

    std::size_t blankLength() const {
        if (!rest_.empty() &&
            std::string_view(" \t\r\n").find(rest_.front()) != std::string_view::npos)
            return 1;
        for (const std::string_view blank : {"\u00A0", "\u2009", "\u202F"})
            if (rest_.starts_with(blank))
                return blank.size();
        return 0;
    }

    std::string_view rest_;
};

// The digits read so far as 0.<significant> x 10^magnitude. Leading zeros only move the
// decimal point, so a thousand of them add nothing to the text handed to from_chars.
class Mantissa {
public:
    void add(int digit, bool afterPoint) {
        sawDigit_ = true;
        if (digit == 0 && isZero()) {
            magnitude_ -= afterPoint ? 1 : 0;
            return;
        }
        significant_ += static_cast<char>('0' + digit);
        magnitude_ += afterPoint ? 0 : 1;
    }

    bool sawDigit() const { return sawDigit_; }
    bool isZero() const { return significant_.size() == 2; }

    double times10To(std::int64_t exponent) const {
        const std::int64_t decimalExponent = magnitude_ + exponent;
        const std::string text = significant_ + 'e' + std::to_string(decimalExponent);
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            return decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return value;
    }

private:
    std::string significant_ = "0.";
    std::int64_t magnitude_ = 0;
    bool sawDigit_ = false;
};

// An exponent far beyond any double's, yet small enough that adding it never overflows.
constexpr std::int64_t exponentCap = 1'000'000'000'000;

} // namespace

double textToNumber(std::string_view text) noexcept {
    Scanner scanner(text);
    const bool negative = scanner.takeSign();

    Mantissa mantissa;
    while (const auto digit = scanner.takeDigit())
        mantissa.add(*digit, false);
    if (scanner.takeAnyOf(".,"))
        while (const auto digit = scanner.takeDigit())
            mantissa.add(*digit, true);
    if (!mantissa.sawDigit() || mantissa.isZero())
        return negative ? -0.0 : 0.0;

    // An 'e' that no digit follows is not part of the number.
    std::int64_t exponent = 0;
    const auto beforeExponent = scanner.rest();
    if (scanner.takeAnyOf("eE")) {
        const bool negativeExponent = scanner.takeSign();
        bool sawDigit = false;
        for (; const auto digit = scanner.takeDigit(); sawDigit = true)
            exponent = std::min(exponent * 10 + *digit, exponentCap);
        if (!sawDigit)
            scanner.backTo(beforeExponent);
        exponent = negativeExponent ? -exponent : exponent;
    }

    const double value = mantissa.times10To(exponent);
    return negative ? -value : value;
}

std::int32_t toInt32(double value) {
    const double rounded = std::round(value);
    if (std::isnan(rounded))
        throw RuntimeError(RuntimeError::Kind::NotANumber);
    if (rounded < -2147483648.0)
        throw RuntimeError(RuntimeError::Kind::BelowRange);
    if (rounded > 2147483647.0)
        throw RuntimeError(RuntimeError::Kind::AboveRange);
    return static_cast<std::int32_t>(rounded);
}

std::string numberToText(std::int64_t value) {
    return std::to_string(value);
}

} // namespace runtime
