#include "factorisation/notation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace Fonctions {
namespace {

char* writeFactor(char* first, std::uint32_t factor) {
    return std::to_chars(first, first + mostFactorDigits, factor).ptr;
}

// "00" to "99".
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// A factor that a trial divisor found is at most the largest bound, 46341: it has at most five
// digits, which fit with the separator in the eight bytes of one word. So, on a little-endian
// processor, where a word's lowest byte comes first in memory, the factor and its separator are
// written with one store, and found with no branch: five digits, leading zeros included, from
// the lowest byte up, the word shifted down past the zeros, then the separator above the digits.
// The store reaches 8 bytes from first, within the 13 that longestFactorList keeps a factor.
constexpr int mostDividedDigits = 5;
constexpr std::uint32_t firstWithSixDigits = 100'000;
constexpr int bitsPerByte = 8;

constexpr std::uint64_t separatorWord = [] {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < separator.size(); ++i)
        word |= std::uint64_t{static_cast<unsigned char>(separator[i])} << (bitsPerByte * i);
    return word;
}();

std::uint64_t digitPair(std::uint32_t twoDigits) {
    std::uint16_t pair;
    std::memcpy(&pair, &digitPairs[2 * twoDigits], sizeof pair);
    return pair;
}

char* writeDividedFactor(char* first, std::uint32_t factor) {
    if (std::endian::native != std::endian::little || factor >= firstWithSixDigits)
        return std::copy(separator.begin(), separator.end(), writeFactor(first, factor));
    int digits = 1;
    std::uint64_t word = '0' + factor;
    if (factor >= 10) { // else one digit, as most factors have: 2, 3, 5 and 7
        digits = 2 + int{factor >= 100} + int{factor >= 1000} + int{factor >= 10'000};
        const std::uint32_t lastFour = factor % 10'000;
        word = ('0' + factor / 10'000) | digitPair(lastFour / 100) << bitsPerByte |
               digitPair(lastFour % 100) << (3 * bitsPerByte);
        word >>= bitsPerByte * (mostDividedDigits - digits);
    }
    word |= separatorWord << (bitsPerByte * digits);
    std::memcpy(first, &word, sizeof word);
    return first + digits + separator.size();
}

} // namespace

char* writeFactorList(char* first, const Factors& factors) {
    for (const std::uint32_t factor : factors.divided())
        first = writeDividedFactor(first, factor);
    if (const auto leftOver = factors.leftOver())
        first = writeFactor(first, *leftOver);
    return first;
}

std::string factorList(const Factors& factors) {
    std::array<char, longestFactorList> room;
    return {room.data(), writeFactorList(room.data(), factors)};
}

std::string resultLine(std::string_view typed, const Factors& factors) {
    std::array<char, longestFactorList> room;
    const std::string_view list(room.data(), writeFactorList(room.data(), factors));
    std::string line;
    line.reserve(typed.size() + arrow.size() + list.size());
    line.append(typed).append(arrow).append(list);
    return line;
}

std::string Decomposer(std::int32_t& n) {
    const Factors factors = factorsOf(n);
    if (const auto leftOver = factors.leftOver())
        n = static_cast<std::int32_t>(*leftOver);
    else if (n > 1)
        n = 1;
    return factorList(factors);
}

} // namespace Fonctions
