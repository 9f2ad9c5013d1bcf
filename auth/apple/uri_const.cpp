/*
 * Keeps the port and the address built from it in function-local statics, so both are settled once
 * and agree.
 */
#include "auth/apple/uri_const.h"

#include "auth/apple/uti_utils.h"

namespace bc::auth::apple::UriConst {

std::uint16_t Port() {
  static const std::uint16_t port = UtiUtils::GetFreePortForLocalHost();
  return port;
}

const std::string& LocalServerUri() {
  static const std::string uri = std::string("http://") + LocalHost + ":" + std::to_string(Port()) + "/";
  return uri;
}

}  // namespace bc::auth::apple::UriConst
