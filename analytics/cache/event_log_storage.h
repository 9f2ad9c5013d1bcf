#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "analytics/cache/game_event_data_serializer.h"
#include "analytics/cache/local_storage.h"
#include "analytics/event_store.h"
#include "analytics/game_event.h"
#include "analytics/time_provider.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"
#include "platform/core/event.h"

namespace bc::analytics {

// The offline cache of stamped events: an in-memory queue, the save loop
// that writes it to the cache directory, and the load of one stored event.
// Both loops handle at most kMaxItemsPerRun items per run with a pause of
// real time (the given timer service) after each.
class EventLogStorage final : public IEventStore, public std::enable_shared_from_this<EventLogStorage> {
 public:
  static constexpr int kMaxItemsPerRun = 127;
  static constexpr std::chrono::milliseconds kPause{100};

  // The one storage of `directory`, made on first use: every client of the
  // process shares it, so there is one file count per directory. Later calls
  // return the same storage whatever collaborators they name.
  static std::shared_ptr<EventLogStorage> ForDirectory(std::shared_ptr<const ITimeProvider> timeProvider,
                                                       std::shared_ptr<IGameEventDataSerializable> codec,
                                                       std::filesystem::path directory =
                                                           LocalStorage::DefaultDirectory(),
                                                       async::TimerService* timers = nullptr);

  // Prefer ForDirectory; two storages over one directory would keep two counts.
  EventLogStorage(std::shared_ptr<const ITimeProvider> timeProvider, std::shared_ptr<IGameEventDataSerializable> codec,
                  std::filesystem::path directory = LocalStorage::DefaultDirectory(),
                  async::TimerService* timers = nullptr);

  // Queues the event and starts the save loop without waiting.
  void ScheduleEventLogSave(const GameEventLogData& event) override;
  // Starts the stored-event loop without waiting (RunLoadAndSendLoopAsync).
  void RunLoadAndSendLoop(StoredEventLoopClient client) override;

  async::Task<void> RunSaveLoopAsync(async::CancellationToken token = {});
  async::Task<void> SaveEventLogAsync(GameEventLogData event);
  // Takes one stored file (deleted before it is decoded) and decodes it.
  async::Task<GameEventLogData> LoadEventLogAsync();

  std::int32_t LogFileCount() const { return localStorage_.CurrentFileCount(); }
  bool HasReadableLogFile() const { return localStorage_.HasLoadableData(); }
  std::size_t QueuedCount() const;
  async::Task<void> ClearAllAsync() { return localStorage_.ClearAll(); }
  // Completes once no save loop runs.
  async::Task<void> DisposeAsync();

  // Raised after each successful save.
  core::Event<const GameEventLogData&>& SavedEventLogEvent() { return saved_; }

  // The "O" text of the time provider's UTC now and six random digits.
  std::string GenerateEventLogSaveKey();

  LocalStorage& Files() { return localStorage_; }
  async::TimerService& Timers() const { return timers_; }

 private:
  std::optional<GameEventLogData> TryDequeue();

  std::shared_ptr<const ITimeProvider> timeProvider_;
  std::shared_ptr<IGameEventDataSerializable> codec_;
  LocalStorage localStorage_;
  async::TimerService& timers_;
  mutable std::mutex mutex_;  // guards the queue and the random generator
  std::deque<GameEventLogData> queue_;
  std::mt19937 random_;
  core::Event<const GameEventLogData&> saved_;
};

}  // namespace bc::analytics
