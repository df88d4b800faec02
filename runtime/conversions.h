#pragma once

// Text and number operations of the run-time, in plain C++: how the number that a person types
// is read, as French writes numbers ("1 000 000", "2,5"), and rounded.
//
// Reading a number (textToNumber), as a forgiving desktop run-time does:
//   - it reads the longest leading part of the text that spells a decimal number: an optional
//     sign, digits, an optional fraction after '.' or ',' (the French decimal comma), an optional
//     exponent ('e' or 'E', an optional sign, digits);
//   - blanks are skipped before the number and wherever they stand inside it, so "1 000 000",
//     "- 5" and "1 000,5" read as numbers; blanks are space, tab, CR, LF, the no-break space
//     U+00A0, the thin space U+2009 and the narrow no-break space U+202F;
//   - whatever follows is ignored ("15 kg" reads as 15); a text that spells no number, such as
//     "", "-", "." or "abc", reads as 0;
//   - the digits are rounded once, correctly, whatever their count; a value beyond the range of a
//     double reads as an infinity, one too small to tell from zero reads as zero. The result is
//     never NaN.
//
// Rounding to a 32-bit integer (toInt32) goes to the nearest integer, a tie away from zero
// (2.5 gives 3, -2.5 gives -3), as people round by hand. Anything outside -2147483648 to
// 2147483647, infinities and NaN included, raises the run-time error.

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

double textToNumber(std::string_view text) noexcept;

std::int32_t toInt32(double value);

// Plain decimal digits, a '-' before them for a negative number, nothing else.
std::string numberToText(std::int64_t value);

} // namespace runtime
