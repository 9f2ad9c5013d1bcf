#pragma once

#include <cstdint>
#include <string>

namespace bc::auth::UtiUtils {

// The ports a desktop sign-in page may post to, tried in ascending order.
struct PortRange {
  std::uint16_t first;
  std::uint16_t last;
};
inline constexpr PortRange LocalPortRange{11100, 11109};

// Whether a listening socket can be had on 127.0.0.1:`port` now.
bool IsPortAvailable(std::uint16_t port);
// The first available port of LocalPortRange; none raises std::logic_error
// (an invalid operation: the provider asking cannot be built).
std::uint16_t GetFreePortInLocalHost();
// "http://localhost:<free port>/"
std::string GenerateLocalServerUri();
// The page address with platformType, clientId and redirectUri appended as
// they are (the page reads them unescaped). The caller appends "&state=".
std::string GenerateVelmoraAuthStandaloneUri(const std::string& pageUri, const std::string& platformType,
                                             const std::string& clientId, const std::string& redirectUri);

}  // namespace bc::auth::UtiUtils
