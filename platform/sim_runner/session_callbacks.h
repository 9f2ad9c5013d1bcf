#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"

namespace bc::fw {

// An engine component that hears the runner: derive from it and override
// what you need. Every live instance is called, in creation order, on the
// main thread during the runner's update.
class SessionCallbacks : public engine::Component {
 public:
  SessionCallbacks();
  ~SessionCallbacks() override;

  virtual void OnGameStarted(Game& /*game*/, bool /*isResync*/) {}
  virtual void OnGameInitialised(Game& /*game*/) {}
  virtual void OnGameResynced(Game& /*game*/) {}
  virtual void OnLocalPlayerConfirmed(Game& /*game*/, PlayerRef /*player*/) {}
  // After each update of the runner (one per rendered frame, whether it
  // stepped a tick or not), once the run's first tick is verified.
  virtual void OnUpdateView(Game& /*game*/) {}
  // Before each update's ticks, for every local slot: set the input that
  // slot sends (GetSession().SetLocalInput).
  virtual void OnPollInput(Game& /*game*/, int /*slot*/) {}

  // The instances alive now, in creation order.
  static std::vector<SessionCallbacks*> Live();
};

// The framework's record of the last room a client played in, to reconnect.
struct ReconnectInformation {
  std::string UserId;
  std::string RoomName;
  std::string Region;
  static void Store(ReconnectInformation info);
  static std::optional<ReconnectInformation> Load();
  static void Reset();
};

// The framework's default configuration set: the references of its
// simulation and systems configuration assets.
struct DefaultConfigs {
  std::string SimulationConfig = "Configs/SimulationConfig";
  std::string SystemsConfig = "Configs/SystemsConfig";
  static const DefaultConfigs& Get();
};

}  // namespace bc::fw
