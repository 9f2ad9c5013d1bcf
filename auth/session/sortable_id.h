#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"

namespace bc::auth {

// Session ids that sort by creation time as plain text: the milliseconds since
// 2024-01-01 UTC on the device clock, shifted left by RandomBits, joined with
// as many random bits, written as 16 upper-case hex digits.
class IdGenerator {
 public:
  static constexpr int RandomBits = 23;
  static std::string GenerateSortableId();
  // The id for a given device time and random part (below 2^RandomBits).
  static std::string SortableIdAt(const core::DateTime& device_utc, std::uint32_t random_part);
};

}  // namespace bc::auth
