/*
 * Holds the state shared by the manager's static operations and the one-at-a-time waits for a
 * connection and a join. An operation opens a wait and awaits its task; a relay callback later
 * completes it. Opening a second wait fails the first, so its awaiter is not left hanging.
 */
#include "match/match_session_state.h"

#include <memory>
#include <utility>

#include "platform/core/statics.h"

namespace bc::match {

// Created on first use, together with its reset and swap hooks. A swap replaces the whole object,
// so a reference taken from here should not be kept across one.
MatchSessionManager::State& MatchSessionManager::Shared() {
  // Held by pointer: its events cannot move, so a client's whole state is
  // swapped as one object (each client of the process has its own).
  static std::unique_ptr<State> state = std::make_unique<State>();
  static const core::StaticReset reset{"MatchSessionManager", [] {
                                         state->instance = nullptr;
                                         state->isRejoin = false;
                                         // Drops both waits without giving them a result.
                                         state->connectTaskSource.reset();
                                         state->tcsJoinRoom.reset();
                                         state->errorPresenterDisconnectHandler = 0;
                                         state->onJoinedRoom.Clear();
                                         state->onPlayerEntered.Clear();
                                         state->onPlayerLeft.Clear();
                                         state->onMasterSwitched.Clear();
                                         state->onCustomEvent.Clear();
                                         state->onDisconnect.Clear();
                                       },
                                       core::StaticSwap{[]() -> std::shared_ptr<void> {
                                                          // Hands out the current state and leaves a fresh one
                                                          // in its place, so nothing carries over.
                                                          return std::make_shared<std::unique_ptr<State>>(
                                                              std::exchange(state, std::make_unique<State>()));
                                                        },
                                                        [](std::shared_ptr<void> saved) {
                                                          // The cast must name exactly the type wrapped by the
                                                          // function above, since the void pointer carries no
                                                          // check.
                                                          state = std::move(
                                                              *static_cast<std::unique_ptr<State>*>(saved.get()));
                                                        }}};
  return *state;
}

// A replaced connection attempt ends with the Exception cause.
async::Task<relay::DisconnectCause> MatchSessionManager::State::NewPendingConnection() {
  if (auto replaced = std::exchange(connectTaskSource, std::nullopt)) {
    replaced->TrySetResult(relay::DisconnectCause::Exception);
  }
  connectTaskSource.emplace();
  return connectTaskSource->GetTask();
}

void MatchSessionManager::State::CompletePendingConnection(relay::DisconnectCause cause) {
  // The slot is emptied before the result is set, so code that resumes at once can open a new wait
  // without it being cleared here. With nothing pending, the call does nothing.
  if (auto pending = std::exchange(connectTaskSource, std::nullopt)) pending->TrySetResult(cause);
}

async::Task<JoinRoomResult> MatchSessionManager::State::NewPendingJoin() {
  if (auto replaced = std::exchange(tcsJoinRoom, std::nullopt)) {
    // The replaced join fails with the rejoin flag as it stands now, so set a new flag only after
    // opening the wait.
    replaced->TrySetResult(CreateFailResult(isRejoin));
  }
  tcsJoinRoom.emplace();
  return tcsJoinRoom->GetTask();
}

void MatchSessionManager::State::CompletePendingJoin(const JoinRoomResult& result) {
  // Only the first completion counts; a later callback finds the slot empty and changes nothing.
  if (auto pending = std::exchange(tcsJoinRoom, std::nullopt)) pending->TrySetResult(result);
}

}  // namespace bc::match

namespace bc::match {

// The code -1 marks a failure on the client's side, such as a refused request or a replaced wait,
// where there is no relay code to report.
JoinRoomResult MatchSessionManager::CreateFailResult(bool isRejoin) {
  JoinRoomResult result;
  result.IsSuccess = false;
  result.ErrorCode = -1;
  result.IsRejoin = isRejoin;
  return result;
}

}  // namespace bc::match
