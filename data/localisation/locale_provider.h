#pragma once

#include <map>
#include <memory>
#include <string>

namespace bc::data {

// The device's country and language, as the game's packages ask for them.
class ILocaleProvider {
 public:
  virtual ~ILocaleProvider() = default;
  virtual std::string GetCountryCode() = 0;
  // A code of the Languages catalogue.
  virtual std::string GetLanguageCode() = 0;
};

// Reads the device's user-interface culture: the language reduced to a
// catalogue code (Chinese split by script into "zh-cn" and "zh-tw", anything
// unknown to "en"), and the culture's region or "UNKNOWN".
class SystemLocaleProvider : public ILocaleProvider {
 public:
  SystemLocaleProvider();
  std::string GetCountryCode() override;
  std::string GetLanguageCode() override;

 private:
  std::map<std::string, std::string, std::less<>> codes_;
};

// Forwards to the process-wide SharedInstance, a SystemLocaleProvider until
// start-up replaces it.
class LocaleProvider : public ILocaleProvider {
 public:
  static std::shared_ptr<ILocaleProvider> SharedInstance();
  static void SetSharedInstance(std::shared_ptr<ILocaleProvider> provider);

  std::string GetCountryCode() override { return SharedInstance()->GetCountryCode(); }
  std::string GetLanguageCode() override { return SharedInstance()->GetLanguageCode(); }
};

}  // namespace bc::data
