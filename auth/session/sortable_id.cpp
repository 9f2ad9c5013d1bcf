/*
 * Packs a clock reading and random bits into one 64-bit number and prints it at fixed width, so
 * comparing the texts compares the numbers.
 */
#include "auth/session/sortable_id.h"

#include <fmt/format.h>

#include <mutex>
#include <random>

#include "platform/core/device_clock.h"

namespace bc::auth {

std::string IdGenerator::SortableIdAt(const core::DateTime& device_utc, std::uint32_t random_part) {
  static const core::DateTime kIdEpoch = core::DateTime::Create(2024, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc);
  const std::int64_t ms = (device_utc - kIdEpoch).WholeMilliseconds();
  // The mask keeps random_part out of the time bits: 1 ms with random part 5 gives 0x800005,
  // printed as 0000000000800005.
  const std::uint64_t value = (static_cast<std::uint64_t>(ms) << RandomBits) |
                              (random_part & ((std::uint64_t{1} << RandomBits) - 1));
  return fmt::format("{:016X}", value);
}

std::string IdGenerator::GenerateSortableId() {
  static std::mutex mutex;
  static std::mt19937 random{std::random_device{}()};
  std::uint32_t part = 0;
  {
    // Drawing changes the shared generator, so callers take turns.
    std::lock_guard lock(mutex);
    part = std::uniform_int_distribution<std::uint32_t>(0, (1u << RandomBits) - 1)(random);
  }
  return SortableIdAt(core::DeviceClock::UtcNow(), part);
}

}  // namespace bc::auth
