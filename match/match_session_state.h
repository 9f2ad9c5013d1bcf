#pragma once

#include <memory>
#include <optional>

#include "match/match_session_manager.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/event.h"
#include "platform/relay/relay_communicator.h"

namespace bc::match {

// What MatchSessionManager's operations share across its files. Main thread
// only, apart from the events.
struct MatchSessionManager::State {
  MatchSessionManager* instance = nullptr;
  bool isRejoin = false;

  // The one pending connection and the one pending join.
  std::optional<async::TaskCompletionSource<relay::DisconnectCause>> connectTaskSource;
  std::optional<async::TaskCompletionSource<JoinRoomResult>> tcsJoinRoom;

  // The error presenter's relay-disconnect subscription, kept so that the
  // start event can subscribe it exactly once.
  core::HandlerId errorPresenterDisconnectHandler = 0;

  // The last run's link through the relay: the runner refers to the
  // communicator without owning it, so it stays (with its client) until the
  // next run starts or the manager goes.
  std::shared_ptr<relay::RelayClient> sessionClient;
  std::unique_ptr<relay::RelayCommunicator> sessionCommunicator;

  core::SharedEvent<JoinRoomResult> onJoinedRoom;
  core::SharedEvent<const relay::RelayPlayer&> onPlayerEntered;
  core::SharedEvent<const relay::RelayPlayer&> onPlayerLeft;
  core::SharedEvent<const relay::RelayPlayer&> onMasterSwitched;
  core::SharedEvent<const relay::EventData&> onCustomEvent;
  core::SharedEvent<relay::DisconnectCause> onDisconnect;

  // A new pending connection; a replaced one completes with the cause
  // exception, so its awaiter does not hang.
  async::Task<relay::DisconnectCause> NewPendingConnection();
  void CompletePendingConnection(relay::DisconnectCause cause);
  // A new pending join; a replaced one completes as a failure of the
  // client itself, so its awaiter does not hang.
  async::Task<JoinRoomResult> NewPendingJoin();
  void CompletePendingJoin(const JoinRoomResult& result);
  void ClearPendingJoin() { tcsJoinRoom.reset(); }
};

}  // namespace bc::match
