#pragma once

#include <functional>

#include "analytics/game_event.h"

namespace bc::analytics {

// Where a sink hands an event whose delivery failed (the client stores it).
class EventSendingFailHandler {
 public:
  using Handler = std::function<void(const GameEventLogData&)>;

  // Keeps one handler, replacing any earlier one; an empty one clears it.
  static void SetOnEventSendingFail(Handler handler);
  // Calls the handler, when one is set.
  static void HandleSendFailure(const GameEventLogData& event);
};

}  // namespace bc::analytics
