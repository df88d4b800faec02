#include "spoken_result.h"

#include <algorithm>
#include <vector>

namespace {

// Decomposer's list: each factor followed by " ; ", but for a last one left over above the bound.
std::vector<std::string_view> factorsOf(std::string_view list) {
    constexpr std::string_view separator = " ; ";
    std::vector<std::string_view> factors;
    for (std::size_t at = 0; at < list.size(); at += separator.size()) {
        const std::size_t end = std::min(list.find(separator, at), list.size());
        factors.push_back(list.substr(at, end - at));
        at = end;
    }
    return factors;
}

} // namespace

std::string spokenResult(std::int32_t number, std::string_view factorList) {
    const std::string said = std::to_string(number);
    const std::vector<std::string_view> factors = factorsOf(factorList);
    // 0 is a multiple of every prime, so it has prime factors but no decomposition; 1 is the
    // product of none.
    if (factors.empty())
        return said + (number == 0 ? " n'a pas de décomposition en facteurs premiers"
                                   : " n'a pas de facteur premier");
    if (factors.size() == 1)
        return said + " est un nombre premier";
    std::string product = said + " égale " + std::string(factors.front());
    for (auto factor = factors.begin() + 1; factor != factors.end(); ++factor)
        product.append(" fois ").append(*factor);
    return product;
}
