/*
 * Hands out hourly event numbers from memory and mirrors them to the key-value store. Callers on
 * different threads share the counter, reset time, key suffix and issued flag under one mutex,
 * while store access is funnelled through OnMainThread. Loading and switching accounts both read a
 * stored pair and merge it into memory; taking a number or resetting changes memory first and then
 * schedules a save. A save writes whatever state is current when it runs, so a delayed one stores
 * the newest count.
 */
#include "analytics/sequence_storage.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/async/main_thread_context.h"
#include "platform/engine/preferences.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

std::string Key(std::string_view prefix, const std::string& suffix) { return std::string(prefix) + suffix; }

}  // namespace

SequenceStorage::SequenceStorage(std::shared_ptr<ITimeProvider> timeProvider)
    : timeProvider_(std::move(timeProvider)), lastResetTime_(timeProvider_->UtcNow()) {}

std::shared_ptr<SequenceStorage> SequenceStorage::Create(std::shared_ptr<ITimeProvider> timeProvider) {
  // The shared pointer must own the object before loading starts, because OnMainThread takes a
  // weak reference to it.
  std::shared_ptr<SequenceStorage> storage(new SequenceStorage(std::move(timeProvider)));
  storage->LoadAsync();
  return storage;
}

// The key-value store is main-thread only.
template <typename Work>
void SequenceStorage::OnMainThread(Work work) {
  auto& main = async::MainThreadContext::Instance();
  if (main.IsMainThread()) {
    work(*this);
    return;
  }
  main.Post([weak = weak_from_this(), work = std::move(work)] {
    if (const auto self = weak.lock()) work(*self);
  });
}

std::int32_t SequenceStorage::Next() {
  const core::DateTime now = timeProvider_->UtcNow();
  bool reset = false;
  {
    const std::lock_guard lock(mutex_);
    // Only the decision is made under the lock: Reset takes the same non-recursive mutex, so
    // calling it inside this block would deadlock.
    reset = !SameHour(now, lastResetTime_);
  }
  if (reset) Reset();
  std::int32_t value = 0;
  {
    const std::lock_guard lock(mutex_);
    value = ++counter_;
    // From here on Merge may no longer simply replace the counter, since a number is already in
    // use.
    issued_ = true;
  }
  SaveAsync();
  return value;
}

void SequenceStorage::Reset() {
  {
    const std::lock_guard lock(mutex_);
    counter_ = InitialSequence;
    lastResetTime_ = timeProvider_->UtcNow();
  }
  SaveAsync();
}

void SequenceStorage::SetMemoKeySuffix(std::string suffix) {
  {
    const std::lock_guard lock(mutex_);
    suffix_ = std::move(suffix);
  }
  // Without this the counter saved under the account last time was never read
  // back, and the account's numbers of this hour would repeat after a restart.
  OnMainThread([](SequenceStorage& self) {
    const std::string current = self.KeySuffix();
    // With no counter under the new suffix, Read would yield 0, and Merge could overwrite the
    // present count with it if nothing was issued yet.
    if (engine::Preferences::HasKey(Key(kSequenceKey, current))) {
      self.Merge(Read(current, self.timeProvider_->UtcNow()));
    }
    self.Save();
  });
}

void SequenceStorage::LoadAsync() {
  OnMainThread([](SequenceStorage& self) { self.Load(); });
}

void SequenceStorage::SaveAsync() {
  OnMainThread([](SequenceStorage& self) { self.Save(); });
}

std::int32_t SequenceStorage::Counter() const {
  const std::lock_guard lock(mutex_);
  return counter_;
}

core::DateTime SequenceStorage::LastResetTime() const {
  const std::lock_guard lock(mutex_);
  return lastResetTime_;
}

std::string SequenceStorage::KeySuffix() const {
  const std::lock_guard lock(mutex_);
  return suffix_;
}

SequenceStorage::Stored SequenceStorage::Read(const std::string& suffix, const core::DateTime& now) {
  Stored stored;
  stored.counter = engine::Preferences::GetInt(Key(kSequenceKey, suffix), InitialSequence);
  const std::string resetKey = Key(kLastResetTimeKey, suffix);
  if (!engine::Preferences::HasKey(resetKey)) {
    stored.lastResetTime = now;
  } else {
    // A text that does not parse counts as long ago, so the next event resets.
    const auto parsed = core::DateTime::ParseIso8601Utc(engine::Preferences::GetString(resetKey));
    stored.lastResetTime = parsed.value_or(core::DateTime::MinValue());
  }
  return stored;
}

bool SequenceStorage::SameHour(const core::DateTime& a, const core::DateTime& b) {
  constexpr std::int64_t kTicksPerHour = 36'000'000'000;
  // Ticks are 100 ns, so the division numbers whole clock hours: 10:59:59 and 11:00:00 differ,
  // while 10:00:00 and 10:59:59 match.
  return a.Ticks() / kTicksPerHour == b.Ticks() / kTicksPerHour;
}

void SequenceStorage::Merge(const Stored& stored) {
  const std::lock_guard lock(mutex_);
  if (!issued_) {
    counter_ = stored.counter;
    lastResetTime_ = stored.lastResetTime;
    return;
  }
  // With 3 in memory and 7 stored for the same hour, 7 is kept and the next event takes 8. A pair
  // from another hour is ignored.
  if (SameHour(stored.lastResetTime, lastResetTime_)) counter_ = std::max(counter_, stored.counter);
}

void SequenceStorage::Load() {
  std::string suffix;
  {
    const std::lock_guard lock(mutex_);
    suffix = suffix_;
  }
  Merge(Read(suffix, timeProvider_->UtcNow()));
}

void SequenceStorage::Save() {
  std::string suffix;
  std::int32_t counter = 0;
  core::DateTime lastReset;
  {
    // Copies the three values together so that the stored counter and reset time match, and
    // releases the lock before the store is touched.
    const std::lock_guard lock(mutex_);
    suffix = suffix_;
    counter = counter_;
    lastReset = lastResetTime_;
  }
  engine::Preferences::SetInt(Key(kSequenceKey, suffix), counter);
  engine::Preferences::SetString(Key(kLastResetTimeKey, suffix),
                                 lastReset.WithKind(core::DateTimeKind::Utc).ToRoundTripString());
  // The store keeps values in memory until saved; the count must survive a
  // restart within the hour.
  try {
    engine::Preferences::Save();
  } catch (const std::exception& e) {
    support::EventLoggingVLog::Warning(e.what());
  }
}

}  // namespace bc::analytics
