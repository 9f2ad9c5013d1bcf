#pragma once

#include <memory>
#include <string>

namespace bc::support::http {

// Where the event-log headers read the device's country. The game's locale
// lives above this package, so start-up installs a source that reads it.
class ICountryCodeSource {
 public:
  virtual ~ICountryCodeSource() = default;
  virtual std::string GetCountryCode() = 0;
};

// The region of the device's user-interface culture, "UNKNOWN" when it names none.
class DeviceCountryCodeSource final : public ICountryCodeSource {
 public:
  std::string GetCountryCode() override;
};

// The source in use: a DeviceCountryCodeSource until one is installed.
class CountryCodeSource {
 public:
  static std::shared_ptr<ICountryCodeSource> Get();
  // None restores the device source.
  static void Set(std::shared_ptr<ICountryCodeSource> source);
};

}  // namespace bc::support::http
