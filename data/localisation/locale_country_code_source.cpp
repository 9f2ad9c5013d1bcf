/*
 * Passes the question on to whichever locale provider is shared at that moment.
 */
#include "data/localisation/locale_country_code_source.h"

#include "data/localisation/locale_provider.h"

namespace bc::data {

std::string LocaleCountryCodeSource::GetCountryCode() { return LocaleProvider::SharedInstance()->GetCountryCode(); }

}  // namespace bc::data
