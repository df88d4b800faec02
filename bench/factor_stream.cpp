// Reads one whole number per line on standard input and writes "<number> => <factor list>" for
// each, through factorsOf and the log's notation: the program's factorisation as a filter, to
// compare it on long streams with other factoring tools. Lines that hold no number from 0 to
// 2147483647 are skipped. Not part of the program.
//
// The input is read in chunks of a fixed size and each line is written straight into a buffer
// of a fixed size, so the tool's memory stays the same whatever the length of the stream; only a
// line longer than a chunk makes the input's buffer grow to hold it.

#include "factorisation/notation.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t chunk = 1 << 16;

// The input, a run of whole lines at a time.
class Lines {
public:
    // Bytes kept readable after those read, so that a number's digits, at most as many as the
    // largest factor's, can be copied as a whole word.
    static constexpr std::size_t slack = 16;

    explicit Lines(std::FILE* file)
        : file_(file)
        , buffer_(chunk + slack) {}

    // The whole lines that follow, each ending with a line break but for the input's last;
    // empty at the end of the input.
    std::string_view next() {
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
        end_ -= begin_;
        begin_ = 0;
        for (;;) {
            if (end_ + slack == buffer_.size()) // a line longer than the buffer
                buffer_.resize(2 * buffer_.size());
            const std::size_t read =
                std::fread(buffer_.data() + end_, 1, buffer_.size() - slack - end_, file_);
            end_ += read;
            if (read == 0) {
                begin_ = end_;
                return {buffer_.data(), end_};
            }
            const std::string_view all(buffer_.data(), end_);
            if (const std::size_t lastBreak = all.rfind('\n'); lastBreak != all.npos) {
                begin_ = lastBreak + 1;
                return all.substr(0, begin_);
            }
        }
    }

private:
    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the line that the last run left unfinished
    std::size_t end_ = 0;
};

// The output, written out whenever it might not hold one more line.
class Output {
public:
    // "2147483647 => " and the longest factor list, and the line break.
    static constexpr std::size_t longestLine =
        Fonctions::mostFactorDigits + Fonctions::arrow.size() + Fonctions::longestFactorList + 1;

    explicit Output(std::FILE* file)
        : file_(file)
        , buffer_(chunk + longestLine) {}

    // Where the next line goes, with room for the longest.
    char* next() {
        if (used_ > chunk)
            flush();
        return buffer_.data() + used_;
    }

    void wrote(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    void flush() {
        std::fwrite(buffer_.data(), 1, used_, file_);
        used_ = 0;
    }

private:
    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// A number at the start of a line, as std::from_chars reads it, where its digits end, and
// whether they are its own text ("360", not "0360" or "-0").
struct Number {
    std::int32_t value;
    const char* digitsEnd;
    bool asWritten;
};

bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Most lines are a number's own digits: those are read here, at a few instructions a digit, and
// std::from_chars reads the others.
Number readNumber(const char* line, const char* end) {
    if (*line >= '1' && *line <= '9') {
        // One digit more than a Number may have, to see that there are too many.
        const char* const last =
            line +
            std::min(end - line, static_cast<std::ptrdiff_t>(Fonctions::mostFactorDigits + 1));
        std::uint64_t value = 0;
        const char* digit = line;
        for (; digit < last && isDigit(*digit); ++digit)
            value = value * 10 + static_cast<unsigned char>(*digit - '0');
        if (value <= INT32_MAX && (digit == end || !isDigit(*digit)))
            return {static_cast<std::int32_t>(value), digit, true};
    }
    std::int32_t value = -1;
    const char* const digitsEnd = std::from_chars(line, end, value).ptr;
    return {value, digitsEnd, digitsEnd - line == 1 && *line == '0'};
}

// The start of the line after the one that holds from, or end.
const char* nextLine(const char* from, const char* end) {
    if (from < end && *from == '\n') // most often, right after the digits
        return from + 1;
    const void* lineBreak = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
    return lineBreak ? static_cast<const char*>(lineBreak) + 1 : end;
}

} // namespace

int main() {
    Lines input(stdin);
    Output output(stdout);
    for (std::string_view lines; !(lines = input.next()).empty();) {
        const char* const end = lines.data() + lines.size();
        for (const char* line = lines.data(); line < end;) {
            const Number number = readNumber(line, end);
            if (number.value >= 0) {
                char* out = output.next();
                if (number.asWritten) {
                    // A whole word, though the digits may be fewer: both buffers have room.
                    static_assert(Lines::slack >= Fonctions::mostFactorDigits &&
                                  Lines::slack <= Output::longestLine);
                    std::memcpy(out, line, Lines::slack);
                    out += number.digitsEnd - line;
                } else {
                    out = std::to_chars(out, out + Fonctions::mostFactorDigits, number.value).ptr;
                }
                out = std::copy(Fonctions::arrow.begin(), Fonctions::arrow.end(), out);
                out = Fonctions::writeFactorList(out, Fonctions::factorsOf(number.value));
                *out++ = '\n';
                output.wrote(out);
            }
            line = nextLine(number.digitsEnd, end);
        }
    }
    output.flush();
}
