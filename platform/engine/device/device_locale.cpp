/*
 * Finds the device's culture by asking a replaceable source for a name and parsing that name
 * afresh at each call. The source is never null: SetSource and the statics reset both fall back to
 * the environment, so CurrentUICulture can use it unchecked.
 */
#include "platform/engine/device/device_locale.h"

#include <cstdlib>

#include "platform/core/statics.h"

namespace bc::engine {

namespace {

std::shared_ptr<ILocaleSource>& Source() {
  static std::shared_ptr<ILocaleSource> source = std::make_shared<EnvironmentLocaleSource>();
  return source;
}

const core::StaticReset reset_locale{"engine.device_locale",
                                     [] { Source() = std::make_shared<EnvironmentLocaleSource>(); }};

}  // namespace

std::string EnvironmentLocaleSource::CultureName() const {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable is skipped like an unset one, so an empty LC_ALL does not hide LANG.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

void DeviceLocale::SetSource(std::shared_ptr<ILocaleSource> source) {
  Source() = source != nullptr ? std::move(source) : std::make_shared<EnvironmentLocaleSource>();
}

CultureInfo DeviceLocale::CurrentUICulture() { return CultureInfo::FromName(Source()->CultureName()); }

}  // namespace bc::engine
