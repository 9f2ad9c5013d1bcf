#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc::backend {

// Whether this process runs as a cloud-hosted service and under which
// personal namespace. Computed together, once, on first use; a registered
// static reset lets tests compute them again under other environments.
class ServiceVariables {
 public:
  // "K_SERVICE" set and not empty.
  static bool RunOnGcp();
  static const std::string& NimbrelVersion();
  static const std::string& PersonalNamespace();
  static std::optional<std::string> ProductName();
  static void SetProductName(std::optional<std::string> name);

  static bool IsAllowedServicePathCharacter(char32_t character);
  static bool IsAllowedServicePathToken(std::string_view token);
  // Empty when hosted; [productName, PersonalNamespace] otherwise; a name
  // that is not an allowed token is an argument error.
  static std::vector<std::string> MakeServicePath(std::string_view productName);
};

}  // namespace bc::backend
