/*
 * Runs the remote log sink against a loopback collector and checks its queue, its pacing and what
 * it does with failures. Sending an event queues it and starts a flush if none is running; the
 * flush then advances as the test steps engine frames. Two notions of time are kept apart: the
 * post time-out runs on the manual clock, the pause between posts on game time. Events that got no
 * answer come back through a process-wide fail handler, which either collects them for the test or
 * returns them to storage.
 */
#include "analytics/sinks/remote_log_event_logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/cache/event_log_storage.h"
#include "analytics/cache/game_event_data_serializer.h"
#include "analytics/event_sending_fail_handler.h"
#include "platform/async/main_thread_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log_console.h"
#include "support/http/session_values.h"
#include "testsupport/fake_event_collector.h"
#include "tests/analytics/cache/event_cache_fixture.h"
#include "tests/support/http/http_fixture.h"

namespace bc::analytics {
namespace {

using testing_support::SampleEvent;
using testsupport::FakeEventCollector;

// Game seconds per frame, so a pause of 0.1 s between posts takes about five frames.
constexpr double kFrame = 0.02;
constexpr auto kPostTimeout = std::chrono::seconds(30);

// Log lines with the game time at which they were written.
class TimedLog : public engine::ILogSink {
 public:
  explicit TimedLog(engine::Engine& engine) : engine_(engine) {}
  void Write(const engine::LogEntry& entry) override {
    // Lines may be written from another thread while the test thread counts them, so both sides
    // take the lock.
    std::lock_guard lock(mutex_);
    lines_.push_back({entry.message, engine_.Time().Time()});
  }
  // Game times of the lines containing `text`.
  std::vector<double> TimesOf(const std::string& text) const {
    std::lock_guard lock(mutex_);
    std::vector<double> times;
    for (const auto& line : lines_) {
      // Matches any part of the line, so a short text such as "Failed to send event" also counts
      // lines that go on with details.
      if (line.first.find(text) != std::string::npos) times.push_back(line.second);
    }
    return times;
  }
  std::size_t Count(const std::string& text) const { return TimesOf(text).size(); }

 private:
  engine::Engine& engine_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, double>> lines_;
};

class RemoteLogTest : public testing_support::EventCacheTest {
 protected:
  RemoteLogTest() {
    auto session = std::make_shared<support::http::testing_support::FakeSessionValues>();
    // The account id that the posts are expected to carry.
    session->account_id = "A1";
    support::http::SessionValues::Set(session);
    // The id is kept because the sink has to be taken out again before the engine it reads is
    // destroyed.
    timedSink_ = engine::LogConsole::AddSink(timed_);
    EventSendingFailHandler::SetOnEventSendingFail([this](const GameEventLogData& event) { failed_.push_back(event); });
  }

  // The timed log reads the engine: it goes first.
  ~RemoteLogTest() override { engine::LogConsole::RemoveSink(timedSink_); }

  std::shared_ptr<RemoteLogEventLogger> MakeSink() {
    return std::make_shared<RemoteLogEventLogger>(
        RemoteLogEventLogger::Options{collector_.BaseAddress(), kPostTimeout, clock_.get()});
  }

  // The interface takes an event in parts and has no argument for LoggerOptions. Whatever option a
  // returned event carries was therefore set by the sink, not by the test.
  static void Send(IEventLogger& sink, const GameEventLogData& event) {
    sink.SendGameEvent(event.EventName, event.ParamList, event.ItemTraceList, event.Config, event.UserProperty);
  }

  // Runs frames until `done` holds; loopback answers are waited for, bounded.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // Measured in real time, because the loopback answers are real network traffic that the manual
    // clock does not move.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      // Waits up to a millisecond for an answer to arrive instead of spinning. Each pass also
      // moves game time by one frame, which is what lets the pause between posts run out.
      async::MainThreadContext::Instance().WaitForWork(std::chrono::milliseconds(1));
      engine_.Step(kFrame);
    }
    return true;
  }

  // A flush ends with one of two lines, a finish or an error, and both count, so a failed flush
  // does not leave the test waiting for the limit. The number is a total since the start of the
  // test, not since the last call.
  bool Flushed(std::size_t finishes = 1) {
    return StepUntil([&] { return timed_->Count("Finish flushing...") + timed_->Count("Failed to send event") >= finishes; });
  }

  FakeEventCollector collector_;
  // Has to stay above timed_, whose initialiser takes a reference to the engine.
  engine::Engine engine_{engine::Engine::Options{clock_.get()}};
  std::shared_ptr<TimedLog> timed_ = std::make_shared<TimedLog>(engine_);
  engine::SinkId timedSink_ = 0;
  std::vector<GameEventLogData> failed_;
};

