#include "change/nb_change.h"

#include "factorisation/notation.h"
#include "factorisation/results_log.h"
#include "runtime/conversions.h"

namespace change {

NbChanged NbChange(const runtime::TextBox& Nb, runtime::LogBox& Result) {
    const std::string typed = Nb.text();
    const std::int32_t number = runtime::toInt32(runtime::textToNumber(typed));
    const Fonctions::Factors factors = Fonctions::factorsOf(number);
    Fonctions::AjouterResultat(Result, Fonctions::resultLine(typed, factors));
    return {number, factors};
}

} // namespace change
