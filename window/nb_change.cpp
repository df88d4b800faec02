#include "nb_change.h"

#include "conversions.h"
#include "fonctions.h"

std::string NbChange(const runtime::TextBox& Nb, runtime::TextBox& Result) {
    const std::string typed = Nb.text();
    std::int32_t n = runtime::toInt32(runtime::textToNumber(typed));
    const std::string factors = Fonctions::Decomposer(n);
    std::string line = typed + " => " + factors;
    Fonctions::AjouterResultat(Result, line);
    return line;
}
