#pragma once

#include <array>
#include <string_view>

namespace bc::support::user_agreement {

struct LocalizationUtils {
  // The regions whose players the GDPR (or its like) covers.
  static constexpr std::array<std::string_view, 33> kGdprCountries = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
      "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO", "CH", "UK"};

  // Two-letter codes compared without case.
  static bool IsGdprCountry(std::string_view country_code);
};

}  // namespace bc::support::user_agreement
