/*
 * Queues game events and drains them to the collector through a coroutine that posts one at a
 * time. The queue, HTTP client, time-out and flush semaphore live in a shared Core, which each
 * running flush holds by shared pointer. The mutex guards only short queue operations, whereas the
 * semaphore is held for a whole drain, across its suspensions. Sending adds to the queue and then
 * tries to start a flush; if one is already running, that one picks the event up. Events without
 * an answer go to EventSendingFailHandler, not back into this queue.
 */
#include "analytics/sinks/remote_log_event_logger.h"

#include <exception>
#include <utility>

#include "analytics/cache/semaphore_resolver.h"
#include "analytics/cache/task_extensions.h"
#include "analytics/event_log_settings.h"
#include "analytics/event_payload_factory.h"
#include "analytics/event_sending_fail_handler.h"
#include "analytics/stringifier.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "support/http/builder_ext.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;
namespace ext = support::http::VelmoraWebRequestBuilderExt;

support::http::VelmoraWebRequest MakeClient(const std::string& baseAddress) {
  support::http::VelmoraWebRequestBuilder builder;
  builder.UseBaseAddress(baseAddress);
  ext::UseVelmoraHeaders(builder);
  ext::UseRequestResponseVerboseLogging(builder, Log::Logger());
  return builder.Build();
}

RemoteLogEventLogger::Options WithSettings(RemoteLogEventLogger::Options options) {
  // Settings are consulted only when an option is missing, and values given by the caller win over
  // them.
  if (options.baseAddress.empty() || !options.postTimeout) {
    const auto settings = EventLogSettings::Current();
    if (options.baseAddress.empty()) options.baseAddress = settings.collectorBaseAddress;
    if (!options.postTimeout) options.postTimeout = settings.postTimeout;
  }
  return options;
}

}  // namespace

RemoteLogEventLogger::RemoteLogEventLogger() : RemoteLogEventLogger(Options{}) {}

RemoteLogEventLogger::RemoteLogEventLogger(Options options) {
  options = WithSettings(std::move(options));
  // The values follow Core's member order: mutex, queue, semaphore, client, time-out, timers.
  // Reordering the fields means reordering this list. The semaphore has a single permit, which is
  // what limits draining to one flush.
  core_ = std::shared_ptr<Core>(new Core{{}, {}, std::make_shared<async::AsyncSemaphore>(1, 1),
                                         MakeClient(options.baseAddress), *options.postTimeout,
                                         options.timers != nullptr ? *options.timers : async::TimerService::Default()});
}

std::optional<GameEventLogData> RemoteLogEventLogger::Core::TryDequeue() {
  std::lock_guard guard(mutex);
  if (queue.empty()) return std::nullopt;
  // The event leaves the queue before it is posted, so from then on the flush holds the only copy
  // and must hand it on if the post gets no answer.
  auto event = std::move(queue.front());
  queue.pop_front();
  return event;
}

std::size_t RemoteLogEventLogger::QueuedCount() const {
  std::lock_guard guard(core_->mutex);
  return core_->queue.size();
}

GameEventLogData RemoteLogEventLogger::ToGameEventLogData(const std::string& eventName,
                                                          const EventLogParamList& parameters,
                                                          const EventLogItemTraceList& itemTraces,
                                                          const EventLogConfig& config,
                                                          const EventLogUserProperty& userProperty) {
  return GameEventLogData{eventName, parameters, itemTraces, config, userProperty, LoggerOptions::RemoteLog};
}

core::Json RemoteLogEventLogger::ToRequestPayload(const GameEventLogData& event) {
  const auto record = EventPayloadFactory::CreateGameEventPayload(event.EventName, event.ParamList,
                                                                  event.ItemTraceList, event.Config,
                                                                  event.UserProperty);
  core::Json body = core::Json::object();
  // The record is stored as a string, not as a nested object, so its quotes are escaped again when
  // the body is serialised.
  body["data"] = Stringifier::FromObject(EventValue(record));
  return body;
}

