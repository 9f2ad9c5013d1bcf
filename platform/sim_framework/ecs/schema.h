#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/type_id.h"

namespace bc::fw {

class Frame;

// What the game stores in a frame must copy, hash and serialise as bytes:
// trivially copyable and without padding (add explicit filler fields where
// the compiler would pad), so that equal states have equal bytes on every
// device.
template <typename T>
concept FrameData = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T> && alignof(T) <= 16;

template <typename T>
struct ComponentHooks {
  std::function<void(Frame&, EntityRef, T&)> OnAdded;
  std::function<void(Frame&, EntityRef, T&)> OnRemoved;
  // Fills the component from an entity template's JSON (assets).
  std::function<void(const core::Json&, T&)> FromJson;
};

struct ComponentInfo {
  std::string Name;
  std::uint32_t Size = 0;
  std::uint32_t TypeSeqId = 0;
  std::function<void(Frame&, EntityRef, void*)> OnAdded;
  std::function<void(Frame&, EntityRef, void*)> OnRemoved;
  std::function<void(const core::Json&, void*)> FromJson;
};

struct EventInfo {
  std::string Name;
  std::int32_t Number = 0;
  bool VerifiedOnly = false;
  std::uint32_t TypeSeqId = 0;
  std::function<bool(const void*, const void*)> Equal;
};

struct CommandInfo {
  std::string Name;
  std::uint32_t TypeSeqId = 0;
  std::function<std::unique_ptr<DeterministicCommand>()> Create;
};

// The game's description of its frame: component types in storage order,
// the globals record, the per-tick input record, event kinds (numbered in
// registration order) and command types (after the framework's own). The
// registration order is the serialisation and hashing order.
class Schema {
 public:
  Schema();

  template <FrameData T>
  int AddComponent(std::string name, ComponentHooks<T> hooks = {}) {
    ComponentInfo info;
    info.Name = std::move(name);
    info.Size = sizeof(T);
    info.TypeSeqId = TypeSeq<T>();
    if (hooks.OnAdded) info.OnAdded = [h = hooks.OnAdded](Frame& f, EntityRef e, void* p) { h(f, e, *static_cast<T*>(p)); };
    if (hooks.OnRemoved) info.OnRemoved = [h = hooks.OnRemoved](Frame& f, EntityRef e, void* p) { h(f, e, *static_cast<T*>(p)); };
    if (hooks.FromJson) info.FromJson = [h = hooks.FromJson](const core::Json& j, void* p) { h(j, *static_cast<T*>(p)); };
    return Register(componentSlots_, components_, std::move(info));
  }

  template <FrameData G>
  void SetGlobals() {
    fingerprint_ = 0;
    globalsSize_ = sizeof(G);
    globalsTypeSeq_ = TypeSeq<G>();
  }

  // The input record: FrameData with `void Serialize(Serializer&)` listing
  // its wire fields.
  template <FrameData I>
  void SetInput() {
    fingerprint_ = 0;
    inputSize_ = sizeof(I);
    inputTypeSeq_ = TypeSeq<I>();
    inputSerialize_ = [](Serializer& s, void* p) { static_cast<I*>(p)->Serialize(s); };
  }

  template <typename E>
    requires std::is_copy_constructible_v<E> && std::equality_comparable<E>
  int AddEvent(std::string name, bool verifiedOnly = false) {
    EventInfo info;
    info.Name = std::move(name);
    info.Number = static_cast<std::int32_t>(events_.size());
    info.VerifiedOnly = verifiedOnly;
    info.TypeSeqId = TypeSeq<E>();
    info.Equal = [](const void* a, const void* b) { return *static_cast<const E*>(a) == *static_cast<const E*>(b); };
    return Register(eventSlots_, events_, std::move(info));
  }

  template <typename C>
    requires std::is_base_of_v<DeterministicCommand, C> && std::is_default_constructible_v<C>
  int AddCommand(std::string name) {
    CommandInfo info;
    info.Name = std::move(name);
    info.TypeSeqId = TypeSeq<C>();
    info.Create = [] { return std::make_unique<C>(); };
    return Register(commandSlots_, commands_, std::move(info));
  }

  const std::vector<ComponentInfo>& Components() const { return components_; }
  const std::vector<EventInfo>& Events() const { return events_; }
  const std::vector<CommandInfo>& Commands() const { return commands_; }
  int ComponentSlot(std::uint32_t typeSeq) const { return Lookup(componentSlots_, typeSeq); }
  int EventSlot(std::uint32_t typeSeq) const { return Lookup(eventSlots_, typeSeq); }
  int CommandSlot(std::uint32_t typeSeq) const { return Lookup(commandSlots_, typeSeq); }
  int ComponentSlotByName(std::string_view name) const;

  std::uint32_t GlobalsSize() const { return globalsSize_; }
  std::uint32_t GlobalsTypeSeq() const { return globalsTypeSeq_; }
  std::uint32_t InputSize() const { return inputSize_; }
  std::uint32_t InputTypeSeq() const { return inputTypeSeq_; }
  void SerializeInput(Serializer& s, void* input) const;

  // Wire form of a command: its type index then its fields.
  void WriteCommand(ByteWriter& w, DeterministicCommand& command) const;
  std::unique_ptr<DeterministicCommand> ReadCommand(ByteReader& r) const;

  // Changes whenever the layout of a frame would: guards restores.
  std::uint64_t Fingerprint() const;

 private:
  template <typename Info>
  int Register(std::vector<int>& slots, std::vector<Info>& infos, Info info) {
    fingerprint_ = 0;
    if (Lookup(slots, info.TypeSeqId) >= 0) throw core::InvalidOperationException("type registered twice: " + info.Name);
    if (slots.size() <= info.TypeSeqId) slots.resize(info.TypeSeqId + 1, -1);
    slots[info.TypeSeqId] = static_cast<int>(infos.size());
    infos.push_back(std::move(info));
    return slots[infos.back().TypeSeqId];
  }
  static int Lookup(const std::vector<int>& slots, std::uint32_t typeSeq) {
    return typeSeq < slots.size() ? slots[typeSeq] : -1;
  }

  std::vector<ComponentInfo> components_;
  std::vector<int> componentSlots_;
  std::vector<EventInfo> events_;
  std::vector<int> eventSlots_;
  std::vector<CommandInfo> commands_;
  std::vector<int> commandSlots_;
  std::uint32_t globalsSize_ = 0;
  std::uint32_t globalsTypeSeq_ = UINT32_MAX;
  std::uint32_t inputSize_ = 0;
  std::uint32_t inputTypeSeq_ = UINT32_MAX;
  std::function<void(Serializer&, void*)> inputSerialize_;
  mutable std::uint64_t fingerprint_ = 0;  // 0: not computed since the last change
};

}  // namespace bc::fw
