/*
 * Counts down the matching wait in a relay room and turns its end into a result. CreateTimer stops
 * the previous timer and makes a new one current; StartMatchTimer then runs TimerLoop, which reads
 * the room from the relay client and the players from RelayStatics. StopTimer only raises a flag
 * that the loop polls, while Cancel trips the token and so can cut a one-second wait short. A
 * timer serves one countdown, since a cancel and a normal end both drop its token source.
 */
#include "match/matching_timer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "backend/core/log/logger_scope.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "match/relay_statics.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/core/statics.h"
#include "platform/core/errors.h"
#include "platform/engine/log_console.h"

namespace bc::match {

namespace {

using Code = MatchingTimer::MatchingResultCode;

std::int32_t ActivePlayerCount() {
  return static_cast<std::int32_t>(std::ranges::count_if(
      RelayStatics::ListRoomPlayer, [](const relay::RelayPlayer& player) { return !player.IsInactive; }));
}

}  // namespace

std::shared_ptr<MatchingTimer> MatchingTimer::_currentTimer;
const core::StaticReset MatchingTimer::resetCurrentTimer_{
    "match.MatchingTimer.Current", [] { _currentTimer.reset(); },
    core::MovesState([]() -> std::shared_ptr<MatchingTimer>& { return _currentTimer; })};

std::string ToString(MatchingTimer::MatchingResultCode code) {
  switch (code) {
    case Code::Success: return "Success";
    case Code::Canceled: return "Canceled";
    case Code::NotEnoughUser: return "NotEnoughUser";
    case Code::StopTimer: return "StopTimer";
  }
  return std::to_string(static_cast<std::int32_t>(code));
}

std::string MatchingTimer::MatchingResult::ToString() const {
  // The doubled braces print as single ones. The match:: prefix is needed because this member
  // hides the free ToString.
  return core::CompositeFormatOf("MatchingResult {{ IsSuccess = {0}, resultCode = {1} }}", IsSuccess,
                                 match::ToString(resultCode));
}

MatchingTimer::MatchingTimer(data::EGameMode gameModeId, std::shared_ptr<relay::RelayClient> realtimeClient)
    : GameModeId(gameModeId), _cancellationTokenSource(std::make_shared<async::CancellationTokenSource>()), _realtimeClient(std::move(realtimeClient)) {}

std::shared_ptr<MatchingTimer> MatchingTimer::CreateTimer(data::EGameMode gameModeId,
                                                          std::shared_ptr<relay::RelayClient> realtimeClient) {
  // The old timer must get its stop flag before its pointer is replaced, or two countdowns could
  // run side by side.
  TryStopTimer();
  _currentTimer = std::make_shared<MatchingTimer>(gameModeId, std::move(realtimeClient));
  return _currentTimer;
}

void MatchingTimer::TryStopTimer() {
  if (_currentTimer) _currentTimer->StopTimer();
  _currentTimer.reset();
}

void MatchingTimer::Cancel() {
  _isLoopRunning = false;
  // Forgotten before cancelling: the loop resumes inside Cancel and may
  // forget the source itself.
  if (auto source = std::exchange(_cancellationTokenSource, nullptr)) source->Cancel();
}

async::Task<MatchingTimer::MatchingResult> MatchingTimer::StartMatchTimer() {
  if (!_cancellationTokenSource) throw core::OperationCanceledException("이미 캔슬된 timer");
  // A second start leaves the running countdown alone and reports Canceled for this call only.
  if (_isLoopRunning) co_return MatchingResult{false, Code::Canceled};
  // The loop may outlive every other owner of this timer.
  const auto self = shared_from_this();
  // The loop gets its own token because Cancel empties the source member while the loop may still
  // be waiting.
  co_return co_await TimerLoop(_cancellationTokenSource->Token());
}

async::Task<MatchingTimer::MatchingResult> MatchingTimer::TimerLoop(async::CancellationToken token) {
  _isLoopRunning = true;
  // Success here only means that the wait ended by itself; the player count after the loop decides
  // the real outcome.
  MatchingResult result{false, Code::Success};
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(static_cast<std::int32_t>(GameModeId));
  if (!mode) {
    engine::LogConsole::LogError("No Mode Table...");
    throw core::InvalidOperationException(
        core::CompositeFormatOf("ModeTable has no row for game mode {0}", static_cast<std::int32_t>(GameModeId)));
  }
  // A waiting time of 3 logs 2, 1 and 0 and ends on the third tick. A value of 0 still waits one
  // second, since the check follows the decrement.
  std::int32_t leftTicks = mode->MatchWaitingTime;

  // The room is read afresh at every check: the master can change and the
  // client can lose its room between two frames.
  const auto currentRoom = [this]() -> const relay::Room* {
    if (!_realtimeClient) throw core::InvalidOperationException("The matching timer has no relay client.");
    return _realtimeClient->CurrentRoom();
  };
  const auto isLocalMaster = [&currentRoom, this] {
    const relay::Room* room = currentRoom();
    return room != nullptr && room->MasterClientId() == _realtimeClient->LocalActorNumber();
  };
  const auto roomIsFull = [&currentRoom] {
    const relay::Room* room = currentRoom();
    if (room == nullptr) throw core::InvalidOperationException("The relay client is in no room.");
    // Inactive players count as seats taken. With two seats and one player inactive the wait ends
    // here, yet a minimum of 2 then gives NotEnoughUser.
    return RelayStatics::RoomPlayerCount() >= room->MaxPlayers();
  };

  try {
    for (;;) {
      if (_isStopLoop) {
        result.resultCode = Code::StopTimer;
        break;
      }
      if (token.IsCancellationRequested()) {
        result.resultCode = Code::Canceled;
        break;
      }
      // Other clients poll once a frame and leave leftTicks alone, so a promoted client that never
      // ticked starts from the full waiting time.
      if (!isLocalMaster()) {
        co_await async::NextFrame();
        continue;
      }
      co_await async::Delay(std::chrono::seconds(1), async::DelayType::DeltaTime, token);
      if (_isStopLoop) {
        result.resultCode = Code::StopTimer;
        break;
      }
      --leftTicks;
      backend::LoggerScope::Current()->Info(core::CompositeFormatOf("Matching... left time {0}sec", leftTicks));
      if (roomIsFull() || leftTicks <= 0) break;
    }
  } catch (const core::OperationCanceledException&) {
    // A partner who filled the room just as the wait was cancelled still counts.
    const relay::Room* room = _realtimeClient ? _realtimeClient->CurrentRoom() : nullptr;
    // Without a full room the cancellation reaches the awaiter as an exception and the steps below
    // are skipped.
    if (room == nullptr || RelayStatics::RoomPlayerCount() < room->MaxPlayers()) throw;
    result.resultCode = Code::Success;
  } catch (...) {
    // Other failures become a Canceled result, such as roomIsFull throwing when the room was lost
    // during the one-second wait.
    result.resultCode = Code::Canceled;
  }

  backend::LoggerScope::Current()->Info(
      "Cancelled or matched player: " +
      core::CompositeFormatOf("{0} >= {1}", RelayStatics::RoomPlayerCount(), mode->MinimalUserCount));
  if (result.resultCode == Code::Success) {
    const bool enough = ActivePlayerCount() >= mode->MinimalUserCount;
    result.IsSuccess = enough;
    result.resultCode = enough ? Code::Success : Code::NotEnoughUser;
  }
  // With no source left, a later StartMatchTimer throws instead of counting again.
  _cancellationTokenSource.reset();
  _isLoopRunning = false;
  co_return result;
}

}  // namespace bc::match
