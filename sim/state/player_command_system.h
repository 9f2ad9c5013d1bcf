#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/system.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"

namespace bc::sim {

// Runs the commands of the tick, slot by slot, before every other game
// system. A command acts for a player it names only when that player is
// the sender, or in a tutorial when slot 0 acts for the scripted partner.
// Each command's own conditions decide whether it acts; a rejected command
// changes nothing.
class PlayerCommandSystem : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "PlayerCommandSystem"; }
  void Update(fw::Frame& f) override;

  static void Run(BattleFrame& f, int senderSlot, const CommandMoveToTarget& c);
  static void Run(BattleFrame& f, int senderSlot, const CommandCheckAbilityItem& c);
  static void Run(BattleFrame& f, int senderSlot, const CommandTutorialEnd& c);
  static void Run(BattleFrame& f, int senderSlot, const CommandPlayerDisconnect& c);
  static void Run(BattleFrame& f, int senderSlot, const CommandCheatDefeat& c);
  static void Run(BattleFrame& f, int senderSlot, const CommandCheatSetWave& c);

  // Whether a command from senderSlot may act for `named`.
  static bool MayActFor(const BattleFrame& f, int senderSlot, PlayerRef named);
};

}  // namespace bc::sim
