#include "support/http/session_values.h"

#include <mutex>

#include "platform/core/statics.h"

namespace bc::support::http {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<ISessionValues> source = std::make_shared<NoSessionValues>();
};

Slot& GetSlot() {
  static Slot slot;
  static core::StaticReset reset{"support.http.SessionValues", [] { SessionValues::Set(nullptr); }};
  return slot;
}

}  // namespace

std::shared_ptr<ISessionValues> SessionValues::Get() {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  return slot.source;
}

void SessionValues::Set(std::shared_ptr<ISessionValues> source) {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  slot.source = source ? std::move(source) : std::make_shared<NoSessionValues>();
}

}  // namespace bc::support::http
