#include "nb_change.h"

#include "conversions.h"
#include "fonctions.h"

NbChanged NbChange(const runtime::TextBox& Nb, runtime::TextBox& Result) {
    const std::string typed = Nb.text();
    const std::int32_t number = runtime::toInt32(runtime::textToNumber(typed));
    std::int32_t n = number; // Decomposer leaves in it what is left of the number
    std::string factors = Fonctions::Decomposer(n);
    std::string line = typed + " => " + factors;
    Fonctions::AjouterResultat(Result, line);
    return {std::move(line), number, std::move(factors)};
}
