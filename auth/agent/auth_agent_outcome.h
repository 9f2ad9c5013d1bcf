#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "support/log/package_loggers.h"

namespace bc::auth::detail {

// "Success: True, resultCode: 0": the Debug line every server call ends with.
inline void LogOutcome(std::int32_t resultCode) {
  support::AuthVLog::Debug(fmt::format("Success: {}, resultCode: {}", resultCode == 0 ? "True" : "False", resultCode));
}

}  // namespace bc::auth::detail
