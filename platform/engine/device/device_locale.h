#pragma once

#include <memory>
#include <string>

#include "platform/engine/device/culture_info.h"

namespace bc::engine {

// Where the device's user-interface culture comes from; tests inject one.
class ILocaleSource {
 public:
  virtual ~ILocaleSource() = default;
  // The platform's culture name, POSIX or BCP 47; empty when unknown.
  virtual std::string CultureName() const = 0;
};

// The default on Linux: the first non-empty of LC_ALL, LC_MESSAGES and LANG.
class EnvironmentLocaleSource final : public ILocaleSource {
 public:
  std::string CultureName() const override;
};

// The device's current culture, read from the source at every call so that
// a change of the device's settings is seen by the next call.
class DeviceLocale {
 public:
  static void SetSource(std::shared_ptr<ILocaleSource> source);
  static CultureInfo CurrentUICulture();
};

}  // namespace bc::engine
