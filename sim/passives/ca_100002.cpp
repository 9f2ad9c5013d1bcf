/*
 * Gives mana to both players when a normal attack hits the partner's hero. The heroes hit are
 * gathered in the entry's own list, walked once, and the list is emptied for the next attack.
 */
#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {

void CA_100002::UpdateNormalAttack(fw::Frame& f, PlayerSkillData& e, const std::vector<EntityRef>&, const std::vector<EntityRef>&,
                                   const std::vector<EntityRef>& hitCharacterList) const {
  auto& b = BattleFrame::Of(f);
  if (!hitCharacterList.empty()) {
    auto listed = f.ResolveList(e.ActiveEntityList);
    for (const EntityRef hero : hitCharacterList) listed.Add(hero);
    const PlayerRef owner = e.MPlayerRef;
    const PlayerRef partner = b.GetOtherPlayerRef(owner);
    const EntityRef own = b.GetCharacterEntity(owner);
    for (const EntityRef hero : listed.ToVector()) {
      if (hero.IsNone()) continue;
      // Hitting the owner's own hero counts as a failure but doesn't end the walk, whereas a dead
      // hero further down does.
      if (hero == own) {
        EventSystemContainer::UpdateAll_PassiveSkillFail(f, owner);
        continue;
      }
      if (!PassiveSupport::IsAlive(f, hero)) break;
      // ValueB enlarges ValueA proportionally: 0.5 and 0.5 give 0.75, so a maximum of 100 mana
      // yields 75. Each player's gain is a share of their own maximum.
      const FP rate = e.ValueA + e.ValueA * e.ValueB;
      PlayerStats::AddPlayerWeaponStat(f, partner, rate * PlayerStats::GetTotalStat(f, partner, ETotalStat::MaxMana), EStat::CurMana);
      const FP gain = PlayerStats::GetTotalStat(f, owner, ETotalStat::MaxMana) * rate;
      PlayerStats::AddPlayerWeaponStat(f, owner, gain, EStat::CurMana);
      // The quest counts the owner's computed gain, before the mana clamp cuts it.
      b.AddQuestData(owner, gain, data::EQuestType::Ocean_ManaSupportAmount);
      f.RaiseEvent(EventCharacterGetMana{.CharacterEntityRef = b.GetCharacterEntity(partner)});
      f.RaiseEvent(EventCharacterGetMana{.CharacterEntityRef = own});
      PassiveSupport::Toast(f, e);
      EventSystemContainer::UpdateAll_PassiveSkill(f, owner);
    }
  }
  f.ResolveList(e.ActiveEntityList).Clear();
}

}  // namespace bc::sim
