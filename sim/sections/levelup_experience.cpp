/*
 * Turns the players' shared experience into levels: HasLevelUp tests the pool, and LevelUp spends
 * one requirement and loads the next. LevelUp does not test the pool itself, so callers ask
 * HasLevelUp first.
 */
#include "sim/sections/levelup_experience.h"

#include "data/tables/rows/ability_rows.h"
#include "data/tables/table_loader.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"

namespace bc::sim {

void LevelUpExperience::LevelUp(fw::Frame& frame) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  // Subtracting keeps the surplus: 130 against a requirement of 100 leaves 30. It has to happen
  // before MaxExp is replaced below.
  g.CurExp -= g.MaxExp;
  const auto rows = data::TableLoader::GetTableList<data::CharacterExpTable>();
  const std::int64_t position = g.Level.AsLong();
  if (rows && !rows->empty()) {
    const auto last = static_cast<std::int64_t>(rows->size()) - 1;
    // With 3 rows last is 2: level 3 logs and reuses row 2, level 4 reuses it silently.
    if (position > last && position - 1 == last) {
      // Logged on the first level past the table only.
      f.Log(fw::LogLevel::Error, "CharacterExpTable has no row for level " + std::to_string(position + 1) + "; the last row's MaxExp is kept");
    }
    const auto index = static_cast<std::size_t>(position < 0 ? 0 : (position > last ? last : position));
    g.MaxExp = Tools::ConvertToFP(static_cast<float>((*rows)[index]->MaxExp));
  }
  g.Level += FP::_1;
}

bool LevelUpExperience::HasLevelUp(fw::Frame& frame) {
  const auto& g = BattleFrame::Of(frame).Globals();
  return g.MaxExp > FP::_0 && g.CurExp >= g.MaxExp;
}

}  // namespace bc::sim
