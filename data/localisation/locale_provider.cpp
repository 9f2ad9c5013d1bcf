/*
 * Reduces the device culture to a country and a catalogue language code, and holds the provider
 * the process shares. The shared pointer starts out empty, is filled on the first request and is
 * dropped again by the registered reset.
 */
#include "data/localisation/locale_provider.h"

#include <algorithm>
#include <cctype>

#include "data/localisation/languages.h"
#include "platform/core/statics.h"
#include "platform/engine/device/device_locale.h"
#include "support/http/country_code_source.h"

namespace bc::data {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values that
// plain char can give for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool ContainsIgnoringCase(const std::string& text, std::string_view part) {
  return Lower(text).find(Lower(std::string(part))) != std::string::npos;
}

// Expects a culture already known to be Chinese. Plain "zh" and names with one of the listed parts
// are simplified, the rest traditional: "zh-Hans-HK" matches "-Hans", while "zh-HK" matches
// nothing and becomes traditional.
std::string ChineseCode(const std::string& culture_name) {
  if (Lower(culture_name) == "zh") return std::string(Languages::ChineseSimplified);
  for (const std::string_view simplified : {"-Hans", "-cn", "-sg", "-CHS"}) {
    if (ContainsIgnoringCase(culture_name, simplified)) return std::string(Languages::ChineseSimplified);
  }
  return std::string(Languages::ChineseTraditional);
}

std::shared_ptr<ILocaleProvider>& Shared() {
  static std::shared_ptr<ILocaleProvider> shared;
  return shared;
}

const core::StaticReset reset_shared{"data.locale_provider", [] { Shared().reset(); }};

}  // namespace

SystemLocaleProvider::SystemLocaleProvider() : codes_(Languages::GetLanguageCodeIDMap()) {}

std::string SystemLocaleProvider::GetCountryCode() { return support::http::DeviceCountryCodeSource().GetCountryCode(); }

std::string SystemLocaleProvider::GetLanguageCode() {
  const engine::CultureInfo culture = engine::DeviceLocale::CurrentUICulture();
  const std::string code = Lower(culture.TwoLetterISOLanguageName) == "zh" ? ChineseCode(culture.Name)
                                                                            : Lower(culture.TwoLetterISOLanguageName);
  return codes_.contains(code) ? code : std::string(Languages::English);
}

// The caller shares ownership, so a provider it still holds outlives a later replacement.
std::shared_ptr<ILocaleProvider> LocaleProvider::SharedInstance() {
  auto& shared = Shared();
  if (shared == nullptr) shared = std::make_shared<SystemLocaleProvider>();
  return shared;
}

// Setting null makes the next SharedInstance call create the system provider again.
void LocaleProvider::SetSharedInstance(std::shared_ptr<ILocaleProvider> provider) { Shared() = std::move(provider); }

}  // namespace bc::data
