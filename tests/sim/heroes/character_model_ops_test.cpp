/*
 * Calls the hero operations one at a time on a battle fixture and reads the outcome from weapon
 * stats, globals, hero state and events. The damage cases show which check decides first and what
 * a death sets off. The movement cases follow a hero from the wait before launch, through the
 * travel, to the attack state, where each update returns true in the tick it changes the state.
 */
#include "sim/heroes/character_model_ops.h"

#include <gtest/gtest.h>

#include "sim/enemies/enemy_model.h"
#include "sim/state/events.h"
#include "tests/sim/heroes/battle_fixture.h"

namespace bc::sim::test {
namespace {


TEST(CharacterDamageTest, ShieldsEvasionAndConfirmedDamage) {
  struct Case {
    const char* name;
    FP shields;
    bool enemyAttacker;
    bool confirmed;
    FP evadeRate;
    FP expectedHealth;
    FP expectedShields;
    bool drawn;
  };
  // The order of the checks shows in the rows. Confirmed damage skips both defences: 100 - 30 = 70
  // with 2 shields left. Otherwise a shield is spent before evasion is considered, so even an
  // evade rate of 1 draws nothing. The generator moves only for an unshielded hit by an enemy.
  const Case cases[] = {
      {"a shield blocks, nothing drawn", FP(2), true, false, FP::_1, FP(100), FP::_1, false},
      {"confirmed damage ignores shields and evasion", FP(2), true, true, FP::_1, FP(70), FP(2), false},
      {"certain evasion of an enemy", FP::_0, true, false, FP::_1, FP(100), FP::_0, true},
      {"no attacker is never evaded", FP::_0, false, false, FP::_1, FP(70), FP::_0, false},
  };
  for (const auto& c : cases) {
    BattleFixture fx;
    fx.Stats(0).ShieldCount = c.shields;
    fx.Stats(0).EnemyEvadeRate = c.evadeRate;
    // Left at its default, the reference stands for damage without an attacker.
    EntityRef attacker;
    if (c.enemyAttacker) {
      attacker = fx.F().Create();
      fx.F().Add<EnemyModel>(attacker);
    }
    const fw::RngSession before = fx.F().RNG;
    const EntityRef hero = fx.G().Characters[0];
    CharacterModelOps::TakeDamage(fx.F(), fx.Hero(0), FP(30), hero, attacker, c.confirmed);
    EXPECT_EQ(fx.Stats(0).CurHealth, c.expectedHealth) << c.name;
    EXPECT_EQ(fx.Stats(0).ShieldCount, c.expectedShields) << c.name;
    EXPECT_EQ(!(before == fx.F().RNG), c.drawn) << c.name;
  }
}

TEST(CharacterDamageTest, WaitingOrDeadHeroTakesNothing) {
  BattleFixture fx;
  fx.Hero(1).IsWaitingTurn = true;
  // The damage is confirmed, so neither shield nor evasion can explain the untouched health; the
  // waiting flag alone turns it away.
  CharacterModelOps::TakeDamage(fx.F(), fx.Hero(1), FP(30), fx.G().Characters[1], EntityRef::None(), true);
  EXPECT_EQ(fx.Stats(1).CurHealth, FP(100));
  fx.Hero(0).MCharacterState = ECharacterState::Death;
  CharacterModelOps::TakeDamage(fx.F(), fx.Hero(0), FP(30), fx.G().Characters[0], EntityRef::None(), true);
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(100));
  EXPECT_TRUE(fx.Events<EventCharacterTakeDamage>().empty());
}

TEST(CharacterDamageTest, DamageToExactlyZeroKillsAndEndsThatPlayersBattle) {
  BattleFixture fx;
  // Both players are credited with the stage reached, 4, although one hero falls; the lost result
  // goes out once.
  fx.G().StageTurn = 4;
  // The flag does not stop this damage. It is set so that the check below can see the death clear
  // it.
  fx.Hero(0).IsNonHit = true;
  CharacterModelOps::TakeDamage(fx.F(), fx.Hero(0), FP(100), fx.G().Characters[0], EntityRef::None(), false);
  EXPECT_EQ(fx.Hero(0).MCharacterState, ECharacterState::Death);
  EXPECT_FALSE(fx.Hero(0).IsNonHit);
  EXPECT_TRUE(fx.G().PlayData[0].IsDead);
  EXPECT_EQ(fx.G().PlayerQuestStats[0].WaveClearWithAlly, FP(4));
  EXPECT_EQ(fx.G().PlayerQuestStats[1].WaveClearWithAlly, FP(4));
  const auto results = fx.Events<EventGameResult>();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].GameResult.resultType, GameResultType::Lose);
  EXPECT_EQ(fx.Events<EventCharacterDeath>().size(), 1u);
  EXPECT_TRUE(fx.Events<EventCharacterHit>().empty());

  // A second blow to the fallen hero changes nothing.
  CharacterModelOps::TakeDamage(fx.F(), fx.Hero(0), FP(10), fx.G().Characters[0], EntityRef::None(), true);
  EXPECT_EQ(fx.Events<EventGameResult>().size(), 1u);
}

