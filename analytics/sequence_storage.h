#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "analytics/time_provider.h"
#include "platform/core/date_time.h"

namespace bc::analytics {

// The hourly event sequence: every event takes the next number, and the first
// event of each UTC clock hour takes 1. The counter and the hour it belongs to
// live in the engine's key-value store, under keys that end in the account id
// once it is known, so numbering survives restarts for each account.
class SequenceStorage : public std::enable_shared_from_this<SequenceStorage> {
 public:
  static constexpr std::int32_t InitialSequence = 0;
  static constexpr std::string_view kSequenceKey = "EventLogging.Storage.SequenceStorage._sequence.";
  static constexpr std::string_view kLastResetTimeKey = "EventLogging.Storage.SequenceStorage._lastResetTime.";

  // Loads the stored state: at once on the main thread, so that no number is
  // issued before it; from another thread the load is posted to the main
  // thread and merged with any number issued meanwhile.
  static std::shared_ptr<SequenceStorage> Create(std::shared_ptr<ITimeProvider> timeProvider);

  // The number of the event being stamped.
  std::int32_t Next();
  // Counter 0 from now on, then saved.
  void Reset();
  // Switches the keys to `suffix`. A counter already stored there for the
  // current hour is not numbered again: the larger of the two goes on. Then saved.
  void SetMemoKeySuffix(std::string suffix);

  // Both run on the main thread (now when called there) and report nothing.
  void LoadAsync();
  void SaveAsync();

  std::int32_t Counter() const;
  core::DateTime LastResetTime() const;
  std::string KeySuffix() const;

 private:
  struct Stored {
    std::int32_t counter = InitialSequence;
    core::DateTime lastResetTime;
  };
  static Stored Read(const std::string& suffix, const core::DateTime& now);
  static bool SameHour(const core::DateTime& a, const core::DateTime& b);
  // Folds a stored pair into memory without renumbering the current hour.
  void Merge(const Stored& stored);
  void Load();
  void Save();

  explicit SequenceStorage(std::shared_ptr<ITimeProvider> timeProvider);
  // Runs `work` on this storage on the main thread, now when called there;
  // posted work is skipped once the storage has gone.
  template <typename Work>
  void OnMainThread(Work work);

  std::shared_ptr<ITimeProvider> timeProvider_;
  mutable std::mutex mutex_;
  std::int32_t counter_ = InitialSequence;
  core::DateTime lastResetTime_;
  std::string suffix_;
  bool issued_ = false;
};

}  // namespace bc::analytics
