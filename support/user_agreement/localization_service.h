#pragma once

#include <string>

namespace bc::support::user_agreement {

// The device's language and region as the agreement package names them.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  // "en", "ko", "ja", ... with "zh-cn" and "zh-tw" for the two Chinese scripts.
  virtual std::string GetLocalizationCode() = 0;
  // The two-letter code of the device's region; empty when it names none.
  virtual std::string GetCountryCode() = 0;
};

// Reads the device's user-interface culture at every call.
class SystemLocalizationService : public ILocalizationService {
 public:
  std::string GetLocalizationCode() override;
  std::string GetCountryCode() override;

  // The code of a culture name: its two-letter language, except Chinese, which
  // is "zh-tw" for a traditional-script or Taiwan or Hong Kong culture and "zh-cn" otherwise.
  static std::string LocalizationCodeOf(const std::string& culture_name, const std::string& two_letter_language);
};

}  // namespace bc::support::user_agreement
