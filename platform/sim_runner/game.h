#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/json.h"
#include "platform/sim_framework/ecs/command.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::fw {

class Session;

// A running game as the client sees it.
class Game {
 public:
  explicit Game(Session& session, int localSlot) : session_(&session), localSlot_(localSlot) {}

  // None before the first tick (a run started from a snapshot has one at once).
  const Frame* VerifiedFrame() const;
  const Frame* PredictedFrame() const;
  // Sends a command of the local player for its next tick, and notes it in
  // the engine journal ("command game <type> player <n>").
  void SendCommand(DeterministicCommand& command);
  // Adds the local player with its runtime player record.
  void AddPlayer(const core::Json& runtimePlayer);
  // The local slot's player; in a local run every player of the run.
  bool PlayerIsLocal(PlayerRef player) const;
  // The players this device plays, in slot order: those of its slots (the
  // local slot; every slot in a local run) whose player was added, through
  // AddPlayer or already in the run's frames (a rejoin's snapshot).
  std::vector<PlayerRef> GetLocalPlayers() const;
  // Paused while the session waits for a resend or for its peers' start.
  bool IsPaused() const;
  int LocalSlot() const { return localSlot_; }
  Session& GetSession() { return *session_; }

 private:
  Session* session_;
  int localSlot_;
  bool IsAdded(int slot) const;

  bool allSlotsLocal_ = false;
  std::array<bool, kMaxPlayers> added_{};
  int playerCount_ = 1;
  // Until the host confirmed the start.
  bool paused_ = true;
  friend class SessionRunner;
};

}  // namespace bc::fw