TEST_F(RemoteLogTest, TenEventsOfOneFrameArePostedOneByOneAPauseOfGameTimeApart) {
  auto sink = MakeSink();
  for (int i = 0; i < 10; ++i) Send(*sink, SampleEvent("e" + std::to_string(i), i));
  ASSERT_TRUE(Flushed());

  EXPECT_EQ(timed_->Count("Start flushing..."), 1u);
  // The first send starts the flush; the other nine find it running and only join the queue.
  EXPECT_EQ(timed_->Count("Already flushing..."), 9u);
  EXPECT_EQ(timed_->Count("Finish flushing..."), 1u);
  EXPECT_EQ(timed_->Count("Send event success: True"), 10u);
  const auto sent = timed_->TimesOf("--> POST " + collector_.BaseAddress() + "/");
  ASSERT_EQ(sent.size(), 10u);
  // The small tolerance absorbs the rounding error of adding up 0.02 s frames.
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_GE(sent[i] - sent[i - 1], 0.1 - 1e-9) << i;

  const auto requests = collector_.Requests();
  ASSERT_EQ(requests.size(), 10u);
  EXPECT_TRUE(collector_.MalformedOrders().empty());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const auto& request = requests[i];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/");
    EXPECT_EQ(request.account_id, "A1");
    EXPECT_TRUE(request.game_id.has_value());
    ASSERT_TRUE(request.record);
    EXPECT_EQ(request.record->size(), 17u);
    EXPECT_EQ(request.record->at("event_name"), "e" + std::to_string(i)) << "in the order sent";
    // The first key shows that the record keeps its written order on the wire and is not sorted by
    // name.
    EXPECT_EQ(request.record->begin().key(), "message");
    EXPECT_EQ(request.record->at("params")[0], (core::Json{{"name", "wave_info"}, {"value", std::to_string(i)}}));
  }
  EXPECT_TRUE(failed_.empty());
}

TEST_F(RemoteLogTest, ARejectionIsDroppedAndANoAnswerGoesToTheCacheForTheRemoteLogOnly) {
  // Answers are used up in order: the first post gets status 500, the second loses its connection
  // without a status. Any status counts as an answer, so only the second event is worth sending
  // again.
  collector_.Script({FakeEventCollector::Answer::WithStatus(500), FakeEventCollector::Answer::Drop()});
  auto sink = MakeSink();
  auto event = SampleEvent("rejected");
  event.LoggerOptions = LoggerOptions::Console | LoggerOptions::RemoteLog;
  Send(*sink, event);
  Send(*sink, SampleEvent("dropped"));
  ASSERT_TRUE(Flushed());

  EXPECT_EQ(timed_->Count("Send event success: False, eventName: rejected"), 1u);
  EXPECT_EQ(timed_->Count("Send event success: False, eventName: dropped"), 1u);
  EXPECT_EQ(timed_->Count("Response status code is not set, indicating a potential network failure. Rescheduling "
                          "event for resend. Event Name: dropped"),
            1u);
  ASSERT_EQ(failed_.size(), 1u) << "only the unanswered one comes back";
  EXPECT_EQ(failed_[0].EventName, "dropped");
  EXPECT_EQ(failed_[0].LoggerOptions, LoggerOptions::RemoteLog);
  EXPECT_EQ(failed_[0].UserProperty, SampleEvent().UserProperty) << "its first stamp";
  // Two events, two posts: the sink itself does not repeat a failed one.
  EXPECT_EQ(collector_.RequestCount(), 2u);
}

TEST_F(RemoteLogTest, AHeldPostCountsAsUnansweredAfterThePostTimeOutAndTimeScaleZeroHoldsTheFlush) {
  collector_.Script({FakeEventCollector::Answer::Hold()});
  auto sink = MakeSink();
  Send(*sink, SampleEvent("held"));
  Send(*sink, SampleEvent("next"));
  // Waits without stepping a frame, so the first post has to go out as soon as the event is sent.
  ASSERT_TRUE(collector_.WaitForRequests(1));
  ASSERT_TRUE(StepUntil([&] { return collector_.HeldCount() == 1; }));
  // Stops at 29.999 s of the 30 s, and the frames after it give the sink the chance to report a
  // time-out too early.
  clock_->Advance(kPostTimeout - std::chrono::milliseconds(1));
  for (int i = 0; i < 5; ++i) engine_.Step(kFrame);
  EXPECT_TRUE(failed_.empty()) << "not before the time-out";

  // Set before the last millisecond, so that game time already stands still when the time-out
  // fires and the pause after it begins.
  engine_.Time().SetTimeScale(0);
  clock_->Advance(std::chrono::milliseconds(1));
  ASSERT_TRUE(StepUntil([&] { return failed_.size() == 1; }));
  EXPECT_EQ(failed_[0].EventName, "held");
  // At normal scale 50 frames are a full second, ten times the pause, so a pause that ignored the
  // time scale would let the second post out here.
  for (int i = 0; i < 50; ++i) engine_.Step(kFrame);
  EXPECT_EQ(collector_.RequestCount(), 1u) << "no game time passes, so the pause never ends";

  engine_.Time().SetTimeScale(1);
  ASSERT_TRUE(Flushed());
  EXPECT_EQ(collector_.RequestCount(), 2u);
  EXPECT_EQ(failed_.size(), 1u);
}

