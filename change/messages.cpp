#include "change/messages.h"

#include "runtime/conversions.h"

namespace change {

std::string_view refusal(runtime::RuntimeError::Kind kind) {
    using Kind = runtime::RuntimeError::Kind;
    switch (kind) {
    case Kind::AboveRange:
        return "Le plus grand nombre accepté est 2147483647";
    case Kind::BelowRange:
    case Kind::NegativeArgument:
        return "Un nombre négatif n'a pas de décomposition";
    case Kind::NotANumber:
        break;
    }
    return "Ce n'est pas un nombre";
}

std::string textCut(std::size_t longest) {
    // French sets the thousands apart with a narrow no-break space: 32 767.
    const std::string digits = runtime::numberToText(static_cast<std::int64_t>(longest));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += "\u202F";
        grouped += digits[i];
    }
    return "Texte coupé à " + grouped + " caractères";
}

std::string spokenResult(std::int32_t number, const Fonctions::Factors& factors) {
    std::string said = runtime::numberToText(number);
    // 0 is a multiple of every prime, so it has prime factors but no decomposition; 1 is the
    // product of none.
    const auto all = factors.all();
    if (all.empty())
        return said + (number == 0 ? " n'a pas de décomposition en facteurs premiers"
                                   : " n'a pas de facteur premier");
    if (all.size() == 1)
        return said + " est un nombre premier";
    const char* between = " égale ";
    for (const std::uint32_t factor : all) {
        said.append(between).append(runtime::numberToText(factor));
        between = " fois ";
    }
    return said;
}

std::string spokenAfter(std::string_view message, std::string_view result) {
    std::string said(message);
    said.append(". ").append(result);
    return said;
}

} // namespace change
