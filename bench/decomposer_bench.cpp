// Decomposer against the literal trial division it replaces, on the slowest numbers of the
// whole range, on the numbers up to a million and on random ones: what a person typing a large
// number would wait for, were trial division done divisor after divisor.

#include "factorisation/notation.h"
#include "tests/literal_decomposer.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t largestPrime = 2147483647;
constexpr std::int32_t squareOfAPrimeNearTheBound = 46337 * 46337;
constexpr std::int32_t twoPrimesAcrossTheBound = 46271 * 46411;

std::string decomposer(std::int32_t n) {
    return Fonctions::factorList(Fonctions::Decomposer(n));
}

template <std::string (*decompose)(std::int32_t)> void OneNumber(benchmark::State& state) {
    const auto number = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(decompose(number));
}

template <std::string (*decompose)(std::int32_t)> void NumbersUpTo(benchmark::State& state) {
    const auto last = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        for (std::int32_t number = 1; number <= last; ++number)
            benchmark::DoNotOptimize(decompose(number));
    state.SetItemsProcessed(state.iterations() * last);
}

template <std::string (*decompose)(std::int32_t)> void RandomNumbers(benchmark::State& state) {
    std::mt19937 random(1);
    std::uniform_int_distribution<std::int32_t> anyNumber(0, largestPrime);
    std::vector<std::int32_t> numbers(10'000);
    for (auto& number : numbers)
        number = anyNumber(random);
    for (auto _ : state)
        for (const std::int32_t number : numbers)
            benchmark::DoNotOptimize(decompose(number));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}

void worstCases(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(largestPrime)->Arg(squareOfAPrimeNearTheBound)->Arg(twoPrimesAcrossTheBound);
}

} // namespace

BENCHMARK(OneNumber<decomposer>)->Apply(worstCases);
BENCHMARK(OneNumber<literalDecomposer>)->Apply(worstCases);
BENCHMARK(NumbersUpTo<decomposer>)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(NumbersUpTo<literalDecomposer>)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomNumbers<decomposer>)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomNumbers<literalDecomposer>)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
