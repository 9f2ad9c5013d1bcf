#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_runner/session_callbacks.h"
#include "platform/sim_runner/session_runner.h"
#include "sim/assembly/scripted_players.h"

namespace bc::testsupport {

// The partner device's player in a battle test: hears only the partner's
// own runner and, at each new predicted frame, gives its slot what the
// sim's scripted players would give it (the join on the first frame, then
// the aim held in the input and the launch and ability commands). Every
// runner in the process calls every live callbacks component, so anything
// of another game is ignored.
class ScriptedPartner : public fw::SessionCallbacks {
 public:
  // Plays the partner's slot of `runner`'s game from its first frame on;
  // `simulation` makes the scratch frame the scripted players read (they
  // may write to what they read).
  void Drive(fw::SessionRunner& runner, std::shared_ptr<const fw::Simulation> simulation, std::int32_t modeId);

  void OnPollInput(fw::Game& game, int slot) override;

  // Commands sent so far, the join among them.
  int commandsSent = 0;

 private:
  fw::SessionRunner* runner_ = nullptr;
  std::shared_ptr<const fw::Simulation> simulation_;
  std::unique_ptr<fw::Frame> scratch_;
  std::optional<sim::ScriptedPlayers> script_;
  std::int32_t lastScriptedFrame_ = -1;
};

}  // namespace bc::testsupport
