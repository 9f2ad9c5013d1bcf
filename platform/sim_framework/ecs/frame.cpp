/*
 * Runs the non-template half of a simulation frame: entity slots with versions, per-type component
 * storages, globals, input, runtime records and what a step raises. An entity's index selects its
 * slot and its place in every storage, while its version tells a current reference from an old
 * one. Create and Destroy pass indices through the free list, and hooks run while the component
 * they concern is still stored. BeginStep must come before code that reads commands, and EndStep
 * withdraws them. CopyFrom moves state between frames but leaves the context, the step input and
 * the raised events and effects alone.
 */
#include "platform/sim_framework/ecs/frame.h"

#include <cstring>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/assets/entity_prototype.h"

namespace bc::fw {

namespace {
const core::Json& EmptyObject() {
  static const core::Json empty = core::Json::object();
  return empty;
}
}  // namespace

Frame::Frame(const SimulationContext& context) : context_(context) {
  if (context_.Schema == nullptr) throw core::ArgumentNullException("schema");
  globals_.Resize(context_.Schema->GlobalsSize());
  inputs_.Resize(static_cast<std::size_t>(context_.Schema->InputSize()) * kMaxPlayers);
  storages_.reserve(context_.Schema->Components().size());
  // Storage i belongs to component i of the schema, so one slot number indexes both lists
  // throughout this class.
  for (const auto& c : context_.Schema->Components()) storages_.emplace_back(c.Size);
}

void Frame::CopyFrom(const Frame& other) {
  // Equal schema pointers settle the usual case; separate schema objects pass only with equal
  // fingerprints. The copy below relies on this, as it pairs storages by position and leaves the
  // byte sizes of globals and inputs untouched.
  if (other.context_.Schema != context_.Schema && other.context_.Schema->Fingerprint() != context_.Schema->Fingerprint()) {
    throw core::InvalidOperationException("frames of different schemas");
  }
  Number = other.Number;
  DeltaTime = other.DeltaTime;
  RNG = other.RNG;
  PlayerCount = other.PlayerCount;
  // Assigning into the existing vector reuses its memory once it is large enough, which matters
  // when frames are copied often.
  globals_.chunks.assign(other.globals_.chunks.begin(), other.globals_.chunks.end());
  inputs_.chunks.assign(other.inputs_.chunks.begin(), other.inputs_.chunks.end());
  entities_.assign(other.entities_.begin(), other.entities_.end());
  // The order counts as well as the contents: Create takes the last entry, so a reordered list
  // would give later entities other indices.
  freeEntities_.assign(other.freeEntities_.begin(), other.freeEntities_.end());
  liveEntities_ = other.liveEntities_;
  for (std::size_t i = 0; i < storages_.size(); ++i) storages_[i].CopyFrom(other.storages_[i]);
  heap_.CopyFrom(other.heap_);
  // Only shared pointers are copied. The setters install a new record instead of editing the old
  // one, so a change in one frame does not show in the other.
  runtimeConfig_ = other.runtimeConfig_;
  runtimePlayers_ = other.runtimePlayers_;
}

// Global() reinterprets raw bytes as the requested type, and this check is what stops it from
// doing so with the wrong one.
void Frame::CheckGlobals(std::uint32_t typeSeq) const {
  if (typeSeq != GetSchema().GlobalsTypeSeq()) throw core::InvalidOperationException("globals type is not the schema's");
}

EntityRef Frame::Create() {
  std::int32_t index;
  if (!freeEntities_.empty()) {
    index = freeEntities_.back();
    freeEntities_.pop_back();
  } else {
    if (static_cast<std::int32_t>(entities_.size()) >= kMaxEntities) throw core::InvalidOperationException("entity capacity reached");
    index = static_cast<std::int32_t>(entities_.size());
    entities_.push_back({});
  }
  EntitySlot& slot = entities_[static_cast<std::size_t>(index)];
  // A new slot goes from version 0 to 1, so a created reference is never None. If index 7 was last
  // used at version 2, it returns as E7v3 and a kept E7v2 no longer matches. The largest version
  // wraps to 1, skipping 0.
  slot.Version = slot.Version == INT32_MAX ? 1 : slot.Version + 1;
  slot.Alive = 1;
  ++liveEntities_;
  return {index, slot.Version};
}

EntityRef Frame::Create(const EntityPrototype& prototype) {
  // Every part is checked before anything changes, so a bad template leaves
  // no half-built entity behind.
  std::vector<int> slots;
  for (const auto& part : prototype.Parts()) {
    const int slot = GetSchema().ComponentSlotByName(part.Component);
    if (slot < 0) throw core::InvalidOperationException("entity template names an unknown component " + part.Component);
    slots.push_back(slot);
  }
  const EntityRef e = Create();
  for (std::size_t i = 0; i < slots.size(); ++i) AddFromJson(e, slots[i], prototype.Parts()[i].Fields);
  return e;
}

// Applies JSON to the entity's component, adding a zeroed one first if it is absent. If a template
// names a component twice, the second part is applied over the first and the on-added hook does
// not run again. The hook runs last so that it sees the filled-in fields.
void Frame::AddFromJson(EntityRef e, int slot, const core::Json& json) {
  const auto& info = GetSchema().Components()[static_cast<std::size_t>(slot)];
  auto& storage = storages_[static_cast<std::size_t>(slot)];
  void* stored = storage.Find(e.Index);
  const bool added = stored == nullptr;
  if (added) stored = storage.Add(e.Index);
  if (info.FromJson) info.FromJson(json, stored);
  if (added && info.OnAdded) info.OnAdded(*this, e, stored);
}

bool Frame::Exists(EntityRef e) const {
  return Refers(e) && entities_[static_cast<std::size_t>(e.Index)].Alive == 1;
}

// An entity in the middle of Destroy yields None here, because only state 1 counts as living.
EntityRef Frame::EntityAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entities_.size()) return {};
  const auto& slot = entities_[static_cast<std::size_t>(index)];
  return slot.Alive == 1 ? EntityRef{index, slot.Version} : EntityRef{};
}

