#pragma once

// The one error that the run-time operations raise, with its kind, as a run-time library's
// error carries its number. It abandons the change of the number box at the failing operation,
// before the log is touched, and the window says, in its own words, what went wrong
// (change/nb_change.h).

#include <exception>

namespace runtime {

class RuntimeError final : public std::exception {
public:
    enum class Kind {
        AboveRange,       // a conversion's value above the 32-bit range
        BelowRange,       // a conversion's value below it
        NotANumber,       // a conversion of NaN
        NegativeArgument, // the square root of a negative number
    };

    explicit RuntimeError(Kind kind) noexcept
        : kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

    // For developers, in logs and test reports: the person at the keyboard never sees it.
    const char* what() const noexcept override;

private:
    Kind kind_;
};

} // namespace runtime
