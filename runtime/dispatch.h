#pragma once

// How the run-time calls an event handler. The program's handlers catch nothing: a run-time
// error abandons the handler at the failing operation, so nothing after it runs, and the
// dispatch hands the error back for the window to report. The program goes on.

#include "runtime/runtime_error.h"

#include <concepts>
#include <optional>

namespace runtime {

template <std::invocable Handler> std::optional<RuntimeError> dispatch(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace runtime
