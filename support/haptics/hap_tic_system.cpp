/*
 * Plays vibrations by strength unless the off flag is set. Init loads the flag from the
 * preferences and then starts the plug-in; Play checks the flag, logs the type and asks the
 * plug-in to vibrate. The flag is an atomic, while preference, log and plug-in calls run inside
 * Guarded, which swallows their exceptions.
 */
#include "support/haptics/hap_tic_system.h"

#include <atomic>
#include <exception>
#include <string>

#include "platform/core/statics.h"
#include "platform/engine/log_console.h"
#include "platform/engine/preferences.h"
#include "platform/sdk/haptics/haptics_plugin.h"

namespace bc::support {
namespace {

std::atomic<bool>& OffFlag() {
  static std::atomic<bool> off{false};
  static core::StaticReset reset{"support.HapTicSystem", [] { OffFlag() = false; }};
  return off;
}

// A failing plug-in or log must not reach the battle step; the failure is
// reported once to the console if the console itself still works.
template <typename Action>
void Guarded(std::string_view what, Action&& action) noexcept {
  try {
    action();
  } catch (const std::exception& e) {
    // Building the message or logging it can throw too, and an exception leaving a noexcept
    // function would end the process.
    try {
      engine::LogConsole::LogError("HapTicSystem." + std::string(what) + " failed: " + e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      engine::LogConsole::LogError("HapTicSystem." + std::string(what) + " failed");
    } catch (...) {
    }
  }
}

}  // namespace

std::string_view HapTicTypeName(HapTicType type) {
  switch (type) {
    case HapTicType::XS: return "XS";
    case HapTicType::S: return "S";
    case HapTicType::M: return "M";
    case HapTicType::L: return "L";
    case HapTicType::XL: return "XL";
  }
  // An empty name marks a value outside the enumeration; Play then logs the number instead.
  return {};
}

int HapTicSystem::DurationMilliseconds(HapTicType type) noexcept {
  switch (type) {
    case HapTicType::XS: return 5;
    case HapTicType::S: return 10;
    case HapTicType::M: return 25;
    case HapTicType::L: return 50;
    case HapTicType::XL: return 100;
  }
  return 0;
}

void HapTicSystem::Init() noexcept {
  Guarded("Init", [] {
    // Only an exact 1 means off. A stored 2 reads as on and is written back as 0 by the next call.
    const bool off = engine::Preferences::GetInt(kPreferenceKey, 0) == 1;
    SetIsHapTicOff(off);
    sdk::haptics::HapticsPlugin::Get()->Init();
  });
}

bool HapTicSystem::IsHapTicOff() noexcept { return OffFlag().load(std::memory_order_relaxed); }

void HapTicSystem::SetIsHapTicOff(bool off) noexcept {
  // Stored before the preference write, so the switch takes effect for this run even if that write
  // fails.
  OffFlag().store(off, std::memory_order_relaxed);
  Guarded("IsHapTicOff", [off] { engine::Preferences::SetInt(kPreferenceKey, off ? 1 : 0); });
}

void HapTicSystem::Play(HapTicType type) noexcept {
  if (IsHapTicOff()) return;
  Guarded("Play", [type] {
    const auto name = HapTicTypeName(type);
    // A value of 7 logs "7" and asks for 0 ms. If logging throws, the vibration is skipped as
    // well.
    engine::LogConsole::Log(name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name));
    sdk::haptics::HapticsPlugin::Get()->Vibrate(DurationMilliseconds(type));
  });
}

}  // namespace bc::support
