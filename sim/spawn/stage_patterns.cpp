/*
 * Fills the frame's PatternIdList with the pattern ids for the next spawn. Both setters filter
 * table rows by the globals, find the row asked for, choose ids from it and replace the list. They
 * differ when nothing is chosen: a wave within the row count can end with an empty list, while a
 * boss turn keeps the earlier ids.
 */
#include "sim/spawn/stage_patterns.h"

#include "data/tables/table_loader.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

std::vector<std::int32_t> ChoosePatterns(fw::Frame& f, const data::IntList& types, std::int32_t count) {
  if (types.empty()) return {};
  if (types.size() < static_cast<std::size_t>(std::max(count, 0))) return {types.begin(), types.end()};
  // With types 5, 7, 9 and a count of 2, only 5 and 7 are shuffled and 9 is never picked. A count
  // of 0 or less gives an empty list.
  std::vector<std::int32_t> first(types.begin(), types.begin() + std::max(count, 0));
  return Tools::GetRandomList(first, f);
}

void ReplacePatternIds(fw::Frame& f, const std::vector<std::int32_t>& ids) {
  auto& g = BattleFrame::Of(f).Globals();
  if (!f.TryResolveList(g.PatternIdList)) return;
  auto list = f.ResolveList(g.PatternIdList);
  list.Clear();
  for (const std::int32_t id : ids) list.Add(id);
}

}  // namespace

std::vector<std::shared_ptr<const data::StageTable>> StagePatterns::ModeRows(const fw::Frame& f) {
  std::vector<std::shared_ptr<const data::StageTable>> out;
  const auto rows = data::TableLoader::GetTableList<data::StageTable>();
  if (!rows) return out;
  const std::int32_t mode = BattleFrame::Of(f).Globals().ModeId;
  for (const auto& row : *rows) {
    if (row->GroupIdx == mode) out.push_back(row);
  }
  return out;
}

std::vector<std::shared_ptr<const data::BossWaveTable>> StagePatterns::BossRowsOfWave(const fw::Frame& f) {
  std::vector<std::shared_ptr<const data::BossWaveTable>> out;
  const auto rows = data::TableLoader::GetTableList<data::BossWaveTable>();
  if (!rows) return out;
  const auto& g = BattleFrame::Of(f).Globals();
  for (const auto& row : *rows) {
    if (row->GroupIdx == g.ModeId && row->WaveIndex == g.StageTurn) out.push_back(row);
  }
  return out;
}

std::vector<std::int32_t> StagePatterns::GetPatternIdList(fw::Frame& f, const data::StageTable* row) {
  return row == nullptr ? std::vector<std::int32_t>{} : ChoosePatterns(f, row->PatternTypes, row->PatternCount);
}

std::vector<std::int32_t> StagePatterns::GetBossPatternIdList(fw::Frame& f, const data::BossWaveTable* row) {
  return row == nullptr ? std::vector<std::int32_t>{} : ChoosePatterns(f, row->PatternTypes, row->PatternCount);
}

void StagePatterns::SetStagePattern(fw::Frame& f, int wave) {
  const auto rows = ModeRows(f);
  // With 5 rows, wave 6 returns here and the old ids stay.
  if (wave > static_cast<int>(rows.size())) return;
  const data::StageTable* row = nullptr;
  for (const auto& r : rows) {
    if (r->WaveIndex == wave) {
      row = r.get();
      break;
    }
  }
  // Cleared before the row is judged, so a missing row or a PatternCount of 0 leaves the list
  // empty.
  ReplacePatternIds(f, {});
  if (row == nullptr || row->PatternCount > 0) ReplacePatternIds(f, GetPatternIdList(f, row));
}

void StagePatterns::SetBossStagePattern(fw::Frame& f, int turn) {
  const auto rows = BossRowsOfWave(f);
  if (rows.empty()) return;
  // The final row in table order sets the limit, not the largest index. With a limit of 3, turn 2
  // is looked up, turn 3 changes nothing and turn 4 only sets BossStageTurn back to 0.
  const std::int32_t last = rows.back()->SpawnIndex;
  if (turn > last) BattleFrame::Of(f).Globals().BossStageTurn = 0;
  if (turn >= last) return;  // the last row itself is never chosen
  for (const auto& row : rows) {
    if (row->SpawnIndex != turn) continue;
    if (row->PatternCount > 0) ReplacePatternIds(f, GetBossPatternIdList(f, row.get()));
    return;
  }
}

}  // namespace bc::sim
