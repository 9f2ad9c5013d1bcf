/*
 * Gives tests control over the event client's surroundings: a store that records calls under a
 * mutex, connectivity that plays queued answers first, and UTC derived from a manual clock.
 */
#include "testsupport/event_logging_fakes.h"

#include <chrono>
#include <utility>

namespace bc::testsupport {

void RecordingEventStore::ScheduleEventLogSave(const analytics::GameEventLogData& event) {
  const std::lock_guard lock(mutex_);
  saved_.push_back(event);
}

void RecordingEventStore::RunLoadAndSendLoop(analytics::StoredEventLoopClient client) {
  const std::lock_guard lock(mutex_);
  loops_.push_back(std::move(client));
}

std::vector<analytics::GameEventLogData> RecordingEventStore::Saved() const {
  const std::lock_guard lock(mutex_);
  return saved_;
}

std::size_t RecordingEventStore::LoopStarts() const {
  const std::lock_guard lock(mutex_);
  return loops_.size();
}

analytics::StoredEventLoopClient RecordingEventStore::LastLoopClient() const {
  const std::lock_guard lock(mutex_);
  return loops_.empty() ? analytics::StoredEventLoopClient{} : loops_.back();
}

bool FakeConnectivity::IsConnected() const {
  if (answers_.empty()) return connected_;
  const bool answer = answers_.front();
  // Reading uses up a queued answer, so even this const method changes the queue.
  answers_.pop_front();
  return answer;
}

void FakeConnectivity::RaiseConnected() {
  // Set before the event, so a handler that asks sees the standing value as online.
  connected_ = true;
  connected_event_();
}

core::DateTime ManualUtc::Now() const {
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(clock_->Now() - start_);
  // A tick is 100 ns, so one elapsed millisecond adds 10,000 ticks.
  return origin_ + core::TimeSpan(elapsed.count() / 100);
}

void ManualUtc::AdvanceTo(const core::DateTime& time) {
  const core::TimeSpan step = time - Now();
  if (step.Ticks() > 0) clock_->Advance(std::chrono::nanoseconds(step.Ticks() * 100));
}

}  // namespace bc::testsupport
