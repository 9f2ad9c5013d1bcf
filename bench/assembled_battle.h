#pragma once

// The assembled sample battle for benchmarks: one assembly per program, a
// run with both scripted players joined, and skill entries of the kinds
// whose assets the battle holds.

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/rows/ability_rows.h"
#include "data/tables/table_loader.h"
#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"
#include "sim/assembly/scripted_players.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"

namespace bc::bench {

inline sim::BattleAssembly& TheAssembledBattle() {
  static const auto battle = sim::BattleAssembly::Create(sim::BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content"));
  return *battle;
}

// A new run stepped over its first tick, in which both players join.
inline std::unique_ptr<fw::Frame> JoinedRun(sim::ScriptedPlayers& players) {
  auto frame = sim::ScriptedBattle::NewRun(TheAssembledBattle(), {});
  auto& f = sim::BattleFrame::Of(*frame);
  TheAssembledBattle().Simulation().Step(f, players.Next(f), true);
  return frame;
}

inline std::size_t SkillEntryCount(sim::BattleFrame& f, int slot) {
  const auto* skill = f.TryGet<sim::PlayerSkill>(f.Globals().PlayerSkillArray[slot]);
  return skill == nullptr ? 0 : skill->Entries(f).size();
}

// Appends ability-table entries whose asset the battle holds to the slot's
// list, in table order and round again, until it holds `count`; false when
// the battle holds none of them.
inline bool FillSkillEntries(sim::BattleFrame& f, int slot, std::size_t count) {
  const auto rows = data::TableLoader::GetTableList<data::AbilityTable>();
  if (!rows) return false;
  const sim::PlayerRef player = sim::PlayerRef::FromSlot(slot);
  while (SkillEntryCount(f, slot) < count) {
    bool added = false;
    for (const auto& row : *rows) {
      if (SkillEntryCount(f, slot) >= count) break;
      if (sim::GetPlayerSkillAsset(f, row->StringId, row->PlayerSkillType) == nullptr) continue;
      f.Get<sim::PlayerSkill>(f.Globals().PlayerSkillArray[slot]).AddPlayerSkill_Ability(f, player, row->Id);
      added = true;
    }
    if (!added) return false;
  }
  return true;
}

}  // namespace bc::bench
