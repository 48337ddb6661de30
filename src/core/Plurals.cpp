/*
 * Asks ICU for a count's plural category, by the system's tag for the language.
 */
#include "core/Plurals.h"

#include "core/Languages.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

namespace plinkwood {

std::string pluralCategory(std::string_view languageCode, int count)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto locale = icu::Locale::forLanguageTag(systemTagOf(languageCode), status);
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    // Both calls above share one status, so a failure in either ends here, before rules is used.
    if (U_FAILURE(status))
        return "other";
    std::string category;
    return rules->select(static_cast<int32_t>(count)).toUTF8String(category);
}

}
