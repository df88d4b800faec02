// factor_stream's judge: the same filter through the literal trial division
// (tests/literal_decomposer.h), written as plainly as it reads, each line read whole and each
// result through the standard streams. Slow on purpose.

#include "factorisation/notation.h"
#include "tests/literal_decomposer.h"

#include <charconv>
#include <iostream>
#include <string>

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        std::int32_t number = -1;
        std::from_chars(line.data(), line.data() + line.size(), number);
        if (number >= 0) {
            std::int32_t n = number;
            std::cout << number << Fonctions::arrow << literalDecomposer(n) << '\n';
        }
    }
}
