// Changes of the number box and edits of the results box in any order and with any bytes, on
// the run-time's text boxes in memory. After every change: the old log is whole below the new
// line, or untouched when the run-time error was raised; the line is the text as typed, the arrow
// and a factor list whose factors are primes, in ascending order, multiply back to the number,
// carry " ; " exactly when they are at most the bound, and match the literal trial division.

#include "change/nb_change.h"
#include "factorisation/notation.h"
#include "runtime/conversions.h"
#include "runtime/dispatch.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/literal_decomposer.h"
#include "tests/log_lines.h"
#include "tests/primes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>

namespace {

// The number a text stands for, or nothing when the program must refuse it.
std::optional<std::int32_t> numberOf(const std::string& typed) {
    try {
        const std::int32_t n = runtime::toInt32(runtime::textToNumber(typed));
        return n < 0 ? std::nullopt : std::optional(n);
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
}

void checkFactorList(std::string_view list, std::int32_t n) {
    const auto bound = static_cast<std::int64_t>(std::floor(std::sqrt(double(n)))) + 1;
    std::int64_t product = 1;
    std::int64_t previous = 2;
    while (!list.empty()) {
        const std::size_t end = list.find(Fonctions::separator);
        const std::string_view digits = list.substr(0, end);
        require(!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos,
                "a factor is plain digits");
        const std::int64_t factor = std::stoll(std::string(digits));
        require(isPrimeByTrialDivision(factor), "every factor is prime");
        require(factor >= previous, "factors ascend");
        require((end != std::string_view::npos) == (factor <= bound),
                "a factor carries the separator exactly when it is at most the bound");
        product *= factor;
        previous = factor;
        list.remove_prefix(end == std::string_view::npos ? list.size()
                                                         : end + Fonctions::separator.size());
    }
    require(product == (n == 0 ? 1 : n), "the factors multiply back to the number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    runtime::MemoryLogBox result(logOf({}));
    while (input.remaining_bytes() > 0) {
        const bool userEditsResult = input.ConsumeBool();
        const std::string text = input.ConsumeRandomLengthString(40);
        if (userEditsResult) {
            std::string& line = result.lines()[input.ConsumeIntegralInRange<std::size_t>(
                0, result.lines().size() - 1)];
            line.insert(input.ConsumeIntegralInRange<std::size_t>(0, line.size()), text);
            continue;
        }

        const std::deque<std::string> before = result.lines();
        const runtime::MemoryTextBox nb(text);
        const auto error = runtime::dispatch([&] { change::NbChange(nb, result); });
        const auto n = numberOf(text);
        require(error.has_value() != n.has_value(), "the error exactly for a refused number");
        if (error) {
            require(result.lines() == before, "a refused number leaves the results as they were");
            continue;
        }

        std::int32_t left = *n;
        const std::string list = literalDecomposer(left);
        require(result.lines().size() == before.size() + 1 &&
                    std::equal(before.begin(), before.end(), result.lines().begin() + 1),
                "the old log whole below the new line");
        require(result.lines().front() == text + std::string(Fonctions::arrow) + list,
                "the new line on top: the text as typed, the arrow and the literal factor list");
        checkFactorList(list, *n);
    }
    return 0;
}