TEST(CharacterDamageTest, HealsAndShields) {
  BattleFixture fx;
  fx.Stats(0).CurHealth = FP(50);
  CharacterModelOps::Heal_Rate(fx.F(), fx.Hero(0), Fp(0.005));  // 0.5 is raised to 1
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(51));
  CharacterModelOps::Heal_Value(fx.F(), fx.Hero(0), FP(80));
  // 51 + 80 is capped at the maximum of 100, but the event and the quest counter take the amounts
  // asked for: 1 + 80 = 81.
  EXPECT_EQ(fx.Stats(0).CurHealth, FP(100));
  const auto heals = fx.Events<EventCharacterHeal>();
  ASSERT_EQ(heals.size(), 2u);
  EXPECT_EQ(heals[0].HealAmount, FP::_1);
  EXPECT_EQ(heals[1].HealAmount, FP(80));  // the full heal is reported
  EXPECT_EQ(fx.G().PlayerQuestStats[0].HealAmount, FP(81));

  CharacterModelOps::AddShield(fx.F(), fx.Hero(0), FP(10));
  // Ten shields are asked for and five are kept, and the event reports the capped count.
  EXPECT_EQ(fx.Stats(0).ShieldCount, FP(5));
  EXPECT_EQ(fx.Events<EventShieldActivate>().back().ShieldCount, 5);
}

TEST(CharacterMoveTest, LaunchStartsOnlyWhenTheWaitIsExceeded) {
  BattleFixture fx;
  auto& hero = fx.Hero(0);
  // Three ticks add up to the wait exactly; the launch waits for the fourth.
  fx.F().DeltaTime = FP::FromRaw(6554);
  // Written in raw units because 0.3 converted on its own need not equal three tenths added up: 3
  // * 6554 is 19662, while 0.3 rounds to 19661.
  hero.MoveAnimTime = FP::FromRaw(3 * 6554);
  hero.MCharacterState = ECharacterState::Wait_MoveStart;
  // The mana gained is distance times mana times rate: 3.5 * 1 * 3 = 10.5.
  hero.CurDistance = Fp(3.5);
  fx.Stats(0).MoveMana = FP::_1;
  fx.Stats(0).MoveManaRate = FP(3);
  int ticks = 0;
  while (!CharacterModelOps::UpdateWaitForMoveStart(fx.F(), fx.Hero(0))) ++ticks;
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(fx.Hero(0).MCharacterState, ECharacterState::Move);
  EXPECT_TRUE(fx.Hero(0).IsNonHit);
  EXPECT_EQ(fx.Stats(0).CurMana, FP(11));  // 10.5 rounded half up
  EXPECT_EQ(fx.G().CurPlayerMoveMana, FP(11));
}

TEST(CharacterMoveTest, FullManaGainsNothing) {
  BattleFixture fx;
  fx.Stats(0).CurMana = FP(100);
  // A value other than 0 shows that a full hero leaves the move's tally alone instead of clearing
  // it.
  fx.G().CurPlayerMoveMana = FP(7);
  fx.Hero(0).CurDistance = FP(5);
  CharacterModelOps::CheckCharacterMoveManaGet(fx.F(), fx.Hero(0));
  EXPECT_EQ(fx.Stats(0).CurMana, FP(100));
  EXPECT_EQ(fx.G().CurPlayerMoveMana, FP(7));
}

TEST(CharacterMoveTest, TravelEndsExactlyAtTheAimedLength) {
  BattleFixture fx;
  auto& ms = fx.F().Section<MoveSectionComponent>();
  ms.TotalMoveLength = Fp(2.3);
  ms.MoveDir = FPVector2(FP::_1, FP::_0);
  // 2.3 at speed 10 takes 0.23 seconds, about 13.8 ticks of 1/60. The last tick would overshoot,
  // so the travel has to be cut to the aimed length.
  ms.MoveTime = ms.TotalMoveLength / fx.Stats(0).MoveSpeed;
  fx.F().DeltaTime = FP::FromFraction(1, 60);
  fx.Hero(0).MCharacterState = ECharacterState::Move;
  int ticks = 0;
  while (!CharacterModelOps::UpdateMoveCharacter(fx.F(), fx.Hero(0))) {
    // Bounds the loop, so a travel that never ends fails the test instead of hanging it.
    ASSERT_LT(++ticks, 1000);
  }
  EXPECT_EQ(ms.CurrentMoveLength, Fp(2.3));
  EXPECT_EQ(fx.F().Get<fw::Transform2D>(fx.G().Characters[0]).Position.X, Fp(2.3));
  EXPECT_EQ(fx.Hero(0).MCharacterState, ECharacterState::Attack);
  EXPECT_GT(fx.G().PlayerQuestStats[0].MoveMeter, FP::_0);

  BattleFixture skill;
  // With no way to go the first call already ends the travel, and IsSkillState picks the skill
  // attack as the next state.
  skill.F().Section<MoveSectionComponent>().TotalMoveLength = FP::_0;
  skill.Hero(0).IsSkillState = true;
  EXPECT_TRUE(CharacterModelOps::UpdateMoveCharacter(skill.F(), skill.Hero(0)));
  EXPECT_EQ(skill.Hero(0).MCharacterState, ECharacterState::SkillAttack);
}

}  // namespace
}  // namespace bc::sim::test
