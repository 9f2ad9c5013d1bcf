#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/simulation.h"

namespace bc::fw {

// The messages sessions exchange, also read by a host that relays or
// confirms ticks on their behalf.
enum class MessageType : std::uint8_t { TickData = 1, ResendRequest = 2, ResendEnd = 3 };

inline constexpr std::uint32_t kMaxInputBytes = 4096;
inline constexpr std::uint16_t kMaxCommandsPerTick = 16;
inline constexpr std::uint32_t kMaxCommandBytes = PlayerJoinCommand::kMaxJsonBytes + 1024;

// One slot's record for one tick.
struct TickDataMessage {
  std::int32_t Tick = 0;
  int Slot = 0;
  PlayerTick Data;
};

// Asks the others for every record they hold from this tick on.
struct ResendRequestMessage {
  std::int32_t FromTick = 0;
};

// Ends the answer to a resend request.
struct ResendEndMessage {};

using SessionMessage = std::variant<TickDataMessage, ResendRequestMessage, ResendEndMessage>;

std::vector<std::byte> EncodeTickData(std::int32_t tick, int slot, const PlayerTick& data);
std::vector<std::byte> EncodeResendRequest(std::int32_t fromTick);
std::vector<std::byte> EncodeResendEnd();

// Raises core::FormatException (or EndOfStreamException for a message cut
// short) for an unknown type, a length or count over its cap, or trailing
// bytes after tick data. Tick and slot ranges are the reader's to check.
SessionMessage DecodeSessionMessage(std::span<const std::byte> message);

}  // namespace bc::fw
