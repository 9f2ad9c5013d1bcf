#pragma once

#include <memory>

#include "platform/async/timer_service.h"

namespace bc::async {

// Timers on the steady clock, served by one Boost.Asio thread of their own.
// Callbacks run on that thread.
class RealTimerService final : public TimerService {
 public:
  RealTimerService();
  ~RealTimerService() override;
  RealTimerService(const RealTimerService&) = delete;
  RealTimerService& operator=(const RealTimerService&) = delete;

  TimePoint Now() const override;
  Timer Schedule(Duration delay, std::function<void()> callback) override;
  void SleepUntil(TimePoint time) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::async
