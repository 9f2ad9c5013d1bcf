/*
 * Stages the tutorial: it puts the heroes on their start points, creates the lesson enemies on the
 * given player's side and resets a failed attack lesson. Placement goes through TeleportTo and is
 * paired with a summon effect at the same point.
 */
#include "sim/sections/tutorial_setup.h"

#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/sections/section_rules.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

void SpawnEnemyAt(fw::Frame& f, FPVector2 point) {
  const EntityRef enemy = SectionRules::Current().CreateTutorialEnemy(f);
  TutorialSetup::TeleportTo(f, enemy, point);
  f.RaiseEvent(EventSpawnSummonEffect{.SpawnPos = point});
}

}  // namespace

FPVector2 TutorialSetup::StartPointOfSlot(int slot) {
  // Even slots go left and odd ones right, each pair one unit further out. Integer division gives
  // slot 0 -2/2 = -1, slot 1 3/2 = 1, slot 2 -2 and slot 3 2.
  const int x = slot % 2 == 0 ? -(slot + 2) / 2 : (slot + 2) / 2;
  return FPVector2(FP(x), FP::_0);
}

void TutorialSetup::TeleportTo(fw::Frame& f, EntityRef e, FPVector2 point) {
  if (auto* t = f.TryGet<fw::Transform2D>(e)) t->Teleport(f.Number, point);
}

void TutorialSetup::SetCharacterTutorialPos(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  if (g.GameStartState != EGameStartState::Tutorial) return;
  for (int i = 0; i < kPlayerSlots; ++i) {
    const FPVector2 point = StartPointOfSlot(i);
    TeleportTo(f, b.GetCharacterEntity(g.Players[i]), point);
    f.RaiseEvent(EventSpawnSummonEffect{.SpawnPos = point});
  }
}

void TutorialSetup::SpawnAttackTutorialMonster(fw::Frame& f, PlayerRef p) {
  auto& g = BattleFrame::Of(f).Globals();
  if (p == g.Players[0]) {
    SpawnEnemyAt(f, FPVector2(FP(-7), FP(7)));
  } else if (p == g.Players[1]) {
    SpawnEnemyAt(f, FPVector2(FP(7), FP(7)));
  } else {
    SectionRules::Current().CreateTutorialEnemy(f);
  }
}

void TutorialSetup::SpawnSkillTutorialMonster(fw::Frame& f, PlayerRef p) {
  auto& g = BattleFrame::Of(f).Globals();
  if (p == g.Players[0]) {
    for (const auto& point : {FPVector2(FP(-8), FP(1)), FPVector2(FP(-9), FP(0)), FPVector2(FP(-8), FP(-1))}) SpawnEnemyAt(f, point);
  } else if (p == g.Players[1]) {
    for (const auto& point : {FPVector2(FP(7), FP(5)), FPVector2(FP(9), FP(0)), FPVector2(FP(7), FP(-5))}) SpawnEnemyAt(f, point);
  }
}

void TutorialSetup::RestartAttackTutorial(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& rules = SectionRules::Current();
  // Clearing must come before the spawn, or the fresh enemy would be destroyed with the old ones.
  rules.DestroyAllEnemies(f);
  const PlayerRef player = g.Players[0];
  SpawnAttackTutorialMonster(f, player);
  const FPVector2 home = StartPointOfSlot(0);
  TeleportTo(f, g.Characters[0], home);
  f.RaiseEvent(EventSpawnSummonEffect{.SpawnPos = home});
  // The amount is negated to take mana away: a CurPlayerMoveMana of 20 adds -20.
  rules.AddPlayerWeaponStat(f, player, -g.CurPlayerMoveMana, EStat::CurMana);
  const FP maxHealth = b.GetTotalStat(player, ETotalStat::MaxHealth);
  const FP health = g.PlayerWeaponStats[0].CurHealth;
  // Only a real gap is healed: 70 of 100 heals 30, and at full health HealValue is not called.
  if (health < maxHealth) rules.HealValue(f, g.Characters[0], maxHealth - health);
  f.RaiseEvent(EventShowAttackFailTutorial{});
}

}  // namespace bc::sim