void Frame::RequireEntity(EntityRef e) const {
  if (!Refers(e)) throw core::InvalidOperationException("entity " + e.ToString() + " does not exist");
}

bool Frame::Destroy(EntityRef e) {
  if (!Exists(e)) return false;
  auto& slot = entities_[static_cast<std::size_t>(e.Index)];
  // In state 2 Refers still accepts the reference, so on-removed hooks can read the entity's
  // remaining components. Exists already answers false, which makes a nested Destroy of the same
  // entity return at once.
  slot.Alive = 2;
  for (std::size_t s = 0; s < storages_.size(); ++s) RemoveSlot(static_cast<int>(s), e);
  slot.Alive = 0;
  freeEntities_.push_back(e.Index);
  --liveEntities_;
  return true;
}

bool Frame::RemoveSlot(int slot, EntityRef e) {
  if (!Refers(e)) return false;
  auto& storage = storages_[static_cast<std::size_t>(slot)];
  void* p = storage.Find(e.Index);
  if (p == nullptr) return false;
  if (const auto& hook = GetSchema().Components()[static_cast<std::size_t>(slot)].OnRemoved) {
    hook(*this, e, p);
    if (!storage.Has(e.Index)) return true;  // the hook removed it itself
  }
  storage.Remove(e.Index);
  return true;
}

// Slots lie back to back: with an input size of 12, slot 2 starts at byte 24.
const std::byte* Frame::InputSlot(int slot) const {
  if (slot < 0 || slot >= kMaxPlayers) throw core::ArgumentOutOfRangeException("input slot " + std::to_string(slot));
  return inputs_.data() + static_cast<std::size_t>(slot) * GetSchema().InputSize();
}