void RemoteLogEventLogger::SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                                         const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                                         const EventLogUserProperty& userProperty) {
  {
    std::lock_guard guard(core_->mutex);
    // Queued before the flush is started: in the opposite order the flush could find an empty
    // queue and end without this event.
    core_->queue.push_back(ToGameEventLogData(eventName, parameters, itemTraces, config, userProperty));
  }
  TaskExtensions::Forget(FlushEventPayloadQueue());
}

void RemoteLogEventLogger::SendCustomEvent(const std::string&, const std::string&, const EventValueMap&,
                                           const EventLogConfig&, const EventLogUserProperty&) {
  Log::Warning("No logger supported");
}

async::Task<void> RemoteLogEventLogger::FlushEventPayloadQueue() { return Flush(core_); }

// The status of one post; 0 when no response came within the post time-out.
async::Task<int> RemoteLogEventLogger::Post(std::shared_ptr<Core> core, core::Json body) {
  // The time-out source lives in this coroutine's frame, so it lasts until the post has finished
  // or been cancelled.
  async::CancellationTokenSource timeout(core->postTimeout, core->timers);
  auto post = core->client.PostAsync("/", std::move(body), std::nullopt, nullptr, timeout.Token());
  try {
    const auto response = co_await post;
    co_return response.StatusCode;
  } catch (const core::OperationCanceledException&) {
    // Only a cancellation caused by the time-out becomes status 0; one from elsewhere is passed on
    // to the caller.
    if (!timeout.IsCancellationRequested()) throw;
  }
  co_return 0;
}

async::Task<void> RemoteLogEventLogger::Flush(std::shared_ptr<Core> core) {
  // A wait of 0 means try once: a second flush gives up at once instead of lining up behind the
  // first.
  auto lock = co_await SemaphoreResolver::WaitAsync(core->lock, 0);
  if (!lock) {
    Log::Debug("Already flushing...");
    co_return;
  }
  Log::Debug("Start flushing...");
  // The loop's token: no source ever cancels it.
  const async::CancellationToken token;
  try {
    // From an empty queue to the release below nothing suspends, so an event
    // queued by a refused start is never stranded.
    while (auto event = core->TryDequeue()) {
      core::Json body = ToRequestPayload(*event);
      bool success = false;
      token.ThrowIfCancellationRequested();
      int status = 0;
      std::exception_ptr transportError;
      try {
        status = co_await Post(core, std::move(body));
      } catch (...) {
        // Keeps the failure so that the event can be handed over first; the rethrow then leaves
        // the loop. Later events stay queued until another flush starts.
        transportError = std::current_exception();
      }
      if (transportError) {
        // The event goes back to the cache like one that got no answer.
        EventSendingFailHandler::HandleSendFailure(*event);
        std::rethrow_exception(transportError);
      }
      if (status == 0) {
        Log::Warning(
            "Response status code is not set, indicating a potential network failure. Rescheduling event for "
            "resend. Event Name: " +
            event->EventName);
        // Unlike a transport exception, a missing status does not end the drain: after the pause
        // the next event is tried.
        EventSendingFailHandler::HandleSendFailure(*event);
      }
      // The result only feeds the log line below. A status of 500, for instance, logs False and
      // the event is not stored for a resend.
      success = status == 200;
      co_await async::Delay(kPause, async::DelayType::DeltaTime, token);
      Log::Debug(std::string("Send event success: ") + (success ? "True" : "False") +
                 ", eventName: " + event->EventName);
    }
    Log::Debug("Finish flushing...");
  } catch (const core::OperationCanceledException&) {
    Log::Debug("Operation was canceled");
  } catch (const std::exception& e) {
    Log::Error(std::string("Failed to send event, error: ") + e.what());
  }
  // Reached after a normal drain and after both handlers above. If the permit were kept, every
  // later flush would be turned away and the queue would only grow.
  lock->Dispose();
}

}  // namespace bc::analytics
