#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/component_storage.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame_heap.h"
#include "platform/sim_framework/ecs/presentation_effect.h"
#include "platform/sim_framework/ecs/rng_session.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/system.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

class AssetStore;
class AssetObject;
class EntityPrototype;

// Iteration-order contract (every device must walk the same things in the
// same order):
// - Filters visit entities in ascending entity index. The walk keeps a
//   cursor on the index: after yielding index i it looks for the lowest
//   index above i that matches at that moment. So an entity destroyed (or
//   stripped of a filtered component) before the walk reaches it is not
//   visited; one created (or given the components) during the walk is
//   visited exactly when its index is above the cursor; the current entity
//   may be destroyed or changed freely. Freed indices are reused
//   last-freed first, which is part of the frame and so the same everywhere.
// - Components are stored, serialised and hashed by type in registration
//   order, then by entity index.
// - Frame lists keep their element order; frame sets keep insertion order.
// - Systems run in list order; a signal reaches implementing systems in
//   that order; commands run by slot ascending, a slot's commands in the
//   order sent; events are handed over in the order raised.
//
// References to components stay valid until that component is removed
// (pages never move). Programmer errors (a missing component on Get, a
// type not in the schema, a stale collection handle) raise
// InvalidOperationException.

inline constexpr int kMaxPlayers = 6;

// What the session gives a frame for one step; not part of the state.
struct StepInput {
  std::array<std::vector<std::unique_ptr<DeterministicCommand>>, kMaxPlayers> Commands;
  std::array<bool, kMaxPlayers> InputConfirmed{};
  bool Verified = false;
};

// One event raised during a step, with the schema slot of its kind.
struct RaisedEvent {
  int Slot = 0;
  std::shared_ptr<const void> Data;
};

// Shared by every frame of one simulation; not part of the state.
struct SimulationContext {
  const fw::Schema* Schema = nullptr;
  const fw::SystemList* Systems = nullptr;
  const fw::AssetStore* Assets = nullptr;
};

class Frame {
 public:
  static constexpr std::int32_t kMaxEntities = 1 << 20;

  explicit Frame(const SimulationContext& context);
  virtual ~Frame() = default;
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Frame state that the rules read directly.
  std::int32_t Number = 0;
  FP DeltaTime;
  RngSession RNG;
  std::int32_t PlayerCount = 0;

  const Schema& GetSchema() const { return *context_.Schema; }
  const SimulationContext& Context() const { return context_; }

  // Byte-level copy of the whole state from a frame of the same schema.
  void CopyFrom(const Frame& other);

  // ---- globals
  template <typename G>
  G& Global() {
    CheckGlobals(TypeSeq<G>());
    return *reinterpret_cast<G*>(globals_.data());
  }
  template <typename G>
  const G& Global() const {
    CheckGlobals(TypeSeq<G>());
    return *reinterpret_cast<const G*>(globals_.data());
  }

  // ---- entities
  EntityRef Create();
  // Creates an entity carrying the template's components.
  EntityRef Create(const EntityPrototype& prototype);
  bool Exists(EntityRef e) const;
  // Removes every component (on-removed hooks first, type registration
  // order) and frees the index. False when e does not exist.
  bool Destroy(EntityRef e);
  std::int32_t EntityCount() const { return liveEntities_; }
  // The entity now living at index, or None.
  EntityRef EntityAt(std::int32_t index) const;

  // ---- components
  // Adds the component, or replaces its value when present (the on-added
  // hook runs only for a new one). Returns the stored component.
  template <typename T>
  T& Add(EntityRef e, const T& value = T{}) {
    const int slot = SlotOf<T>();
    RequireEntity(e);
    auto& storage = storages_[slot];
    if (void* existing = storage.Find(e.Index)) {
      *static_cast<T*>(existing) = value;
      return *static_cast<T*>(existing);
    }
    T* stored = static_cast<T*>(storage.Add(e.Index));
    *stored = value;
    if (const auto& hook = GetSchema().Components()[slot].OnAdded) hook(*this, e, stored);
    return *stored;
  }
  template <typename T>
  void Set(EntityRef e, const T& value) {
    Add<T>(e, value);
  }
  template <typename T>
  T& Get(EntityRef e) {
    T* p = TryGet<T>(e);
    if (p == nullptr) throw core::InvalidOperationException("entity " + e.ToString() + " has no " + GetSchema().Components()[SlotOf<T>()].Name);
    return *p;
  }
  template <typename T>
  const T& Get(EntityRef e) const {
    return const_cast<Frame*>(this)->Get<T>(e);
  }
  template <typename T>
  T* TryGet(EntityRef e) {
    const int slot = SlotOf<T>();
    if (!Refers(e)) return nullptr;
    return static_cast<T*>(storages_[slot].Find(e.Index));
  }
  template <typename T>
  const T* TryGet(EntityRef e) const {
    return const_cast<Frame*>(this)->TryGet<T>(e);
  }
  template <typename T>
  bool Has(EntityRef e) const {
    return Refers(e) && storages_[SlotOf<T>()].Has(e.Index);
  }
  // Runs the on-removed hook, then removes. False when absent.
  template <typename T>
  bool Remove(EntityRef e) {
    return RemoveSlot(SlotOf<T>(), e);
  }
  template <typename T>
  int ComponentCount() const {
    return storages_[SlotOf<T>()].Count();
  }

