// Reads one whole number per line on standard input and writes "<number> => <factor list>" for
// each, through Decomposer: the program's factorisation as a filter, to compare it on long
// streams with other factoring tools. Lines that hold no number from 0 to 2147483647 are
// skipped. Not part of the program.

#include "factorisation/notation.h"
#include "runtime/conversions.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

std::string readAll(std::FILE* file) {
    std::string all;
    char chunk[1 << 16];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        all.append(chunk, read);
    return all;
}

} // namespace

int main() {
    const std::string input = readAll(stdin);
    std::string output;
    constexpr std::size_t flushAt = 1 << 20;
    output.reserve(flushAt + 256);
    for (const char* line = input.data(); line < input.data() + input.size();) {
        std::int32_t number = -1;
        const char* end = std::from_chars(line, input.data() + input.size(), number).ptr;
        if (number >= 0) {
            runtime::appendNumberText(output, number);
            output += Fonctions::arrow;
            output += Fonctions::Decomposer(number);
            output += '\n';
        }
        while (end < input.data() + input.size() && *end++ != '\n') {
        }
        line = end;
        if (output.size() >= flushAt) {
            std::fwrite(output.data(), 1, output.size(), stdout);
            output.clear();
        }
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
}