TEST_F(RemoteLogTest, ATransportErrorCachesItsEventAndEndsTheFlush) {
  support::http::SessionValues::Set(nullptr);  // headers cannot be made: the call fails unsent
  auto sink = MakeSink();
  Send(*sink, SampleEvent("unsent"));
  ASSERT_TRUE(Flushed());
  EXPECT_EQ(timed_->Count("Failed to send event, error: "), 1u);
  // Unlike an unanswered post, an error ends the flush on the spot; the wait above returned
  // because of the error line.
  EXPECT_EQ(timed_->Count("Finish flushing..."), 0u);
  ASSERT_EQ(failed_.size(), 1u);
  EXPECT_EQ(failed_[0].EventName, "unsent");
  EXPECT_EQ(collector_.RequestCount(), 0u);
}

// The whole resend path: the stored-event loop hands cached events to the
// sink, whose failures go back to the cache.
TEST_F(RemoteLogTest, AnUnreachableCollectorWhileOnlineKeepsTheFileCountAndTheFirstStamp) {
  auto storage = MakeStorage();
  // Replaces the fixture's handler, so failures go back to the storage and failed_ stays unused
  // here.
  EventSendingFailHandler::SetOnEventSendingFail(
      [storage](const GameEventLogData& event) { storage->ScheduleEventLogSave(event); });
  for (int i = 0; i < 3; ++i) {
    auto save = storage->SaveEventLogAsync(SampleEvent("stored", i));
    ASSERT_TRUE(save.IsCompletedSuccessfully());
  }
  collector_.SetRefusing(true);
  auto sink = MakeSink();
  std::vector<GameEventLogData> delivered;
  const StoredEventLoopClient client{[] { return false; }, [] { return true; },
                                     [&](const GameEventLogData& event) {
                                       // Recording the event before passing it on shows what the
                                       // storage loaded, whatever the sink then does with it.
                                       delivered.push_back(event);
                                       Send(*sink, event);
                                     }};
  storage->RunLoadAndSendLoop(client);
  // Every event is in a file, the save queue, the sink's queue or its post:
  // three files means each failed post has been written back.
  ASSERT_TRUE(StepUntil([&] {
    // The storage loop pauses on the manual clock and the sink on game time, so the condition
    // advances the one while StepUntil steps the other. Without both, one side would stand still
    // until the limit.
    clock_->Advance(EventLogStorage::kPause);
    return timed_->Count("RunLoadAndSendLoopAsync:: Finish loop") == 1 && storage->LogFileCount() == 3 &&
           storage->QueuedCount() == 0;
  }));
  // A lower bound only: an event written back while the loop is still running can be loaded and
  // delivered again.
  EXPECT_GE(delivered.size(), 3u);
  EXPECT_EQ(FilesOnDisk(), 3u);

  // The collector is back: the cached events come out unchanged, to the remote log only.
  collector_.SetRefusing(false);
  // The first round's deliveries would otherwise be counted in the exact check below.
  delivered.clear();
  storage->RunLoadAndSendLoop(client);
  ASSERT_TRUE(StepUntil([&] {
    clock_->Advance(EventLogStorage::kPause);
    return collector_.RequestCount() == 3 && timed_->Count("Send event success: True") == 3;
  }));
  ASSERT_EQ(delivered.size(), 3u);
  for (const auto& event : delivered) {
    EXPECT_EQ(event.LoggerOptions, LoggerOptions::RemoteLog);
    EXPECT_EQ(event.UserProperty, SampleEvent().UserProperty);
  }
  // Delivered events leave no file behind, so a later loop has nothing to send twice.
  EXPECT_EQ(storage->LogFileCount(), 0);
}

}  // namespace
}  // namespace bc::analytics
