#include "nb_change.h"

#include "conversions.h"
#include "fonctions.h"

void NbChange(const runtime::TextBox& Nb, runtime::TextBox& Result) {
    const std::string typed = Nb.text();
    std::int32_t n = runtime::toInt32(runtime::textToNumber(typed));
    const std::string factors = Fonctions::Decomposer(n);
    Fonctions::AjouterResultat(Result, typed + " => " + factors);
}