  // One component type's storage with its schema slot looked up once, for
  // loops that test many entities. Valid while the frame lives.
  template <typename T>
  class ComponentAccess {
   public:
    T* TryGet(EntityRef e) const { return f_->Refers(e) ? static_cast<T*>(storage_->Find(e.Index)) : nullptr; }

   private:
    friend class Frame;
    ComponentAccess(const Frame& f, ComponentStorage& storage) : f_(&f), storage_(&storage) {}
    const Frame* f_;
    ComponentStorage* storage_;
  };
  template <typename T>
  ComponentAccess<T> Access() {
    return ComponentAccess<T>(*this, storages_[SlotOf<T>()]);
  }

  // ---- filters: `for (auto [e, a, b] : f.Filter<A, B>())`
  template <typename... Ts>
  class FilterRange;
  template <typename... Ts>
  FilterRange<Ts...> Filter();

  // ---- frame heap
  template <typename T>
  List<T> AllocateList(std::uint32_t capacity = 0) {
    return {heap_.Allocate(sizeof(T), capacity)};
  }
  template <typename T>
  ListView<T> ResolveList(List<T> list) {
    return ListView<T>(heap_, list.Handle);
  }
  template <typename T>
  bool TryResolveList(List<T> list) const {
    return heap_.IsLive(list.Handle);
  }
  template <typename T>
  void FreeList(List<T>& list) {
    heap_.Free(list.Handle);
    list.Handle = 0;
  }
  template <typename T>
  HashSet<T> AllocateHashSet(std::uint32_t capacity = 0) {
    return {heap_.Allocate(sizeof(T), capacity)};
  }
  template <typename T>
  HashSetView<T> ResolveHashSet(HashSet<T> set) {
    return HashSetView<T>(heap_, set.Handle);
  }
  template <typename T>
  void FreeHashSet(HashSet<T>& set) {
    heap_.Free(set.Handle);
    set.Handle = 0;
  }
  const FrameHeap& Heap() const { return heap_; }

  // ---- input and commands of the current tick
  template <typename I>
  const I& GetPlayerInput(int slot) const {
    if (TypeSeq<I>() != GetSchema().InputTypeSeq()) throw core::InvalidOperationException("input type is not the schema's");
    return *reinterpret_cast<const I*>(InputSlot(slot));
  }
  // Whether the slot's input of this tick is confirmed (or local) rather
  // than predicted.
  bool IsInputConfirmed(int slot) const;
  const std::vector<std::unique_ptr<DeterministicCommand>>& GetPlayerCommands(int slot) const;
  // The slot's first command of the tick, or nullptr.
  const DeterministicCommand* GetPlayerCommand(int slot) const;
  // Whether the frame's last (or current) step was a verified one.
  bool IsVerified() const { return verifiedStep_; }
  bool IsPredicted() const { return !IsVerified(); }

  // ---- signals: f.Signal<ISignalX>([&](ISignalX& s) { s.OnX(f, ...); })
  template <typename I, typename Fn>
  void Signal(Fn&& deliver) {
    if (context_.Systems == nullptr) return;
    for (void* receiver : context_.Systems->Receivers<I>()) deliver(*static_cast<I*>(receiver));
  }

  // ---- events and presentation effects of the current step
  template <typename E>
  void RaiseEvent(const E& event) {
    const int slot = GetSchema().EventSlot(TypeSeq<E>());
    if (slot < 0) throw core::InvalidOperationException("event type is not in the schema");
    raisedEvents_.push_back({slot, std::make_shared<const E>(event)});
  }
  void Haptic(std::int32_t kind);
  void SetTimeScale(FP scale);
  void Log(LogLevel level, std::string text);
  const std::vector<RaisedEvent>& RaisedEvents() const { return raisedEvents_; }
  const std::vector<PresentationEffect>& RaisedEffects() const { return raisedEffects_; }

  // ---- assets
  const AssetStore* Assets() const { return context_.Assets; }
  const AssetObject* FindAsset(std::string_view path) const;
  template <typename A>
  const A* FindAsset(std::string_view path) const {
    return dynamic_cast<const A*>(FindAsset(path));
  }

  // ---- runtime records (JSON keyed by field name)
  const core::Json& RuntimeConfig() const;
  void SetRuntimeConfig(const core::Json& config);
  // The runtime player of the slot, or nullptr before it joined.
  const core::Json* RuntimePlayer(int slot) const;
  void SetRuntimePlayer(int slot, const core::Json& player);

  // ---- snapshots
  std::vector<std::byte> Serialize() const;
  // Replaces the whole state; on any error the frame is unchanged and a
  // FormatException / EndOfStreamException is raised.
  void Restore(std::span<const std::byte> bytes);
  std::uint64_t Checksum() const;
  // Bytes of state (for benchmarks against memcpy).
  std::size_t StateByteSize() const;

