/*
 * Resolves the current hero's attack, then holds the turn until everything has played out. Init
 * collects the targets, starts the skill or normal attack, measures a move skill's distance and
 * spends the mana. Update works through the enemies' patterns, the hero's attack, a short delay
 * and the battle skills, and then asks for the next section. Both check TurnSection again after
 * calls that can end the turn, because carrying on would act for a section already left.
 */
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/sections/section_patterns.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

constexpr EGameTurnSection kSection = EGameTurnSection::BattleSection;

void ResetComponent(fw::Frame& f, BattleSectionComponent& c) {
  // The distance and both collection handles are copied out before the component is overwritten;
  // otherwise the distance would be lost and the old collections could not be freed. Handles that
  // are no longer live are skipped.
  const FP keptDistance = c.SkillMoveDistance;
  auto targets = c.TargetEntities;
  auto checked = c.checkedEnemies;
  c = BattleSectionComponent{};
  c.SkillMoveDistance = keptDistance;
  if (f.TryResolveList(targets)) f.FreeList(targets);
  if (!checked.IsNull() && f.Heap().IsLive(checked.Handle)) f.FreeHashSet(checked);
  c.TargetEntities = f.AllocateList<EntityRef>(8);
  c.checkedEnemies = f.AllocateHashSet<EntityRef>(8);
}

}  // namespace

void BattleSection::OnBattleSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& c = b.Section<BattleSectionComponent>();
  auto& rules = SectionRules::Current();
  g.TurnSection = kSection;
  ResetComponent(f, c);

  const PlayerRef player = b.GetCurrentPlayerRef();
  const int slot = player.Slot();
  const EntityRef heroEntity = b.GetCurrentCharacterEntity();
  auto* hero = f.TryGet<CharacterModel>(heroEntity);
  // By now the section is set and the component reset, so Update finds an empty target list rather
  // than the last turn's.
  if (hero == nullptr || slot < 0 || slot >= kPlayerSlots) return;
  const auto& stats = g.PlayerWeaponStats[slot];
  const auto* t = f.TryGet<fw::Transform2D>(heroEntity);
  const FPVector2 position = t ? t->Position : FPVector2::Zero();
  const FPVector2 direction = hero->NextPos - hero->StartPos;

  // The normal attack reaches a fan that grows with the length of the move.
  const FP range = stats.BaseAttackRange + (hero->CurDistance - stats.MinDistance) * b.GetTotalStat(player, ETotalStat::AttackRange);
  // With a base range of 3, a move of 5, a minimum of 2 and an AttackRange stat of 0.5, the fan
  // reaches 3 + (5 - 2) x 0.5 = 4.5.
  const auto targets =
      Tools::GetCirculerSectorEntityList(f, position, direction, range, b.GetTotalStat(player, ETotalStat::AttackAngle), MaskType::Enemy);
  for (const EntityRef e : targets) f.ResolveList(c.TargetEntities).Add(e);

  if (hero->MCharacterState == ECharacterState::SkillAttack) {
    rules.InitSkillState(f, stats.WeaponId);
  } else if (hero->MCharacterState == ECharacterState::Attack) {
    f.RaiseEvent(EventCharacterAttack{.CharacterEntityRef = heroEntity});
    EventSystemContainer::UpdateAll_EnemyHit(f, player, targets);
    EventSystemContainer::UpdateAll_NormalAttack(f, player, targets, rules.CheckProjectile(f, heroEntity), rules.CheckCharacter(f, heroEntity));
  }
  if (g.TurnSection != kSection) return;  // the attack ended the turn

  const auto skill = rules.ActiveSkillOf(stats.WeaponId);
  if (skill && skill->IsMoveSkill) {
    const auto* holder = SkillLookup::GetPlayerSkill(f, player);
    const auto* entry = holder ? holder->GetSkillData(f, skill->StringId) : nullptr;
    const FP reach = entry ? entry->ValueA : FP::_0;
    const auto hit = fw::Physics2D::Raycast(f, position, direction.Normalized(), reach, Tools::GetMask(MaskType::Wall));
    // A wall cuts the move short: with a reach of 6 and a hit point 4 units from StartPos, 4 is
    // stored. Without skill data the reach is zero.
    c.SkillMoveDistance = hit ? FPVector2::Distance(hero->StartPos, hit->Point) : reach;
  }

  if (hero->IsSkillState) {
    // The skill's mana is spent.
    const FP maxMana = b.GetTotalStat(player, ETotalStat::MaxMana);
    rules.AddPlayerWeaponStat(f, player, -maxMana, EStat::CurMana);
    // Raised after the mana change so that the bar is given the new CurMana.
    f.RaiseEvent(EventCharacterManaBar{.CurrentPlayerWeaponCurMana = g.PlayerWeaponStats[slot].CurMana,
                                       .CurrentPlayerWeaponMaxMana = maxMana,
                                       .PlayerIndex = player.Number,
                                       .IsDirect = true});
  }
}

void BattleSection::OnBattleSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<BattleSectionComponent>();
  auto& rules = SectionRules::Current();
  SectionPatterns::EnemiesAfterControl(f);
  if (b.Globals().TurnSection != kSection) return;

  const EntityRef heroEntity = b.GetCurrentCharacterEntity();
  auto* hero = f.TryGet<CharacterModel>(heroEntity);
  const PlayerRef player = b.GetCurrentPlayerRef();
  const int slot = player.Slot();
  const std::int32_t weaponId = slot >= 0 && slot < kPlayerSlots ? b.Globals().PlayerWeaponStats[slot].WeaponId : 0;
  // Stays true when there is no hero or it is in neither attack state, so nothing holds the
  // section up.
  bool done = true;
  if (hero != nullptr && hero->MCharacterState == ECharacterState::SkillAttack) done = rules.PlaySkill(f, weaponId);
  else if (hero != nullptr && hero->MCharacterState == ECharacterState::Attack) done = rules.PlayAttack(f, weaponId);
  if (!done || b.Globals().TurnSection != kSection) return;

  // Set once, on the first tick that finds the attack done; later ticks only wait for the half
  // second to pass.
  if (!c.FinalDelayTimer.IsSet()) c.FinalDelayTimer = fw::FrameTimer::FromSeconds(f, FP::_0_50);
  if (c.FinalDelayTimer.IsRunning(f)) return;
  if (!c.IsRangeShowEnd) {
    c.IsRangeShowEnd = true;
    // Back in Idle, the hero no longer enters PlaySkill or PlayAttack above, so the following
    // ticks go straight on to the battle skills.
    if (hero != nullptr) hero->MCharacterState = ECharacterState::Idle;
  }
  if (SectionPatterns::PlaySkillsInBattle(f, c.CurrentAbilityIndex)) b.NextSection(kSection);
}

}  // namespace bc::sim
