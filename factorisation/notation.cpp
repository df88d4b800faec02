#include "factorisation/notation.h"

#include "runtime/conversions.h"

namespace Fonctions {

std::string factorList(const Factors& factors) {
    std::string list;
    for (const std::uint32_t factor : factors.divided())
        list.append(runtime::numberToText(factor)).append(separator);
    if (const auto leftOver = factors.leftOver())
        list += runtime::numberToText(*leftOver);
    return list;
}

std::string resultLine(std::string_view typed, const Factors& factors) {
    std::string line(typed);
    line.append(arrow).append(factorList(factors));
    return line;
}

} // namespace Fonctions
