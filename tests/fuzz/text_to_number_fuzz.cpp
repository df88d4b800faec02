// Any bytes at all, read as a number and rounded to a 32-bit integer: no crash, no undefined
// behaviour, never NaN, a result or the run-time error but never both, and a plain decimal
// integer in range reads as itself.

#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tests/fuzz/fuzz_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// The value of a text that is nothing but an optional '-' and at most ten digits.
std::optional<std::int64_t> plainInteger(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 10 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double number = runtime::textToNumber(text);
    require(!std::isnan(number), "a text never reads as NaN");

    std::optional<std::int32_t> integer;
    bool raised = false;
    try {
        integer = runtime::toInt32(number);
    } catch (const runtime::RuntimeError&) {
        raised = true;
    }
    require(integer.has_value() != raised, "a result or the error, never both");
    const double rounded = std::round(number);
    const bool inRange = rounded >= -2147483648.0 && rounded <= 2147483647.0;
    require(raised != inRange, "the error exactly for what rounds outside the 32-bit range");
    if (integer)
        require(std::fabs(number - *integer) <= 0.5, "rounding goes to the nearest integer");

    if (const auto plain = plainInteger(text); plain && *plain >= INT32_MIN && *plain <= INT32_MAX)
        require(integer == plain, "a plain decimal integer in range reads as itself");
    return 0;
}
