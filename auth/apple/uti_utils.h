#pragma once

#include <cstdint>

namespace bc::auth::apple::UtiUtils {

// A port of 127.0.0.1 the system reports free now.
std::uint16_t GetFreePortForLocalHost();

}  // namespace bc::auth::apple::UtiUtils
