/*
 * Holds the process-wide source of session values behind a mutex. The slot is never empty: a
 * placeholder whose reads all throw stands in until a source is set.
 */
#include "support/http/session_values.h"

#include <mutex>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::support::http {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<ISessionValues> source = std::make_shared<UninstalledSessionValues>();
};

Slot& GetSlot() {
  static Slot slot;
  static core::StaticReset reset{"support.http.SessionValues", [] { SessionValues::Set(nullptr); },
                                 core::MovesMembers(GetSlot, &Slot::source)};
  return slot;
}

// Marked noreturn so that the readers below can have return types but no return statement.
[[noreturn]] void NotInstalled() {
  throw core::InvalidOperationException("No session source is installed: the app session is not started yet.");
}

}  // namespace

std::string UninstalledSessionValues::AccountId() { NotInstalled(); }
std::string UninstalledSessionValues::SessionId() { NotInstalled(); }
std::string UninstalledSessionValues::NextSessionId() { NotInstalled(); }
core::DateTimeOffset UninstalledSessionValues::SessionStartedAt() { NotInstalled(); }
std::int64_t UninstalledSessionValues::SessionElapsedMilliSeconds() { NotInstalled(); }

// Hands out a shared pointer, so a caller's source stays alive even if Set replaces it meanwhile.
// The lock covers only the copy, not the reads made through it.
std::shared_ptr<ISessionValues> SessionValues::Get() {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  return slot.source;
}

void SessionValues::Set(std::shared_ptr<ISessionValues> source) {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  slot.source = source ? std::move(source) : std::make_shared<UninstalledSessionValues>();
}

}  // namespace bc::support::http
