/*
 * Keeps two independent on/off switches in one static made at first use. Reads are relaxed because
 * no other data is published through a switch.
 */
#include "support/log/log_util.h"

#include <atomic>

#include "platform/core/statics.h"

namespace bc::support {
namespace {

struct Switches {
  std::atomic<bool> formatting{false};
  std::atomic<bool> skip_frames{false};
};

Switches& GetSwitches() {
  static Switches switches;
  // Registered at first use; before that both switches are still false. The callback calls
  // GetSwitches again, so it must run only after both statics are initialised.
  static core::StaticReset reset{"support.LogUtil", [] {
                                   GetSwitches().formatting = false;
                                   GetSwitches().skip_frames = false;
                                 }};
  return switches;
}

}  // namespace

bool LogUtil::IsFormattingEnabled() { return GetSwitches().formatting.load(std::memory_order_relaxed); }
void LogUtil::SetFormattingEnabled(bool enabled) { GetSwitches().formatting.store(enabled); }
bool LogUtil::IsStackTraceSkipFramesEnabled() { return GetSwitches().skip_frames.load(std::memory_order_relaxed); }
void LogUtil::SetStackTraceSkipFramesEnabled(bool enabled) { GetSwitches().skip_frames.store(enabled); }

}  // namespace bc::support
