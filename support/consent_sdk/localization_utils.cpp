/*
 * Matches a country code against the fixed GDPR list by a linear search.
 */
#include "support/consent_sdk/localization_utils.h"

#include <cctype>

namespace bc::support::user_agreement {

bool LocalizationUtils::IsGdprCountry(std::string_view country_code) {
  // Protects the two index reads below; an empty code or "DEU" answers false.
  if (country_code.size() != 2) return false;
  for (std::string_view code : kGdprCountries) {
    // The cast matters because toupper is undefined for negative char values.
    if (std::toupper(static_cast<unsigned char>(country_code[0])) == code[0] &&
        std::toupper(static_cast<unsigned char>(country_code[1])) == code[1]) {
      return true;
    }
  }
  return false;
}

}  // namespace bc::support::user_agreement
