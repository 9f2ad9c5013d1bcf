#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "analytics/event_logger.h"
#include "analytics/game_event.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"
#include "platform/core/json.h"
#include "support/http/velmora_web_request.h"

namespace bc::analytics {

// Posts each event's record to the event collector, one at a time, with a
// pause of game time between posts. A post without any response (status 0,
// also one that outlasts the post time-out, or one whose transport throws)
// hands its event to EventSendingFailHandler, which stores it for a resend;
// any other status but 200 is a rejection and the event is dropped.
class RemoteLogEventLogger final : public IEventLogger {
 public:
  static constexpr std::chrono::milliseconds kPause{100};

  struct Options {
    // The collector's base address; EventLogSettings' when empty.
    std::string baseAddress;
    // How long a post may go unanswered; EventLogSettings' when none.
    std::optional<std::chrono::milliseconds> postTimeout;
    // The clock of the post time-out; TimerService::Default() when null.
    async::TimerService* timers = nullptr;
  };

  RemoteLogEventLogger();
  explicit RemoteLogEventLogger(Options options);

  LoggerOptions LoggerOption() const override { return LoggerOptions::RemoteLog; }
  // Queues the event (options RemoteLog only, so a resend from the cache
  // reaches only this sink) and starts the flush without waiting.
  void SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                     const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                     const EventLogUserProperty& userProperty) override;
  void SendCustomEvent(const std::string& message, const std::string& eventName, const EventValueMap& payload,
                       const EventLogConfig& config, const EventLogUserProperty& userProperty) override;

  // Posts queued events until the queue is empty; one flush at a time.
  async::Task<void> FlushEventPayloadQueue();

  // {"data": the event record as compact JSON text}
  static core::Json ToRequestPayload(const GameEventLogData& event);
  static GameEventLogData ToGameEventLogData(const std::string& eventName, const EventLogParamList& parameters,
                                             const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                                             const EventLogUserProperty& userProperty);

  std::size_t QueuedCount() const;

 private:
  // Shared with running flushes, which may outlive the sink.
  struct Core {
    std::mutex mutex;
    std::deque<GameEventLogData> queue;
    std::shared_ptr<async::AsyncSemaphore> lock = std::make_shared<async::AsyncSemaphore>(1, 1);
    support::http::VelmoraWebRequest client;
    std::chrono::milliseconds postTimeout;
    async::TimerService& timers;

    std::optional<GameEventLogData> TryDequeue();
  };

  static async::Task<void> Flush(std::shared_ptr<Core> core);
  static async::Task<int> Post(std::shared_ptr<Core> core, core::Json body);

  std::shared_ptr<Core> core_;
};

}  // namespace bc::analytics
