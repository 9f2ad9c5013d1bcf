/*
 * Passes package log lines to one process-wide sink; with no sink set, lines are dropped and
 * IsEnabled is false for every package and level.
 */
#include "support/package_log/package_log.h"

#include <mutex>

#include "platform/core/statics.h"

namespace bc::support::package_log {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

core::StaticReset reset_sink{"support.package_log", [] { SetSink({}); }};

// Copies the sink under the lock so that Write calls it unlocked; a sink may then call Write or
// SetSink without deadlock.
Sink Snapshot() {
  std::lock_guard lock(SinkMutex());
  return CurrentSink();
}

}  // namespace

void Write(std::string_view package, Level level, std::string_view message, std::string_view member) {
  if (auto sink = Snapshot()) sink(package, level, message, member);
}

bool IsEnabled(std::string_view, Level) { return static_cast<bool>(Snapshot()); }

void SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  CurrentSink() = std::move(sink);
}

}  // namespace bc::support::package_log
