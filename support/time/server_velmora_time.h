#pragma once

#include <memory>
#include <optional>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/timer_service.h"
#include "support/time/frame_clock.h"
#include "support/time/server_time.h"
#include "support/time/velmora_time.h"

namespace bc::support::time {

// The server-backed clock: the latest fetched answer advanced by frame time.
// Until the first successful fetch it reports device-derived time.
class ServerVelmoraTime : public IVelmoraTime, public std::enable_shared_from_this<ServerVelmoraTime> {
 public:
  static constexpr std::chrono::seconds kRetryInterval{5};

  ServerVelmoraTime(std::shared_ptr<FrameClock> frameClock, std::shared_ptr<IServerTimeProvider> provider,
                    async::TimerService& timers = async::TimerService::Default());
  ~ServerVelmoraTime() override;

  core::DateTime Utc() override;
  core::DateTime Kst() override;
  core::DateTime LocalTime() override;
  bool IsServerTime() override { return latest_.IsServerTime; }
  core::TimeSpan ServerTimeOffset() override;
  async::Task<void> UpdateServerTimeAsync(async::CancellationToken cancellationToken) override;
  async::Task<ServerTimeResult> GetOrFetchServerTimeAsync(async::CancellationToken cancellationToken) override;

  // Fetches at once and every 5 s until the first success; a new start
  // cancels the earlier loop. The loop keeps this clock alive while it runs.
  void LoopServerTimeCheck();
  void Dispose();

 private:
  static async::Task<void> RunLoop(std::shared_ptr<ServerVelmoraTime> self, async::CancellationToken token);
  core::TimeSpan SinceLatest() const;

  std::shared_ptr<FrameClock> frame_clock_;
  std::shared_ptr<IServerTimeProvider> provider_;
  async::TimerService& timers_;
  float frame_time_at_latest_ = 0.0f;
  ServerTimeResult latest_;
  std::optional<async::CancellationTokenSource> loop_source_;
};

}  // namespace bc::support::time
