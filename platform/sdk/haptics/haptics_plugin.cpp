/*
 * Keeps one process-wide haptics plug-in behind a mutex and puts a journaling one in place when
 * none is given. Callers receive a shared pointer, so a plug-in they hold outlives its
 * replacement. The slot's mutex and a journal's own mutex are taken one after the other, not
 * nested.
 */
#include "platform/sdk/haptics/haptics_plugin.h"

#include "platform/core/statics.h"

namespace bc::sdk::haptics {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<IHapticsPlugin> plugin = std::make_shared<JournalingHapticsPlugin>();
};

Slot& GetSlot() {
  static Slot slot;
  static core::StaticReset reset{"sdk.HapticsPlugin", [] { HapticsPlugin::Set(nullptr); }};
  return slot;
}

}  // namespace

void JournalingHapticsPlugin::Init() {
  std::lock_guard lock(mutex_);
  journal_.push_back({HapticsRequest::Kind::Init, 0});
}

void JournalingHapticsPlugin::Vibrate(int milliseconds) {
  std::lock_guard lock(mutex_);
  journal_.push_back({HapticsRequest::Kind::Vibrate, milliseconds});
}

std::vector<HapticsRequest> JournalingHapticsPlugin::Journal() const {
  std::lock_guard lock(mutex_);
  return journal_;
}

void JournalingHapticsPlugin::ClearJournal() {
  std::lock_guard lock(mutex_);
  journal_.clear();
}

std::shared_ptr<IHapticsPlugin> HapticsPlugin::Get() {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  return slot.plugin;
}

void HapticsPlugin::Set(std::shared_ptr<IHapticsPlugin> plugin) {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  slot.plugin = plugin ? std::move(plugin) : std::make_shared<JournalingHapticsPlugin>();
}

std::vector<HapticsRequest> HapticsPlugin::Journal() {
  const auto plugin = Get();
  if (auto* standin = dynamic_cast<JournalingHapticsPlugin*>(plugin.get())) return standin->Journal();
  return {};
}

}  // namespace bc::sdk::haptics
