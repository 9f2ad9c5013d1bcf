#pragma once

#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/date_time.h"

namespace bc::support::time {

struct ServerTimeResult {
  core::DateTime Utc;
  core::DateTime Kst;
  core::DateTime LocalTime;
  bool IsServerTime = false;
};

// A clock that may be corrected by server time.
class IVelmoraTime {
 public:
  virtual ~IVelmoraTime() = default;
  virtual core::DateTime Utc() = 0;
  virtual core::DateTime Kst() = 0;
  virtual core::DateTime LocalTime() = 0;
  virtual bool IsServerTime() = 0;
  // How far the device clock is ahead of the clock; zero without server time.
  virtual core::TimeSpan ServerTimeOffset() = 0;
  virtual async::Task<void> UpdateServerTimeAsync(async::CancellationToken cancellationToken) = 0;
  virtual async::Task<ServerTimeResult> GetOrFetchServerTimeAsync(async::CancellationToken cancellationToken) = 0;
};

// The device clock.
class SystemVelmoraTime : public IVelmoraTime {
 public:
  core::DateTime Utc() override;
  core::DateTime Kst() override;
  core::DateTime LocalTime() override;
  bool IsServerTime() override { return false; }
  core::TimeSpan ServerTimeOffset() override { return core::TimeSpan::Zero(); }
  async::Task<void> UpdateServerTimeAsync(async::CancellationToken cancellationToken) override;
  async::Task<ServerTimeResult> GetOrFetchServerTimeAsync(async::CancellationToken cancellationToken) override;
};

// The client's clock: the installed implementation, the device clock until
// start-up installs the server-backed one.
class VelmoraTime {
 public:
  static void SetVelmoraTime(std::shared_ptr<IVelmoraTime> impl);
  static std::shared_ptr<IVelmoraTime> Current();

  static core::DateTime Utc() { return Current()->Utc(); }
  static core::DateTime Kst() { return Current()->Kst(); }
  static core::DateTime LocalTime() { return Current()->LocalTime(); }
  static bool IsServerTime() { return Current()->IsServerTime(); }
  static core::TimeSpan ServerTimeOffset() { return Current()->ServerTimeOffset(); }
  static async::Task<void> UpdateServerTimeAsync(async::CancellationToken token = {}) {
    return Current()->UpdateServerTimeAsync(token);
  }
  static async::Task<ServerTimeResult> GetOrFetchServerTimeAsync(async::CancellationToken token = {}) {
    return Current()->GetOrFetchServerTimeAsync(token);
  }
};

}  // namespace bc::support::time
