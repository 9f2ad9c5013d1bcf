/*
 * Looks up components by name, converts commands to and from their wire form, and fingerprints the
 * frame layout. A command travels as its 16-bit slot and then its fields; the reader creates the
 * object from the slot and lets the same Serialize method fill it, so both ends need the same
 * registration order.
 */
#include "platform/sim_framework/ecs/schema.h"

namespace bc::fw {

// Registered first, so this command has slot 0 and the game's own start at 1.
Schema::Schema() { AddCommand<PlayerJoinCommand>("PlayerJoinCommand"); }

int Schema::ComponentSlotByName(std::string_view name) const {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].Name == name) return static_cast<int>(i);
  }
  return -1;
}

void Schema::SerializeInput(Serializer& s, void* input) const {
  if (inputSerialize_) inputSerialize_(s, input);
}

void Schema::WriteCommand(ByteWriter& w, DeterministicCommand& command) const {
  const int slot = CommandSlot(command.TypeSeqId());
  if (slot < 0) throw core::InvalidOperationException("command type is not registered");
  w.WriteInt<std::uint16_t>(static_cast<std::uint16_t>(slot));
  Serializer s(w);
  command.Serialize(s);
}

std::unique_ptr<DeterministicCommand> Schema::ReadCommand(ByteReader& r) const {
  const auto slot = r.ReadInt<std::uint16_t>();
  if (slot >= commands_.size()) throw core::FormatException("unknown command type " + std::to_string(slot));
  auto command = commands_[slot].Create();
  Serializer s(r);
  command->Serialize(s);
  return command;
}

// Computed on first use and kept until a registration resets it to 0. Event kinds are not mixed
// in, so adding one leaves the value unchanged.
std::uint64_t Schema::Fingerprint() const {
  if (fingerprint_ != 0) return fingerprint_;
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ULL;
  };
  auto mixText = [&mix](const std::string& s) {
    for (char c : s) mix(static_cast<unsigned char>(c));
    // Marks the end of a name, so that "ab", "c" and "a", "bc" are mixed as different sequences.
    mix(0xFF);
  };
  mix(globalsSize_);
  mix(inputSize_);
  for (const auto& c : components_) {
    mixText(c.Name);
    mix(c.Size);
  }
  for (const auto& c : commands_) mixText(c.Name);
  // A hash of 0 is stored as 1, because 0 means not computed.
  fingerprint_ = h == 0 ? 1 : h;
  return fingerprint_;
}

}  // namespace bc::fw
