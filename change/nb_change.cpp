#include "change/nb_change.h"

#include "runtime/conversions.h"

namespace change {

NbChanged NbChange(const runtime::TextBox& Nb, runtime::LogTextBox& Result) {
    const std::string typed = Nb.text();
    const std::int32_t number = runtime::toInt32(runtime::textToNumber(typed));
    const Fonctions::Factors factors = Fonctions::factorsOf(number);
    std::string line = typed + " => " + Fonctions::factorList(factors);
    Fonctions::AjouterResultat(Result, line);
    return {std::move(line), number, factors};
}

} // namespace change
