#include "factorisation/primality.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Primality of every number in [first, first + count), by a sieve over that window.
std::vector<bool> sievedPrimality(std::uint32_t first, std::uint32_t count) {
    std::vector<bool> prime(count, true);
    for (std::uint64_t divisor = 2; divisor * divisor < std::uint64_t{first} + count; ++divisor) {
        std::uint64_t multiple =
            std::max<std::uint64_t>(divisor * divisor, (first + divisor - 1) / divisor * divisor);
        for (; multiple < std::uint64_t{first} + count; multiple += divisor)
            prime[multiple - first] = false;
    }
    return prime;
}

class IsPrimeWindow : public testing::TestWithParam<std::uint32_t> {};

TEST_P(IsPrimeWindow, AgreesWithASieve) {
    constexpr std::uint32_t count = 1u << 21;
    const std::uint32_t first = GetParam() | 1;
    const auto prime = sievedPrimality(first, count);
    for (std::uint32_t offset = 0; offset < count && first + offset <= 2147483647u; offset += 2)
        if (Fonctions::detail::isPrime(first + offset) != prime[offset])
            ADD_FAILURE() << first + offset << " sieved "
                          << (prime[offset] ? "prime" : "composite");
}

// Where the test starts being used, and the top of the Numbers.
INSTANTIATE_TEST_SUITE_P(Windows, IsPrimeWindow,
                         testing::Values(1u << 24, 2147483648u - (1u << 21)),
                         [](const auto& info) { return "from" + std::to_string(info.param); });

TEST(IsPrimeTest, StrongPseudoprimesAreComposite) {
    // Strong pseudoprimes to base 2, and 25326001 to bases 2, 3 and 5 at once.
    for (const std::uint32_t n :
         {2047u, 3277u, 4033u, 4681u, 8321u, 15841u, 29341u, 42799u, 49141u, 52633u, 65281u, 74665u,
          80581u, 85489u, 88357u, 90751u, 25326001u})
        EXPECT_FALSE(Fonctions::detail::isPrime(n)) << n;
}

} // namespace
