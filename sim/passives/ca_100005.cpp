/*
 * Counts the turns in which the owner attacks and, when the count reaches ConditionValue, hands
 * out shields after a short wait. UpdateNormalAttack moves the entry to OnStart, OnStart to
 * OnRunning, and OnRunning to OnEnd once ElapsedTime passes TotalTime. OnEnd calls GiveShields,
 * which also restarts the count kept in Tmp_CondValue.
 */
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

// Shields for the owner (with the heal) and then for the next player, each
// only while that player holds fewer than ValueD.
void GiveShields(fw::Frame& f, PlayerSkillData& e) {
  auto& b = BattleFrame::Of(f);
  // Cleared before the cap checks, so a full count is spent even if neither player gets a shield.
  e.Tmp_CondValue = FP::_0;
  const PlayerRef owner = e.MPlayerRef;
  const auto* ownStats = PassiveSupport::StatsOf(f, owner);
  auto* own = f.TryGet<CharacterModel>(b.GetCharacterEntity(owner));
  // The cap is tested before the grant and the amount is not trimmed here: with ValueD 3 and 2
  // shields held, the full ValueA is still passed on.
  if (ownStats != nullptr && own != nullptr && ownStats->ShieldCount < e.ValueD) {
    CharacterModelOps::AddShield(f, *own, e.ValueA);
    if (e.ValueB > FP::_0) {
      CharacterModelOps::Heal_Rate(f, *own, e.ValueB);
      // The quest gets the nominal heal, whatever health was missing: maximum health 200 and
      // ValueB 0.1 count as 20.
      b.AddQuestData(owner, PlayerStats::GetTotalStat(f, owner, ETotalStat::MaxHealth) * e.ValueB, data::EQuestType::Oni_HealByShield);
    }
  }
  const PlayerRef next = b.GetNextPlayerRef();
  const auto* nextStats = PassiveSupport::StatsOf(f, next);
  const EntityRef nextHero = b.GetCharacterEntity(next);
  // IsAlive also proves that the hero has a CharacterModel, which the Get below relies on.
  if (nextStats != nullptr && nextStats->ShieldCount < e.ValueD && PassiveSupport::IsAlive(f, nextHero)) {
    CharacterModelOps::AddShield(f, f.Get<CharacterModel>(nextHero), e.ValueA);
  }
  EventSystemContainer::UpdateAll_PassiveSkill(f, owner);
}

}  // namespace

void CA_100005::UpdateNormalAttack(fw::Frame&, PlayerSkillData& e, const std::vector<EntityRef>&, const std::vector<EntityRef>&,
                                   const std::vector<EntityRef>&) const {
  // Counts once per turn: the flag is cleared at the owner's turn end.
  if (e.ActiveValue == FP::_1) return;
  e.ActiveValue = FP::_1;
  e.Tmp_CondValue += FP::_1;
  if (e.Tmp_CondValue == e.ConditionValue) e.MState = ESkillDataState::OnStart;
}

void CA_100005::UpdatePlayerTurnEnd(fw::Frame&, PlayerSkillData& e) const { e.ActiveValue = FP::_0; }

void CA_100005::OnStart(fw::Frame& f, PlayerSkillData& e) const {
  PassiveSupport::Toast(f, e);
  e.MState = ESkillDataState::OnRunning;
}

void CA_100005::OnRunning(fw::Frame& f, PlayerSkillData& e) const {
  e.ElapsedTime += f.DeltaTime;
  if (e.ElapsedTime > e.TotalTime) e.MState = ESkillDataState::OnEnd;
}

void CA_100005::OnEnd(fw::Frame& f, PlayerSkillData& e) const {
  GiveShields(f, e);
  e.MState = ESkillDataState::OnIdle;
}

}  // namespace bc::sim
