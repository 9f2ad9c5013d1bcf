/*
 * Strikes a fan of boxes around the aim, all within one call once the entry's point time has
 * passed. ActiveSkill returns false while it waits and true when the cast is over; the sound comes
 * from PlaySkill.
 */
#include "data/tables/sound_enums.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {

bool W_000001::PlaySkill(fw::Frame& f) const {
  return PlayClipSkill(f, nullptr, [&](const WeaponTurn&) {
    f.RaiseEvent(EventPlayEffect{.ClipName = static_cast<std::int32_t>(data::ESoundSfx::ingame_tovik_plum_ultimate_02)});
  });
}

bool W_000001::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  if (SkillShapes::WaitForPoint(f, e)) return false;
  // Strikes at 0, -E, +E, -2E, +2E, ... degrees from the aim.
  for (std::int32_t k = 0; FP(k) < e.ValueD; ++k) {
    // Integer division pairs the strikes: k 1 and 2 give m 1, k 3 and 4 give m 2. With ValueD 3
    // and ValueE 15 the offsets are 0, -15 and +15.
    const std::int32_t m = (k + 1) / 2;
    const FP offset = k == 0 ? FP::_0 : (k % 2 == 1 ? -(FP(m) * e.ValueE) : FP(m) * e.ValueE);
    const SkillBox box = SkillShapes::FanBox(*turn, e, offset);
    const FPVector2 from = turn->HeroPosition();
    f.RaiseEvent(EventSpawnActiveSkillEffect{.CharacterEntityRef = turn->Hero, .StartPos = from, .TargetPos = from + box.Direction, .MoveDuration = FP::_0});
    const auto found = SkillShapes::InBox(f, box, MaskType::Enemy);
    EventSystemContainer::UpdateAll_EnemyHit(f, e.MPlayerRef, found);
    // The query is made anew for each box, so an enemy standing where boxes overlap is hit once by
    // each of them.
    for (const EntityRef x : found) SkillShapes::SkillHit(*turn, e, x, e.ValueC);
    SkillShapes::ClearProjectiles(f, SkillShapes::InBox(f, box, MaskType::BreakableProjectile));
  }
  return SkillShapes::UsualEnd(*turn, e);
}

}  // namespace bc::sim
