// Changes of the number box, with any bytes. Each gives a line exactly when its number is one
// the program accepts: the text as typed, the arrow and a factor list whose factors are primes,
// in ascending order, multiply back to the number, carry " ; " exactly when they are at most the
// bound, and match the literal trial division; a refused number gives none, and its reason.

#include "change/nb_change.h"
#include "factorisation/notation.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/literal_decomposer.h"
#include "tests/primes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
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
    while (input.remaining_bytes() > 0) {
        const std::string text = input.ConsumeRandomLengthString(40);
        const change::NbChanged changed = change::NbChange(text);
        const auto n = numberOf(text);
        require(changed.line.has_value() == n.has_value(), "a line exactly for an accepted number");
        if (!n) {
            require(!changed.message.empty(), "a refused number says why");
            continue;
        }
        const std::string list = literalDecomposer(*n);
        require(*changed.line == text + std::string(Fonctions::arrow) + list,
                "the line: the text as typed, the arrow and the literal factor list");
        checkFactorList(list, *n);
    }
    return 0;
}
