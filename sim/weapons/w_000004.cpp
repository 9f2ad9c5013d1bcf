/*
 * Dashes the hero along the section's move direction and strikes around him on the way. Each
 * PlaySkill call moves one step and then triggers the skill action, until CurrentMoveLength
 * reaches the skill distance; after that an end delay runs and the battle state is closed.
 * ActiveSkill remembers the enemies struck in a hash set kept on the character.
 */
#include "sim/sections/section_components.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"
#include "sim/statuses/status_ops.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {

bool W_000004::PlaySkill(fw::Frame& f) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  auto& b = turn->B;
  ClipWindow::Start(f, c.BeforeSkillDelayTimer, WeaponDelays::Seconds04());
  if (ClipWindow::Running(f, c.BeforeSkillDelayTimer)) return false;

  auto* move = f.TryGet<MoveSectionComponent>(b.Globals().SectionEntity);
  auto* e = turn->ActiveSkillEntry();
  // Without its skill entry the dash has no speed and is over at once.
  if (move != nullptr && e != nullptr && move->CurrentMoveLength < c.SkillMoveDistance) {
    // A MoveTime of 0 would divide by zero, so the curve is then read at its start.
    const FP t = move->MoveTime == FP::_0 ? FP::_0 : turn->Cm.ElapsedTime / move->MoveTime;
    // A dip of the curve below zero is cut off, so it cannot flip the sign of CurCurveT.
    const FP curve = fw::FPMath::Max(moveFPCurve.Evaluate(t), FP::_0);
    b.Globals().CurCurveT = Tools::ConvertToFP(moveCurveSpeed) * curve;
    FP step = e->ValueF * b.MoveDeltaTime();
    // The last step is cut to land exactly on the distance: at 4.5 of 5 a step of 2 becomes 0.5.
    // The next call then falls through to the end phase.
    if (move->CurrentMoveLength + step > c.SkillMoveDistance) step = c.SkillMoveDistance - move->CurrentMoveLength;
    if (auto* transform = f.TryGet<fw::Transform2D>(turn->Hero)) transform->Position = transform->Position + move->MoveDir * step;
    // Advances even when the hero has no transform, so the dash still comes to its end.
    move->CurrentMoveLength = move->CurrentMoveLength + step;
    turn->Cm.ElapsedTime = turn->Cm.ElapsedTime + f.DeltaTime;
    // Runs after the move so that the strike uses the new position. Its result is ignored because
    // the distance decides when the dash is over.
    PlaySkillAction(f);
    return false;
  }

  // Calls made during the end delay pass through here again; the steps below the timer check wait
  // until it has run out.
  f.RaiseEvent(EventEnemyAttackAnim{.IsPlay = false});
  turn->Cm.ElapsedTime = FP::_0;
  turn->Cm.Tmp_MoveTime = FP::_0;
  ClipWindow::Start(f, c.EndSkillDelayTimer, WeaponDelays::Seconds02());
  if (ClipWindow::Running(f, c.EndSkillDelayTimer)) return false;
  c.IsSkillAttackEnd = true;
  EventSystemContainer::UpdateAll_ActiveSkill(f, turn->Player);
  f.RaiseEvent(EventCharacterSkillEnd{.CharacterEntityRef = turn->Hero});
  return SetBattleEndState(f);
}

bool W_000004::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  auto& c = turn->C;
  // A handle can be set and yet point to a set that is no longer live, so both cases allocate a
  // new one before the first Add. This method only adds entries, so a new dash has to begin with a
  // fresh set.
  if (c.checkedEnemies.IsNull() || !f.Heap().IsLive(c.checkedEnemies.Handle)) c.checkedEnemies = f.AllocateHashSet<EntityRef>(8);
  const FPVector2 p0 = turn->HeroPosition();
  const FP radius = SkillShapes::Half(e.ValueB * SkillShapes::Scale(f, e));
  // Each enemy is struck once per dash.
  std::vector<EntityRef> fresh;
  for (const EntityRef x : SkillShapes::InCircle(f, p0, radius, MaskType::Enemy)) {
    // Add reports whether x was new, which filters out enemies met on earlier steps.
    if (f.ResolveHashSet(c.checkedEnemies).Add(x)) fresh.push_back(x);
  }
  EventSystemContainer::UpdateAll_EnemyHit(f, e.MPlayerRef, fresh);
  for (const EntityRef x : fresh) {
    SkillShapes::SkillHit(*turn, e, x, e.ValueC);
    StatusOps::AddEnemyStatus(f, x, e.ValueD, e.ValueE, FP::_0);
  }
  SkillShapes::ClearProjectiles(f, SkillShapes::InCircle(f, p0, radius, MaskType::BreakableProjectile));
  return SkillShapes::UsualEnd(*turn, e);
}

}  // namespace bc::sim
