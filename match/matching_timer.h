#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/record_enums.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/statics.h"
#include "platform/relay/relay_client.h"

namespace bc::match {

// The countdown a client runs in a relay room while it waits for its
// partner. Only the room's master ticks, once a second for the mode's
// waiting time or until the room is full; everyone else waits until stopped,
// cancelled or promoted. The end decides whether enough active players are
// in the room to start. Main thread only.
class MatchingTimer : public std::enable_shared_from_this<MatchingTimer> {
 public:
  enum class MatchingResultCode : std::int32_t { Success = 0, Canceled = 1, NotEnoughUser = 2, StopTimer = 3 };

  struct MatchingResult {
    bool IsSuccess = false;
    MatchingResultCode resultCode = MatchingResultCode::Success;

    bool operator==(const MatchingResult&) const = default;
    // "MatchingResult { IsSuccess = False, resultCode = NotEnoughUser }"
    std::string ToString() const;
  };

  MatchingTimer(data::EGameMode gameModeId, std::shared_ptr<relay::RelayClient> realtimeClient);
  virtual ~MatchingTimer() = default;
  MatchingTimer(const MatchingTimer&) = delete;
  MatchingTimer& operator=(const MatchingTimer&) = delete;

  // Stops the current timer and makes a fresh one current.
  static std::shared_ptr<MatchingTimer> CreateTimer(data::EGameMode gameModeId,
                                                    std::shared_ptr<relay::RelayClient> realtimeClient);
  // Asks the current timer, if any, to stop and forgets it.
  static void TryStopTimer();

  // Seen at the loop's next check or right after the tick in progress.
  void StopTimer() { _isStopLoop = true; }
  void Cancel();
  virtual void Dispose() { Cancel(); }
  bool IsRunning() const { return _isLoopRunning; }
  // The source the loop watches; none once cancelled or finished.
  const std::shared_ptr<async::CancellationTokenSource>& CancellationTokenSource() const {
    return _cancellationTokenSource;
  }

  // Runs the countdown once. A cancelled or finished timer fails with an
  // operation-cancelled error; a running one answers Canceled at once.
  async::Task<MatchingResult> StartMatchTimer();

  const data::EGameMode GameModeId;

 private:
  async::Task<MatchingResult> TimerLoop(async::CancellationToken token);

  static std::shared_ptr<MatchingTimer> _currentTimer;
  // Each client of the process has its own running countdown.
  static const core::StaticReset resetCurrentTimer_;

  std::shared_ptr<async::CancellationTokenSource> _cancellationTokenSource;
  std::shared_ptr<relay::RelayClient> _realtimeClient;
  bool _isLoopRunning = false;
  bool _isStopLoop = false;
};

std::string ToString(MatchingTimer::MatchingResultCode code);

}  // namespace bc::match
