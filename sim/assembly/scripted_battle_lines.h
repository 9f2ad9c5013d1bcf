#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/state/battle_frame.h"
#include "sim/state/game_result.h"

namespace bc::sim {

// The text the scripted battle prints, one line each.
struct ScriptedBattleLines {
  // The living enemies of the frame.
  static std::int32_t LivingEnemies(BattleFrame& f);
  // "turn <n> player <p> reached <section> health <h1> <h2> enemies <e>":
  // a hero's health rounded, or "down" once the hero has fallen.
  static std::string Turn(BattleFrame& f, std::int32_t number, std::int32_t player, EGameTurnSection reached);
  // "player <p> resultType <r> lastWave <w>" and the result's counters, each
  // after its field name; "player <p> resultType None" without a result.
  static std::string Result(int slot, const std::optional<GameResult>& result);
};

}  // namespace bc::sim
