#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "support/settings_asset/gloam_type.h"

namespace bc::backend {

// Argument guards of the platform code.
class NimConditions {
 public:
  // A null value writes one Error line on the platform's log layer,
  // "<param>(<type>) is null!" at the caller's place, then raises
  // ArgumentNullException naming the parameter.
  template <typename T>
  static void ThrowIfNull(const T* value, std::string_view param_name,
                          std::source_location location = std::source_location::current()) {
    if (value == nullptr) Fail(param_name, support::ShortTypeName<T>(), location);
  }
  template <typename T>
  static void ThrowIfNull(const std::shared_ptr<T>& value, std::string_view param_name,
                          std::source_location location = std::source_location::current()) {
    if (value == nullptr) Fail(param_name, support::ShortTypeName<T>(), location);
  }

 private:
  [[noreturn]] static void Fail(std::string_view param_name, const std::string& type_name,
                                std::source_location location);
};

}  // namespace bc::backend
