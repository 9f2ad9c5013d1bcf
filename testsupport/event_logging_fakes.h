#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "analytics/event_store.h"
#include "analytics/internet_connectivity.h"
#include "analytics/time_provider.h"
#include "auth/session/time_provider.h"
#include "platform/async/manual_clock.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace bc::testsupport {

// An offline cache that keeps what the client hands it: the events to save,
// in order, and each start of the stored-event loop with its client.
class RecordingEventStore final : public analytics::IEventStore {
 public:
  void ScheduleEventLogSave(const analytics::GameEventLogData& event) override;
  void RunLoadAndSendLoop(analytics::StoredEventLoopClient client) override;

  std::vector<analytics::GameEventLogData> Saved() const;
  std::size_t LoopStarts() const;
  // The client of the latest loop start.
  analytics::StoredEventLoopClient LastLoopClient() const;

 private:
  mutable std::mutex mutex_;
  std::vector<analytics::GameEventLogData> saved_;
  std::vector<analytics::StoredEventLoopClient> loops_;
};

// Connectivity the test sets. Answers queued with Answer are given to the
// next reads, one each, before the standing value.
class FakeConnectivity final : public analytics::IInternetConnectivity {
 public:
  explicit FakeConnectivity(bool connected = true) : connected_(connected) {}

  bool IsConnected() const override;
  core::HandlerId AddConnected(std::function<void()> handler) override { return connected_event_.Add(std::move(handler)); }
  bool RemoveConnected(core::HandlerId id) override { return connected_event_.Remove(id); }

  void Set(bool connected) { connected_ = connected; }
  void Answer(bool once) { answers_.push_back(once); }
  // Comes back online and tells the subscribers.
  void RaiseConnected();

 private:
  bool connected_;
  mutable std::deque<bool> answers_;
  core::Event<> connected_event_;
};

// UTC wall time that follows a ManualClock from a given instant, for the
// event client (server time settable) and for the session store.
class ManualUtc {
 public:
  ManualUtc(std::shared_ptr<async::ManualClock> clock, core::DateTime origin)
      : clock_(std::move(clock)), origin_(origin), start_(clock_->Now()) {}
  core::DateTime Now() const;
  // Moves the clock on to `time` (never back).
  void AdvanceTo(const core::DateTime& time);
  async::ManualClock& Clock() const { return *clock_; }

 private:
  std::shared_ptr<async::ManualClock> clock_;
  core::DateTime origin_;
  async::TimePoint start_;
};

class ManualTimeProvider final : public analytics::ITimeProvider {
 public:
  explicit ManualTimeProvider(std::shared_ptr<ManualUtc> utc, bool serverTime = true)
      : utc_(std::move(utc)), server_time_(serverTime) {}
  core::DateTime UtcNow() const override { return utc_->Now(); }
  bool IsServerTime() const override { return server_time_; }
  void SetServerTime(bool value) { server_time_ = value; }

 private:
  std::shared_ptr<ManualUtc> utc_;
  bool server_time_;
};

class ManualSessionClock final : public auth::ITimeProvider {
 public:
  explicit ManualSessionClock(std::shared_ptr<ManualUtc> utc, bool serverTime = true)
      : utc_(std::move(utc)), server_time_(serverTime) {}
  core::DateTime UtcNow() override { return utc_->Now(); }
  bool IsServerTime() override { return server_time_; }
  core::DateTime DeviceUtcNow() override { return utc_->Now(); }
  void SetServerTime(bool value) { server_time_ = value; }

 private:
  std::shared_ptr<ManualUtc> utc_;
  bool server_time_;
};

}  // namespace bc::testsupport
