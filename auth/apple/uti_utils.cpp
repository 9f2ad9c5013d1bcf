/*
 * Passes the port lookup straight on to the platform's net layer.
 */
#include "auth/apple/uti_utils.h"

#include "platform/net/loopback_port.h"

namespace bc::auth::apple::UtiUtils {

std::uint16_t GetFreePortForLocalHost() { return net::GetFreeLoopbackPort(); }

}  // namespace bc::auth::apple::UtiUtils
