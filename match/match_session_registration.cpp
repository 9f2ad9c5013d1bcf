/*
 * Wires match sessions into the shell at start-up. One call creates the kept manager object, then
 * fills two shell ports with small adapters that hold no state and forward to the manager's static
 * operations, so the shell needs no match types.
 */
#include "match/match_session_registration.h"

#include <memory>

#include "match/join_game_registration.h"
#include "match/match_session_manager.h"
#include "match/ui/room_screens_registration.h"
#include "match/ui/waiting_matching_popup.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/System/match_session_port.h"
#include "shell/System/session_shutdown_port.h"

namespace bc::match {

namespace {

// Leaving a session through this port drops the relay connection.
class ManagerMatchSession : public shell::IMatchSession {
 public:
  async::Task<void> DisconnectAsync() override { return MatchSessionManager::DisconnectAsync(); }
};

// Ending runs through this port leaves disconnecting to the other adapter.
class RunnerSessionShutdown : public shell::ISessionShutdown {
 public:
  async::Task<void> ShutdownAll() override { return MatchSessionManager::ShutdownRunners(); }
};

}  // namespace

void InstallMatchSession() {
  // Made straight among the kept objects: it outlives every scene change.
  auto& object = engine::SceneManager::DontDestroyOnLoadScene().CreateGameObject("MatchSessionManager");
  object.AddComponent<MatchSessionManager>();
  shell::MatchSessionPort::Set(std::make_shared<ManagerMatchSession>());
  shell::SessionShutdownPort::Set(std::make_shared<RunnerSessionShutdown>());
  InstallJoinGame();
  RegisterRoomScreenComponents();
}

}  // namespace bc::match
