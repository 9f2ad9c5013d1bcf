/*
 * Turns session messages into bytes and back: a type byte first, then that type's fields in a
 * fixed order. The decoder reads fields in the order the encoders write them, so a layout change
 * has to be made on both sides together.
 */
#include "platform/sim_framework/session/session_messages.h"

#include "platform/sim_framework/ecs/byte_stream.h"

namespace bc::fw {

std::vector<std::byte> EncodeTickData(std::int32_t tick, int slot, const PlayerTick& data) {
  ByteWriter w;
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(MessageType::TickData));
  w.WriteInt<std::int32_t>(tick);
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(slot));
  w.WriteBlock(data.Input);
  // The count goes ahead of the blocks so the decoder knows how many to read: two commands give a
  // 2, then two blocks.
  w.WriteInt<std::uint16_t>(static_cast<std::uint16_t>(data.Commands.size()));
  for (const auto& c : data.Commands) w.WriteBlock(c);
  return w.Take();
}

std::vector<std::byte> EncodeResendRequest(std::int32_t fromTick) {
  ByteWriter w;
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(MessageType::ResendRequest));
  w.WriteInt<std::int32_t>(fromTick);
  return w.Take();
}

std::vector<std::byte> EncodeResendEnd() {
  ByteWriter w;
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(MessageType::ResendEnd));
  return w.Take();
}

SessionMessage DecodeSessionMessage(std::span<const std::byte> message) {
  ByteReader r(message);
  const auto type = static_cast<MessageType>(r.ReadInt<std::uint8_t>());
  if (type == MessageType::TickData) {
    TickDataMessage m;
    m.Tick = r.ReadInt<std::int32_t>();
    m.Slot = r.ReadInt<std::uint8_t>();
    const auto input = r.ReadBlock(kMaxInputBytes);
    m.Data.Input.assign(input.begin(), input.end());
    const auto count = r.ReadInt<std::uint16_t>();
    // Checked before the loop, so an excessive count is refused without reading or storing any
    // command.
    if (count > kMaxCommandsPerTick) throw core::FormatException("too many commands");
    for (std::uint16_t i = 0; i < count; ++i) {
      const auto c = r.ReadBlock(kMaxCommandBytes);
      m.Data.Commands.emplace_back(c.begin(), c.end());
    }
    // The last command must end the message; leftover bytes mean the record does not have this
    // layout.
    if (!r.AtEnd()) throw core::FormatException("trailing bytes");
    return m;
  }
  if (type == MessageType::ResendRequest) return ResendRequestMessage{r.ReadInt<std::int32_t>()};
  if (type == MessageType::ResendEnd) return ResendEndMessage{};
  throw core::FormatException("unknown message type");
}

}  // namespace bc::fw
