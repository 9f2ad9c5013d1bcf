/*
 * Reads the table rows and frame components that the enemy kinds work from. Numbers come out of
 * the tables by enemy id and are converted to fixed point or whole numbers, and a missing row
 * gives zeros instead of an error. The frame helpers answer missing components and dead list
 * handles with null, false or an empty result, so callers test the answer.
 */
#include "sim/enemies/kinds/kind_values.h"

#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/tools.h"

namespace bc::sim::kinds {

EnemyValues EnemyValues::Of(std::int32_t enemyId) {
  EnemyValues v;
  const auto row = data::TableLoader::GetTable<data::EnemyValueTable>(enemyId);
  if (row == nullptr) return v;
  // The order must match the Column enum, whose values index this array.
  v.raw_ = {row->ValueA, row->ValueB, row->ValueC, row->ValueD, row->ValueE, row->ValueF,
            row->ValueG, row->ValueH, row->ValueI, row->ValueJ, row->ValueK, row->ValueL};
  return v;
}

FP EnemyValues::Fp(Column c) const { return Tools::ConvertToFP(raw_[c]); }

std::int32_t EnemyValues::Int(Column c) const {
  // 2.9 gives 2 and -2.9 gives -2. Both bounds are strict, so exactly -2147483648 also reads 0.
  const float v = raw_[c];
  // The comparison is false for NaN too.
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
  return static_cast<std::int32_t>(v);
}

EnemyTimes EnemyTimes::Of(std::int32_t enemyId) {
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(enemyId);
  if (row == nullptr) return {};
  return {Tools::ConvertToFP(row->TimeValueA), Tools::ConvertToFP(row->TimeValueB), Tools::ConvertToFP(row->TimeValueC)};
}

FP KindFrame::TotalAttack(fw::Frame& f, const EnemyModel& m) { return EnemyModelOps::GetTotalEnemyStat(f, m, ETotalStat::Attack); }

FP KindFrame::TotalSpeed(fw::Frame& f, const EnemyModel& m) { return EnemyModelOps::GetTotalEnemyStat(f, m, ETotalStat::MoveSpeed); }

const FPVector2* KindFrame::PositionOf(fw::Frame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  // Points into the transform itself, so the value follows later moves of the entity; copy it to
  // keep a fixed point.
  return t == nullptr ? nullptr : &t->Position;
}

List<EntityRef>& KindFrame::Ensure(fw::Frame& f, List<EntityRef>& list) {
  // The list comes in by reference so that the new handle is stored with its owner.
  if (!f.TryResolveList(list)) list = f.AllocateList<EntityRef>();
  return list;
}

std::vector<EntityRef> KindFrame::Entries(fw::Frame& f, List<EntityRef> list) {
  if (!f.TryResolveList(list)) return {};
  return f.ResolveList(list).ToVector();
}

bool KindFrame::IsLivingEnemy(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  // Judged by the state alone; health is not looked at.
  return m != nullptr && m->MEnemyState != EEnemyState::Death;
}

}  // namespace bc::sim::kinds
