/*
 * Turns a battle's state into one line for a failure message, testing the game and then its
 * verified frame for null, since the turn section can be read only from that frame.
 */
#include "testsupport/battle_progress.h"

#include <fmt/format.h>

#include "platform/core/enum_names.h"
#include "platform/sim_runner/game.h"
#include "sim/state/battle_frame.h"

namespace bc::testsupport {

std::string BattleProgress(const fw::Game* game) {
  if (game == nullptr) return "no run";
  const fw::Frame* verified = game->VerifiedFrame();
  if (verified == nullptr) return "no verified frame";
  const sim::EGameTurnSection section = sim::BattleFrame::Of(*verified).Globals().TurnSection;
  return fmt::format("{} at tick {}", core::EnumToString(section), verified->Number);
}

}  // namespace bc::testsupport
