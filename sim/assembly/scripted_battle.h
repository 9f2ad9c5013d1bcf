#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sim/assembly/battle_setup.h"

namespace bc::sim {

struct ScriptedBattleOptions {
  std::int32_t Seed = 1;
  std::int32_t ModeId = 1;
  // A battle that has not ended after this many ticks is stopped.
  std::int32_t MaxTicks = 60 * 60 * 60;
  // Keep every tick's frame checksum in the outcome.
  bool KeepTickChecksums = false;
};

struct ScriptedBattleOutcome {
  bool Ended = false;  // every player has its result, or both heroes fell
  std::int32_t Ticks = 0;
  std::int32_t Turns = 0;
  std::int32_t Waves = 0;
  std::vector<std::string> Results;  // "<player> <result>" in the order raised
  std::int32_t LevelUps = 0;           // level-ups the heroes were offered a choice for
  std::int32_t AbilityChoices = 0;     // selections every living player confirmed a choice in
  std::int32_t MaxLivingEnemies = 0;   // the most living enemies a turn ended with
  std::uint64_t FinalChecksum = 0;
  std::vector<std::uint64_t> TickChecksums;
};

// Plays one two-player battle locally with the two returning players of
// ScriptedPlayers. Writes one line per turn and each player's result to
// out (ScriptedBattleLines).
struct ScriptedBattle {
  static constexpr std::int32_t kTickRate = 60;
  // A new run of the battle for two players with the options' seed and mode.
  static std::unique_ptr<fw::Frame> NewRun(const BattleAssembly& battle, const ScriptedBattleOptions& options);
  static ScriptedBattleOutcome Run(const BattleAssembly& battle, const ScriptedBattleOptions& options, std::ostream& out);
};

}  // namespace bc::sim