  // Used by the session around each step.
  void BeginStep(StepInput* input);
  void EndStep();
  void SetInputBytes(int slot, std::span<const std::byte> serialisedInput);

 private:
  template <typename T>
  int SlotOf() const {
    const int slot = GetSchema().ComponentSlot(TypeSeq<T>());
    if (slot < 0) throw core::InvalidOperationException("component type is not in the schema");
    return slot;
  }
  bool Refers(EntityRef e) const {
    return e.Index >= 0 && static_cast<std::size_t>(e.Index) < entities_.size() && e.Version != 0 &&
           entities_[static_cast<std::size_t>(e.Index)].Version == e.Version && entities_[static_cast<std::size_t>(e.Index)].Alive != 0;
  }
  void RequireEntity(EntityRef e) const;
  void CheckGlobals(std::uint32_t typeSeq) const;
  bool RemoveSlot(int slot, EntityRef e);
  const std::byte* InputSlot(int slot) const;
  void AddFromJson(EntityRef e, int slot, const core::Json& json);

  struct EntitySlot {
    std::int32_t Version = 0;
    std::int32_t Alive = 0;  // 0 free, 1 alive, 2 being destroyed
  };
  // Zeroed storage aligned for any frame data type. Chunks are plain byte
  // arrays, so every byte is copied (no padding left undefined) and the
  // bytes may hold the game's records.
  struct AlignedBytes {
    struct alignas(16) Chunk {
      std::byte b[16];
    };
    std::vector<Chunk> chunks;
    std::size_t size = 0;
    void Resize(std::size_t n) {
      size = n;
      chunks.assign((n + sizeof(Chunk) - 1) / sizeof(Chunk), Chunk{});
    }
    std::byte* data() { return chunks.empty() ? nullptr : chunks.front().b; }
    const std::byte* data() const { return chunks.empty() ? nullptr : chunks.front().b; }
  };

  SimulationContext context_;
  AlignedBytes globals_;
  AlignedBytes inputs_;
  std::vector<EntitySlot> entities_;
  std::vector<std::int32_t> freeEntities_;
  std::int32_t liveEntities_ = 0;
  std::vector<ComponentStorage> storages_;
  FrameHeap heap_;
  // A runtime record with its JSON text, kept for snapshots.
  struct JsonRecord {
    std::shared_ptr<const core::Json> Value;
    std::shared_ptr<const std::string> Text;
    static JsonRecord Of(const core::Json& json) {
      return {std::make_shared<const core::Json>(json), std::make_shared<const std::string>(json.dump())};
    }
  };
  JsonRecord runtimeConfig_;
  std::array<JsonRecord, kMaxPlayers> runtimePlayers_;

  // Transient, per step.
  StepInput* step_ = nullptr;
  bool verifiedStep_ = false;
  std::vector<RaisedEvent> raisedEvents_;
  std::vector<PresentationEffect> raisedEffects_;
};

template <typename... Ts>
class Frame::FilterRange {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 3, "filters take one to three component types");

 public:
  explicit FilterRange(Frame& f) : f_(&f), slots_{f.SlotOf<Ts>()...} {}

  class Iterator {
   public:
    Iterator(Frame* f, const std::array<int, sizeof...(Ts)>* slots, std::int32_t index) : f_(f), slots_(slots), index_(index) {
      if (index_ >= -1 && f_ != nullptr) Advance();
    }
    std::tuple<EntityRef, Ts&...> operator*() const { return Deref(std::index_sequence_for<Ts...>{}); }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator==(const Iterator& o) const { return index_ == o.index_; }
    bool operator!=(const Iterator& o) const { return index_ != o.index_; }

   private:
    template <std::size_t... I>
    std::tuple<EntityRef, Ts&...> Deref(std::index_sequence<I...>) const {
      return {f_->EntityAt(index_), *static_cast<Ts*>(f_->storages_[(*slots_)[I]].Find(index_))...};
    }
    void Advance() {
      auto& primary = f_->storages_[(*slots_)[0]];
      std::int32_t i = index_;
      for (;;) {
        i = primary.NextIndex(i);
        if (i < 0) break;
        bool all = true;
        for (int s : *slots_) all = all && f_->storages_[s].Has(i);
        if (all && f_->entities_[static_cast<std::size_t>(i)].Alive == 1) break;
      }
      index_ = i < 0 ? -2 : i;
    }
    Frame* f_;
    const std::array<int, sizeof...(Ts)>* slots_;
    std::int32_t index_;
  };

  Iterator begin() { return Iterator(f_, &slots_, -1); }
  Iterator end() { return Iterator(nullptr, &slots_, -2); }

 private:
  Frame* f_;
  std::array<int, sizeof...(Ts)> slots_;
};

template <typename... Ts>
Frame::FilterRange<Ts...> Frame::Filter() {
  return FilterRange<Ts...>(*this);
}

}  // namespace bc::fw
