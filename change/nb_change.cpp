#include "change/nb_change.h"

#include "change/messages.h"
#include "factorisation/notation.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace change {

NbChanged NbChange(std::string_view typed, std::optional<std::size_t> cutAt) {
    try {
        const std::int32_t number = runtime::toInt32(runtime::textToNumber(typed));
        const Fonctions::Factors factors = Fonctions::Decomposer(number);
        // The line begins with the text as typed, a long one when cut: the ear gets the number.
        NbChanged changed{Fonctions::resultLine(typed, factors), "", spokenResult(number, factors)};
        if (cutAt) {
            changed.message = textCut(*cutAt);
            changed.announcement = spokenAfter(changed.message, changed.announcement);
        }
        return changed;
    } catch (const runtime::RuntimeError& error) {
        // Shown and heard; the log stays as it was.
        const std::string refused(refusal(error.kind()));
        return {std::nullopt, refused, refused};
    }
}

} // namespace change
