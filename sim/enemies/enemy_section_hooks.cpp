/*
 * Answers questions about enemies and passes turn section events on to the enemy's kind, so
 * callers need only an entity. Each call looks up the model afresh and, for hooks, the kind asset
 * by the model's Id. The Skill walks return true when finished, so a caller can repeat them until
 * then. It also creates single enemies from the tables and clears the field.
 */
#include "sim/enemies/enemy_section_hooks.h"

#include <string>

#include "data/tables/column_enums.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_base.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/state/asset_getter.h"

namespace bc::sim {
namespace {

// Null covers both a missing model and a missing kind, so the forwarders below need a single
// check.
const EnemyBase* KindOf(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m != nullptr ? EnemyBase::Of(f, m->Id) : nullptr;
}

}  // namespace

// A missing model counts as dead here but as no boss and not casting below, so a destroyed entity
// never holds up a caller.
bool EnemySectionHooks::IsDead(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m == nullptr || m->MEnemyState == EEnemyState::Death;
}

bool EnemySectionHooks::IsBoss(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m != nullptr && m->MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss);
}

bool EnemySectionHooks::IsSkillCasting(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m != nullptr && m->IsEnemySkillCasting;
}

std::optional<FP> EnemySectionHooks::HitRadius(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  if (m == nullptr || m->MEnemyState == EEnemyState::Death) return std::nullopt;
  return m->HitColliderRange;
}

// The state is not looked at: a boss in its death animation still counts until its entity is
// removed.
bool EnemySectionHooks::AnyBoss(fw::Frame& f) {
  for (auto [e, m] : f.Filter<EnemyModel>()) {
    (void)e;
    if (m.MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss)) return true;
  }
  return false;
}

void EnemySectionHooks::SetTarget(fw::Frame& f, EntityRef enemy, EntityRef hero) {
  if (auto* m = f.TryGet<EnemyModel>(enemy)) m->Target = hero;
}

void EnemySectionHooks::RetargetAtTurnStart(fw::Frame& f, EntityRef enemy, EntityRef hero) {
  if (auto* m = f.TryGet<EnemyModel>(enemy)) {
    m->Target = hero;
    // TakeDamage overwrites this with the health before each hit. After 100, 70 and 60 it holds
    // 70, still above the current health.
    m->BeforeCurHealth = m->CurHealth;
  }
}

void EnemySectionHooks::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef e) {
  if (const auto* kind = KindOf(f, e)) kind->UpdateEnemyStartTurnSectionInit(f, e);
}

bool EnemySectionHooks::Skill_EnemyStartTurn(fw::Frame& f, EntityRef e) {
  const auto* kind = KindOf(f, e);
  // Without a kind the answer must be true, or a caller waiting for the walk to finish would wait
  // forever.
  return kind == nullptr || kind->Skill_EnemyStartTurn(f, e);
}

void EnemySectionHooks::UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef e) {
  if (const auto* kind = KindOf(f, e)) kind->UpdateEnemyBattleSectionInit(f, e);
}

bool EnemySectionHooks::Skill_EnemyBattle(fw::Frame& f, EntityRef e) {
  const auto* kind = KindOf(f, e);
  return kind == nullptr || kind->Skill_EnemyBattle(f, e);
}

void EnemySectionHooks::Skill_AfterControlSection(fw::Frame& f, EntityRef e) {
  if (const auto* kind = KindOf(f, e)) kind->Skill_AfterControlSection(f, e);
}

void EnemySectionHooks::UpdateTurnEnd(fw::Frame& f, EntityRef e) {
  // A kind's hook may return a value, as the area caster's does; it is dropped here.
  if (const auto* kind = KindOf(f, e)) kind->UpdateTurnEnd(f, e);
}

void EnemySectionHooks::UpdateMoveSectionInit(fw::Frame& f, EntityRef e) {
  if (const auto* kind = KindOf(f, e)) kind->UpdateMoveSectionInit(f, e);
}

void EnemySectionHooks::UpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) {
  if (const auto* kind = KindOf(f, e)) kind->UpdateTimeOutSectionInit(f, e);
}

EntityRef EnemySectionHooks::CreateTableEnemy(fw::Frame& f, std::int32_t enemyId) {
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(enemyId);
  const auto* prototype = AssetGetter::GetEnemyPrototype(f, enemyId);
  // Both lookups come before the entity is created, so a failure leaves nothing half built in the
  // frame.
  if (!row || prototype == nullptr) {
    f.Log(fw::LogLevel::Error, "No enemy row or template for enemy " + std::to_string(enemyId));
    return EntityRef::None();
  }
  const EntityRef e = EnemyFrame::CreateEnemy(f, *prototype);
  // The template may lack these two components, and SetDefaultState requires the model.
  if (!f.Has<fw::Transform2D>(e)) f.Add<fw::Transform2D>(e);
  if (!f.Has<EnemyModel>(e)) f.Add<EnemyModel>(e);
  // Level 0 gives the table's base stats without growth. The entity stays where its template puts
  // it, and no spawn event is raised, unlike in FreeEnemySpawn.
  EnemyModelOps::SetDefaultState(f, e, *row, 0, 0);
  return e;
}

void EnemySectionHooks::DestroyAll(fw::Frame& f) {
  // Walks a list taken beforehand, because destroying entities inside a live Filter would change
  // what is being walked.
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) f.Destroy(e);
}

}  // namespace bc::sim
