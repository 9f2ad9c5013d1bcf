/*
 * Asks VelmoraTime afresh on each UtcNow call, so no reading is cached here, and keeps the
 * separate offset in a function-local static, which exists from its first use whatever the order
 * of static initialisation.
 */
#include "shell/Common/time_wrapper.h"

#include "platform/core/statics.h"
#include "support/time/velmora_time.h"

namespace bc::shell::shared {
namespace {

std::int32_t& Offset() {
  static std::int32_t offset = 0;
  return offset;
}

const core::StaticReset reset{"TimeWrapper", [] { Offset() = 0; }, core::MovesState(Offset)};

}  // namespace

core::DateTime TimeWrapper::UtcNow() { return support::time::VelmoraTime::Utc(); }

std::int32_t TimeWrapper::OffsetTime() { return Offset(); }

void TimeWrapper::SetOffset(std::int32_t offset) { Offset() = offset; }

async::Task<void> TimeWrapper::OnNotifyCheck(std::string /*message*/) { co_return; }

}  // namespace bc::shell::shared
