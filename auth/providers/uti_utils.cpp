#include "auth/providers/uti_utils.h"

#include <stdexcept>

#include "platform/net/loopback_port.h"

namespace bc::auth::UtiUtils {

bool IsPortAvailable(std::uint16_t port) { return net::IsLoopbackPortAvailable(port); }

std::uint16_t GetFreePortInLocalHost() {
  for (unsigned port = LocalPortRange.first; port <= LocalPortRange.last; ++port) {
    if (IsPortAvailable(static_cast<std::uint16_t>(port))) return static_cast<std::uint16_t>(port);
  }
  throw std::logic_error("No free port in " + std::to_string(LocalPortRange.first) + "-" +
                         std::to_string(LocalPortRange.last) + " on localhost for the sign-in receiver.");
}

std::string GenerateLocalServerUri() { return "http://localhost:" + std::to_string(GetFreePortInLocalHost()) + "/"; }

std::string GenerateVelmoraAuthStandaloneUri(const std::string& pageUri, const std::string& platformType,
                                             const std::string& clientId, const std::string& redirectUri) {
  return pageUri + "?platformType=" + platformType + "&clientId=" + clientId + "&redirectUri=" + redirectUri;
}

}  // namespace bc::auth::UtiUtils
