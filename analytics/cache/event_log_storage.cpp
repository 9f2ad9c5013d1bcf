/*
 * Queues events in memory, writes them to disk one at a time and reads them back for the loop that
 * sends them. ScheduleEventLogSave appends an event and starts a save loop; a start that finds the
 * process-wide permit taken returns at once and leaves the event queued. Each save passes through
 * the codec, then the local storage, then the saved-event signal. The mutex is not held across a
 * co_await. A storage must be owned by a shared_ptr, because both loops call shared_from_this.
 */
#include "analytics/cache/event_log_storage.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <utility>

#include "analytics/cache/event_cache_locks.h"
#include "analytics/cache/semaphore_resolver.h"
#include "analytics/cache/stored_event_loop.h"
#include "analytics/cache/task_extensions.h"
#include "platform/async/delay.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;

struct Registry {
  std::mutex mutex;
  std::map<std::filesystem::path, std::shared_ptr<EventLogStorage>> storages;
};

Registry& GetRegistry() {
  static Registry registry;
  static const core::StaticReset reset{"analytics.EventLogStorage",
                                       [] {
                                         std::lock_guard lock(GetRegistry().mutex);
                                         // Drops only the registry's references: a storage that a
                                         // client or a running loop still holds lives on.
                                         GetRegistry().storages.clear();
                                       },
                                       core::MovesMembers(GetRegistry, &Registry::storages)};
  return registry;
}

// Gives different spellings of one directory one key: "/data/./cache" and "/data/cache" meet in
// the same slot. weakly_canonical accepts a path whose last parts do not exist yet; if it fails,
// the key is the path normalised as text.
std::filesystem::path RegistryKey(const std::filesystem::path& directory) {
  std::error_code error;
  auto absolute = std::filesystem::weakly_canonical(directory, error);
  return error ? directory.lexically_normal() : absolute;
}

}  // namespace

std::shared_ptr<EventLogStorage> EventLogStorage::ForDirectory(std::shared_ptr<const ITimeProvider> timeProvider,
                                                               std::shared_ptr<IGameEventDataSerializable> codec,
                                                               std::filesystem::path directory,
                                                               async::TimerService* timers) {
  auto& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  auto& slot = registry.storages[RegistryKey(directory)];
  // The lookup above inserts a null slot for a new key. If the constructor throws, the slot stays
  // null and the next call tries again.
  if (slot == nullptr) {
    slot = std::make_shared<EventLogStorage>(std::move(timeProvider), std::move(codec), std::move(directory), timers);
  }
  return slot;
}

EventLogStorage::EventLogStorage(std::shared_ptr<const ITimeProvider> timeProvider,
                                 std::shared_ptr<IGameEventDataSerializable> codec, std::filesystem::path directory,
                                 async::TimerService* timers)
    : timeProvider_(std::move(timeProvider)),
      codec_(std::move(codec)),
      localStorage_(LocalStorage::kDefaultFileLimit, std::move(directory)),
      timers_(timers != nullptr ? *timers : async::TimerService::Default()),
      random_(std::random_device{}()) {
  // The members are built before these checks, so the cache directory has already been created and
  // counted when either one throws.
  if (timeProvider_ == nullptr) throw core::ArgumentNullException::ForParameter("timeProvider");
  if (codec_ == nullptr) throw core::ArgumentNullException::ForParameter("codec");
}

void EventLogStorage::ScheduleEventLogSave(const GameEventLogData& event) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(event);
  }
  // The event is queued first so that the loop can find it, and the lock has ended because
  // TryDequeue takes the same non-recursive mutex.
  TaskExtensions::Forget(RunSaveLoopAsync());
}

void EventLogStorage::RunLoadAndSendLoop(StoredEventLoopClient client) {
  TaskExtensions::Forget(RunLoadAndSendLoopAsync(shared_from_this(), std::move(client)));
}

std::size_t EventLogStorage::QueuedCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

std::optional<GameEventLogData> EventLogStorage::TryDequeue() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  auto event = std::move(queue_.front());
  queue_.pop_front();
  return event;
}

std::string EventLogStorage::GenerateEventLogSaveKey() {
  int suffix = 0;
  {
    std::lock_guard lock(mutex_);
    // Both bounds are inclusive. The draw is padded to six digits, so 42 ends the key as "000042";
    // it separates events saved at the same instant.
    suffix = std::uniform_int_distribution<int>(0, 999998)(random_);
  }
  return fmt::format("{}{:06d}", timeProvider_->UtcNow().ToRoundTripString(), suffix);
}

async::Task<void> EventLogStorage::RunSaveLoopAsync(async::CancellationToken token) {
  // Keeps the storage alive while the loop is suspended, even if its other owners let go.
  auto self = shared_from_this();
  auto lock = co_await SemaphoreResolver::WaitAsync(EventCacheLocks::Get().saveLoop, 0);
  if (!lock) {
    Log::Debug("Already running");
    co_return;
  }
  Log::Debug("Start loop");
  try {
    int tries = 0;
    while (true) {
      // Passes 1 to 127 can each save an event and the 128th stops here. A full run pauses for at
      // least 12.7 seconds, and events still queued wait for another start.
      if (++tries > kMaxItemsPerRun) break;
      // From an empty queue to the release below nothing suspends, so an
      // event queued by a start refused meanwhile is never stranded.
      auto next = TryDequeue();
      if (!next) break;
      token.ThrowIfCancellationRequested();
      co_await SaveEventLogAsync(std::move(*next));
      co_await async::Delay(timers_, kPause, token);
    }
  } catch (const core::OperationCanceledException&) {
    Log::Debug("Cancelled the loop");
  } catch (const std::exception& e) {
    Log::Warning(e.what());
  }
  Log::Debug("Finish loop");
  lock->Dispose();
}

async::Task<void> EventLogStorage::SaveEventLogAsync(GameEventLogData event) {
  const std::string name = GenerateEventLogSaveKey();
  Log::Debug("Try to save... eventName: " + event.EventName + ", saveKey: " + name);
  auto bytes = co_await codec_->Serialize(event);
  co_await localStorage_.SaveAsync(name, std::move(bytes));
  Log::Debug("Saved completely, eventName: " + event.EventName + ", saveKey: " + name);
  saved_(event);
}

async::Task<GameEventLogData> EventLogStorage::LoadEventLogAsync() {
  Log::Debug("Try to load...");
  // Outside the try below, so a missing or unreadable file keeps its own error and is not reported
  // as a decoding failure.
  auto bytes = co_await localStorage_.DequeueAsync();
  GameEventLogData event;
  try {
    event = co_await codec_->Deserialize(std::move(bytes));
  } catch (const std::exception& e) {
    // The file is gone already: say so, so that the warning that ends the
    // loop names what was lost.
    throw core::IOException(std::string("A stored event could not be decoded and was dropped: ") + e.what());
  }
  Log::Debug("Loaded completely, eventName: " + event.EventName);
  co_return event;
}

async::Task<void> EventLogStorage::DisposeAsync() {
  // Waits for the running loop without stopping it, and does not write out events still queued.
  // With no time limit the permit is always obtained, so it is used without a check. The permit is
  // process-wide, so the loop of another storage is waited for too.
  auto lock = co_await SemaphoreResolver::WaitAsync(EventCacheLocks::Get().saveLoop, -1, timers_);
  lock->Dispose();
}

}  // namespace bc::analytics
