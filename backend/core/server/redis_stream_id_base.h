#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <string>

namespace bc::backend {

// The id of one stream entry: the millisecond it was added and its sequence
// number within that millisecond. Ids order by millisecond, then sequence.
struct RedisStreamIdBase {
  std::int64_t Id = 0;     // milliseconds since the Unix epoch
  std::int32_t SeqNo = 0;  // sequence number within that millisecond

  static const RedisStreamIdBase Epoch;

  // "Id-SeqNo" in decimal, as the stream writes it.
  std::string ToString() const;
  // The Unix epoch plus Id milliseconds, in the machine's local time.
  std::tm LocalTime() const;

  friend auto operator<=>(const RedisStreamIdBase&, const RedisStreamIdBase&) = default;
};

inline constexpr RedisStreamIdBase RedisStreamIdBase::Epoch{0, 0};

}  // namespace bc::backend
