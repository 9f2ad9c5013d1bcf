/*
 * Keeps one process-wide failure callback behind a mutex, so it can be replaced on one thread
 * while another reports a failed event.
 */
#include "analytics/event_sending_fail_handler.h"

#include <mutex>
#include <utility>

#include "platform/core/statics.h"

namespace bc::analytics {
namespace {

struct HandlerSlot {
  std::mutex mutex;
  EventSendingFailHandler::Handler handler;
};

// Sinks report failures from the network thread as well as the main thread.
HandlerSlot& Slot() {
  // Built on first use; the language makes that initialisation thread-safe.
  static HandlerSlot slot;
  static const core::StaticReset reset{"analytics.EventSendingFailHandler",
                                       [] {
                                         const std::lock_guard lock(Slot().mutex);
                                         Slot().handler = nullptr;
                                       },
                                       core::MovesMembers(Slot, &HandlerSlot::handler)};
  return slot;
}

}  // namespace

void EventSendingFailHandler::SetOnEventSendingFail(Handler handler) {
  HandlerSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  slot.handler = std::move(handler);
}

void EventSendingFailHandler::HandleSendFailure(const GameEventLogData& event) {
  // Copied under the lock but called after its release, so a handler may itself set a new handler
  // without deadlocking. A call already copied out still runs after a replacement.
  Handler handler;
  {
    HandlerSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    handler = slot.handler;
  }
  if (handler) handler(event);
}

}  // namespace bc::analytics
