/*
 * Keeps the process-wide clock in one mutex-guarded slot and supplies the plain device clock when
 * the slot is empty.
 */
#include "support/time/velmora_time.h"

#include <mutex>

#include "platform/core/device_clock.h"
#include "platform/core/statics.h"
#include "support/time/time_zones.h"

namespace bc::support::time {
namespace {

// Function-local statics are built on first use, so the slot and its mutex are ready even for a
// caller running during static initialization.
std::mutex& SlotMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<IVelmoraTime>& Slot() {
  static std::shared_ptr<IVelmoraTime> slot;
  return slot;
}

// Storing null is enough, because the next Current() call creates a fresh device clock.
core::StaticReset reset_slot{"VelmoraTime", [] { VelmoraTime::SetVelmoraTime(nullptr); }};

}  // namespace

core::DateTime SystemVelmoraTime::Utc() { return core::DeviceClock::UtcNow(); }
core::DateTime SystemVelmoraTime::Kst() { return ToKstFromUtc(Utc()); }
core::DateTime SystemVelmoraTime::LocalTime() { return ToLocalFromUtc(Utc()); }

async::Task<void> SystemVelmoraTime::UpdateServerTimeAsync(async::CancellationToken) {
  return async::CompletedTask();
}

async::Task<ServerTimeResult> SystemVelmoraTime::GetOrFetchServerTimeAsync(async::CancellationToken) {
  // One reading feeds all three fields, so they describe the same instant.
  const core::DateTime utc = Utc();
  return async::Task<ServerTimeResult>::FromResult(ServerTimeResult{utc, ToKstFromUtc(utc), ToLocalFromUtc(utc), false});
}

void VelmoraTime::SetVelmoraTime(std::shared_ptr<IVelmoraTime> impl) {
  std::lock_guard lock(SlotMutex());
  Slot() = std::move(impl);
}

std::shared_ptr<IVelmoraTime> VelmoraTime::Current() {
  std::lock_guard lock(SlotMutex());
  if (!Slot()) Slot() = std::make_shared<SystemVelmoraTime>();
  // Returns a shared copy, so the caller's clock stays alive if another is installed meanwhile.
  return Slot();
}

}  // namespace bc::support::time
