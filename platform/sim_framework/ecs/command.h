#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/type_id.h"

namespace bc::fw {

// A discrete action sent by one device and run by every device in the same
// tick. The record lists its fields in wire order in Serialize. Commands are
// not kept in the frame; only their effects are.
class DeterministicCommand {
 public:
  virtual ~DeterministicCommand() = default;
  virtual void Serialize(Serializer& s) = 0;
  virtual std::uint32_t TypeSeqId() const = 0;
};

template <typename Derived>
class Command : public DeterministicCommand {
 public:
  std::uint32_t TypeSeqId() const override { return TypeSeq<Derived>(); }
};

// The framework's own command, first in the command type list: a device
// joins its player with the runtime player record (JSON keyed by field
// name). Running it stores the record in the frame and raises the
// player-added signal.
class PlayerJoinCommand : public Command<PlayerJoinCommand> {
 public:
  static constexpr std::uint32_t kMaxJsonBytes = 64 * 1024;
  std::string RuntimePlayerJson;
  void Serialize(Serializer& s) override { s.Serialize(RuntimePlayerJson, kMaxJsonBytes); }
};

// The type a command has, or nullptr: commands are tested by type in order.
template <typename C>
const C* CommandAs(const DeterministicCommand* command) {
  return command != nullptr && command->TypeSeqId() == TypeSeq<C>() ? static_cast<const C*>(command) : nullptr;
}

}  // namespace bc::fw
