#pragma once

// The one error that the run-time operations raise. The program's own code catches none of
// them: an error abandons the event handler that was running, and the event dispatch reports
// it (see dispatch.h). The message speaks to the person at the keyboard, in French, about the
// number they typed, since every value these operations see comes from there.

#include <stdexcept>

namespace runtime {

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace runtime
