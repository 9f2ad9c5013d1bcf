#pragma once

#include <string>

namespace bc::support::ban_word {

// Where the shared ban-word list comes from. The service address is a setting:
// empty until the application configures it (tests point it at a loopback fake).
class BanWordSettings {
 public:
  static std::string Endpoint();
  static void SetEndpoint(std::string endpoint);
};

}  // namespace bc::support::ban_word
