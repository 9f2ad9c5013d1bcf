/*
 * Strikes one box along the aim, then supports the team: enemies hit can grant mana to living
 * players, and a partner inside the box can get a lower mana need. PlaySkill raises the effect and
 * sound, while ActiveSkill waits for the point time and does the rest in a single call.
 */
#include "data/tables/sound_enums.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/events.h"
#include "sim/weapons/skill_shapes.h"
#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {

bool W_000002::PlaySkill(fw::Frame& f) const {
  return PlayClipSkill(
      f,
      [&](const WeaponTurn& turn) {
        const FPVector2 from = turn.HeroPosition();
        f.RaiseEvent(EventSpawnActiveSkillEffect{
            .CharacterEntityRef = turn.Hero, .StartPos = from, .TargetPos = from + turn.AimDirection().Normalized(), .MoveDuration = FP::_0});
        f.RaiseEvent(EventPlayEffect{.ClipName = static_cast<std::int32_t>(data::ESoundSfx::ingame_tovik_ocean_ultimate)});
      },
      nullptr);
}

bool W_000002::ActiveSkill(fw::Frame& f, PlayerSkillData& e) const {
  const auto turn = WeaponTurn::Of(f);
  if (!turn) return true;
  if (SkillShapes::WaitForPoint(f, e)) return false;
  auto& g = turn->B.Globals();
  const FPVector2 p0 = turn->HeroPosition();
  const SkillBox box = SkillShapes::FanBox(*turn, e, FP::_0);
  const auto found = SkillShapes::InBox(f, box, MaskType::Enemy);
  EventSystemContainer::UpdateAll_EnemyHit(f, e.MPlayerRef, found);
  for (const EntityRef x : found) {
    SkillShapes::SkillHit(*turn, e, x, e.ValueC);
    if (e.ValueE > FP::_0) {
      // Mana for every living player, once per enemy struck.
      for (int slot = 0; slot < kPlayerSlots; ++slot) {
        if (g.PlayData[slot].IsDead) continue;
        const PlayerRef p = g.Players[slot];
        PlayerStats::AddPlayerWeaponStat(f, p, e.ValueE, EStat::CurMana);
        // The caster receives the mana too, but only mana given to others counts for the quest.
        // With ValueE 3 and one living partner, each enemy struck adds 3.
        if (p != e.MPlayerRef) turn->B.AddQuestData(e.MPlayerRef, e.ValueE, data::EQuestType::Ocean_ManaSupportAmount);
      }
    }
    // Checked after the damage, so an enemy killed by this strike is not pushed. The push is given
    // the hero's position as its origin.
    if (!WeaponTargets::IsDead(f, x)) EnemyModelOps::SetKnockBackInfo(f, x, e.ValueD, p0);
  }
  // The sum is compared before it grows, so the last grant may pass the limit: with ValueF 2 and
  // ValueG 5, ActiveValue goes 0, 2, 4, 6 and then the grants stop.
  if (e.ValueF > FP::_0 && e.ActiveValue < e.ValueG) {
    for (const EntityRef h : SkillShapes::InBox(f, box, MaskType::Character)) {
      const auto* partner = f.TryGet<CharacterModel>(h);
      // The box starts at the hero, so the query can return the caster, who must not count as a
      // partner.
      if (partner == nullptr || partner->MCharacterState == ECharacterState::Death || h == turn->Hero) continue;
      // The partner's skill needs less mana, until the support sum is reached.
      PlayerStats::AddPlayerWeaponStat(f, partner->MPlayerRef, -e.ValueF, EStat::MaxManaRate);
      e.ActiveValue = e.ActiveValue + e.ValueF;
      f.RaiseEvent(EventAbilityToast{.Id = e.ValueH.AsInt()});
      // One partner at most is helped per cast, so ActiveValue grows by a single ValueF.
      break;
    }
  }
  SkillShapes::ClearProjectiles(f, SkillShapes::InBox(f, box, MaskType::BreakableProjectile));
  return SkillShapes::UsualEnd(*turn, e);
}

}  // namespace bc::sim
