#include "runtime/runtime_error.h"

namespace runtime {

const char* RuntimeError::what() const noexcept {
    switch (kind_) {
    case Kind::AboveRange:
        return "run-time error: a value above the 32-bit integer range";
    case Kind::BelowRange:
        return "run-time error: a value below the 32-bit integer range";
    case Kind::NotANumber:
        return "run-time error: not a number";
    case Kind::NegativeArgument:
        return "run-time error: the square root of a negative number";
    }
    return "run-time error";
}

} // namespace runtime
