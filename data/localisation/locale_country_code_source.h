#pragma once

#include <string>

#include "support/http/country_code_source.h"

namespace bc::data {

// The country the client packages stamp on their calls: that of the game's
// shared locale provider, so that a provider installed later is followed too.
class LocaleCountryCodeSource final : public support::http::ICountryCodeSource {
 public:
  std::string GetCountryCode() override;
};

}  // namespace bc::data