void Frame::SetInputBytes(int slot, std::span<const std::byte> serialisedInput) {
  // A game without an input record has no slot storage at all.
  if (GetSchema().InputSize() == 0) return;
  auto* target = const_cast<std::byte*>(InputSlot(slot));
  // Clearing comes before the empty check, so empty input means an all-zero record and not the one
  // left from the previous tick.
  std::memset(target, 0, GetSchema().InputSize());
  if (serialisedInput.empty()) return;
  ByteReader reader(serialisedInput);
  Serializer s(reader);
  GetSchema().SerializeInput(s, target);
}

bool Frame::IsInputConfirmed(int slot) const {
  if (slot < 0 || slot >= kMaxPlayers || step_ == nullptr) return false;
  return step_->InputConfirmed[static_cast<std::size_t>(slot)];
}

// A bad slot, or a call outside a step, gives the shared empty list instead of an exception.
// Otherwise the list belongs to the session's StepInput, so neither it nor its commands should be
// kept beyond the step.
const std::vector<std::unique_ptr<DeterministicCommand>>& Frame::GetPlayerCommands(int slot) const {
  static const std::vector<std::unique_ptr<DeterministicCommand>> none;
  if (slot < 0 || slot >= kMaxPlayers || step_ == nullptr) return none;
  return step_->Commands[static_cast<std::size_t>(slot)];
}

const DeterministicCommand* Frame::GetPlayerCommand(int slot) const {
  const auto& commands = GetPlayerCommands(slot);
  return commands.empty() ? nullptr : commands.front().get();
}

void Frame::Haptic(std::int32_t kind) {
  PresentationEffect e;
  e.EffectKind = PresentationEffect::Kind::Haptic;
  e.Value = kind;
  raisedEffects_.push_back(std::move(e));
}

void Frame::SetTimeScale(FP scale) {
  PresentationEffect e;
  e.EffectKind = PresentationEffect::Kind::TimeScale;
  e.Scale = scale;
  raisedEffects_.push_back(std::move(e));
}

void Frame::Log(LogLevel level, std::string text) {
  PresentationEffect e;
  e.EffectKind = PresentationEffect::Kind::Log;
  e.Value = static_cast<std::int32_t>(level);
  e.Text = std::move(text);
  raisedEffects_.push_back(std::move(e));
}

const AssetObject* Frame::FindAsset(std::string_view path) const {
  return context_.Assets == nullptr ? nullptr : context_.Assets->Find(path);
}

const core::Json& Frame::RuntimeConfig() const { return runtimeConfig_.Value ? *runtimeConfig_.Value : EmptyObject(); }

void Frame::SetRuntimeConfig(const core::Json& config) { runtimeConfig_ = JsonRecord::Of(config); }

const core::Json* Frame::RuntimePlayer(int slot) const {
  if (slot < 0 || slot >= kMaxPlayers) return nullptr;
  return runtimePlayers_[static_cast<std::size_t>(slot)].Value.get();
}

void Frame::SetRuntimePlayer(int slot, const core::Json& player) {
  if (slot < 0 || slot >= kMaxPlayers) throw core::ArgumentOutOfRangeException("player slot " + std::to_string(slot));
  runtimePlayers_[static_cast<std::size_t>(slot)] = JsonRecord::Of(player);
}

// Keeps a pointer to the caller's input, which must therefore outlive the step. Null input counts
// as unverified. Events and effects are cleared here and not in EndStep, so the session can still
// collect them once the step has ended.
void Frame::BeginStep(StepInput* input) {
  step_ = input;
  verifiedStep_ = input != nullptr && input->Verified;
  raisedEvents_.clear();
  raisedEffects_.clear();
}

void Frame::EndStep() { step_ = nullptr; }

// Counts used bytes, not reserved capacity, and omits the runtime records. For example, 100 entity
// slots with 10 of them free add 100 * 8 + 10 * 4 = 840 bytes.
std::size_t Frame::StateByteSize() const {
  std::size_t n = 64 + globals_.size + inputs_.size + entities_.size() * sizeof(EntitySlot) + freeEntities_.size() * 4;
  for (const auto& s : storages_) n += s.ByteSize();
  return n + heap_.ByteSize();
}

}  // namespace bc::fw
