#include "testsupport/recording_event_logger.h"

namespace bc::testsupport {

void RecordingEventLogger::SendGameEvent(const analytics::GameEventLogData& event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(event);
}

std::vector<analytics::GameEventLogData> RecordingEventLogger::Events() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace bc::testsupport
