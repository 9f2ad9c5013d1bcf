#include "backend/core/server/redis_stream_id_base.h"

#include <fmt/format.h>

namespace bc::backend {

std::string RedisStreamIdBase::ToString() const { return fmt::format("{}-{}", Id, SeqNo); }

std::tm RedisStreamIdBase::LocalTime() const {
  // Floor division, so ids before the epoch land in the right second.
  std::int64_t seconds = Id / 1000;
  if (Id % 1000 < 0) --seconds;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

}  // namespace bc::backend
