#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/upgrades/hook_upgrades.h"
#include "sim/upgrades/upgrade_support.h"
#include "sim/weapons/skill_shapes.h"

namespace bc::sim {

void CA_300002::UpdateCriticalAttack(fw::Frame&, PlayerSkillData& d, EntityRef) const {
  d.Tmp_CondValue = d.Tmp_CondValue + FP::_1;
  d.MState = ESkillDataState::OnStart;
}

void CA_300002::OnStart(fw::Frame& f, PlayerSkillData& d) const {
  UpgradeSupport::Toast(f, d);
  const EntityRef hero = BattleFrame::Of(f).GetCurrentCharacterEntity();
  if (auto* model = f.Exists(hero) ? f.TryGet<CharacterModel>(hero) : nullptr) {
    CharacterModelOps::Heal_Value(f, *model, d.ValueA * d.Tmp_CondValue);
  }
  d.Tmp_CondValue = FP::_0;
  d.MState = ESkillDataState::OnIdle;
}

void CA_300007::UpdateCriticalAttack(fw::Frame& frame, PlayerSkillData& d, EntityRef enemyRef) const {
  auto& f = BattleFrame::Of(frame);
  if (!f.Exists(enemyRef)) return;
  const auto* at = f.TryGet<fw::Transform2D>(enemyRef);
  if (at == nullptr) return;
  const FPVector2 centre = at->Position;
  const auto found = SkillShapes::InCircle(f, centre, d.ValueB, MaskType::Enemy);
  f.RaiseEvent(EventSpawnCriticalWaveEffect{.SpawnPos = centre, .Radius = d.ValueB});
  // Every enemy in the wave, the critically hit one included, takes a plain
  // hit: no critical roll, so the wave cannot set off another wave.
  const DamageInfo damage{.IsCritical = false, .DamageValue = PlayerStats::GetTotalStat(f, f.GetCurrentPlayerRef(), ETotalStat::Attack) * d.ValueA};
  const EntityRef attacker = f.GetCurrentCharacterEntity();
  for (const EntityRef x : found) EnemyModelOps::TakeDamage(f, x, damage, d.MPlayerRef, attacker);
}

void CA_300010::UpdatePassiveSkillFail(fw::Frame& f, PlayerSkillData& d) const {
  UpgradeSupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::CurMana);
  BattleFrame::Of(f).AddQuestData(d.MPlayerRef, d.ValueA, data::EQuestType::Ocean_PassiveFailManaAmount);
}

void CA_300012::UpdateActiveSkill(fw::Frame& f, PlayerSkillData& d) const {
  UpgradeSupport::Toast(f, d);
  UpgradeSupport::AddStat(f, d, d.ValueA, EStat::CurMana);
}

void CA_300037::UpdateBlockAttack(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  auto* hero = UpgradeSupport::Hero(f, d.MPlayerRef);
  if (hero == nullptr) return;
  UpgradeSupport::Toast(f, d);
  CharacterModelOps::Heal_Rate(f, *hero, d.ValueA);
  f.AddQuestData(d.MPlayerRef, d.ValueA * PlayerStats::GetTotalStat(f, d.MPlayerRef, ETotalStat::MaxHealth), data::EQuestType::Oni_HealByShield);
}

}  // namespace bc::sim
