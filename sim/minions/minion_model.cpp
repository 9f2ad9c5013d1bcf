/*
 * Connects a minion's component to the shared asset of its kind and to its table row, and runs the
 * timer of its death.
 */
#include "sim/minions/minion_model.h"

#include "data/tables/table_loader.h"
#include "sim/minions/minion_base.h"

namespace bc::sim {
namespace {

template <typename Op>
bool ForwardToKind(fw::Frame& f, const MinionModel& m, Op op) {
  // The kind is looked up by Id on each call, so the component holds no pointer. The operation
  // gets MEntityRef, which must therefore already name this minion's entity.
  const auto* kind = GetMinionAsset(f, m.Id);
  return kind == nullptr || (kind->*op)(f, m.MEntityRef);
}

}  // namespace

bool MinionModel::Create(fw::Frame& f) const { return ForwardToKind(f, *this, &MinionBase::OnCreate); }
bool MinionModel::Removed(fw::Frame& f) const { return ForwardToKind(f, *this, &MinionBase::OnRemoved); }
bool MinionModel::Die(fw::Frame& f) const { return ForwardToKind(f, *this, &MinionBase::OnDied); }
bool MinionModel::InitMoveSection(fw::Frame& f) const { return ForwardToKind(f, *this, &MinionBase::OnInit_MoveSection); }
bool MinionModel::UpdateMoveSection(fw::Frame& f) const { return ForwardToKind(f, *this, &MinionBase::OnUpdate_MoveSection); }
bool MinionModel::InitBattleSection(fw::Frame& f) const { return ForwardToKind(f, *this, &MinionBase::OnInit_BattleSection); }
bool MinionModel::UpdateBattleSection(fw::Frame& f) const {
  return ForwardToKind(f, *this, &MinionBase::OnUpdate_BattleSection);
}

std::shared_ptr<const data::MinionTable> MinionModel::GetTable() const {
  // Checked first, so that no row is looked up before the tables are loaded.
  if (!data::TableLoader::GameDataCenter()) return nullptr;
  return data::TableLoader::GetTable<data::MinionTable>(Id);
}

// The comparison is strict: with DestroyAnimTime 1 and ticks of 0.25, the fourth tick reaches
// exactly 1 and answers false, and the fifth answers true and resets the timer.
bool MinionModel::CheckDeathTime(fw::Frame& f) {
  const FP t = ElapsedTime + f.DeltaTime;
  ElapsedTime = t <= DestroyAnimTime ? t : FP::_0;
  return t > DestroyAnimTime;
}

void AddMinionState(fw::Schema& schema) { schema.AddComponent<MinionModel>("MinionModel", fw::ComponentHooks<MinionModel>{}); }

}  // namespace bc::sim
