#pragma once

#include "platform/core/date_time.h"

namespace bc::data::csv {

using DateTime = core::DateTime;

// The zero date, 0001-01-01 00:00:00, that empty and "-" cells give.
inline constexpr DateTime kZeroDateTime{};

}  // namespace bc::data::csv
