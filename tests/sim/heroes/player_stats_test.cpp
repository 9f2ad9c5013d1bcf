/*
 * Covers how a player's stat totals are computed and how weapon stats and turn buffs are changed.
 * Totals are calculated from the stored base, rate and buff values on each request; additions
 * write those values under a rule per field, some with an event or a change to the collider. Keys
 * without a rule change nothing and write a log line.
 */
#include "sim/heroes/player_stats.h"

#include <gtest/gtest.h>

#include "sim/state/events.h"
#include "tests/sim/heroes/battle_fixture.h"

namespace bc::sim::test {
namespace {

const PlayerRef kP1 = PlayerRef::FromSlot(0);

TEST(PlayerStatsTest, TotalStatsCombineBaseRatesAndBuffs) {
  struct Case {
    const char* name;
    FP attackRate, buffAttackRate, buffAttack, skillRate;
    ETotalStat stat;
    FP expected;
  };
  // Base attack is 10. A rate buff is added to the rate, not multiplied with it: 10 * (1.5 + 0.5)
  // = 20. The skill total builds on that buffed attack: 20 * 2 = 40.
  const Case cases[] = {
      {"rate", Fp(1.5), FP::_0, FP::_0, FP::_1, ETotalStat::Attack, FP(15)},
      {"rate buff", Fp(1.5), Fp(0.5), FP::_0, FP::_1, ETotalStat::Attack, FP(20)},
      {"flat buff enters no total", Fp(1.5), FP::_0, FP(99), FP::_1, ETotalStat::Attack, FP(15)},
      {"skill attack", Fp(1.5), Fp(0.5), FP::_0, FP(2), ETotalStat::SkillAttack, FP(40)},
      {"no rule", FP::_1, FP::_0, FP::_0, FP::_1, ETotalStat::MoveSpeed, FP::_0},
  };
  for (const auto& c : cases) {
    BattleFixture fx;
    fx.Stats(0).AttackRate = c.attackRate;
    fx.Stats(0).SkillAttackRate = c.skillRate;
    fx.G().PlayerBuffStats[0].Buff_AttackRate = c.buffAttackRate;
    fx.G().PlayerBuffStats[0].Buff_Attack = c.buffAttack;
    EXPECT_EQ(PlayerStats::GetTotalStat(fx.F(), kP1, c.stat), c.expected) << c.name;
  }
  BattleFixture fx;
  PlayerStats::GetTotalStat(fx.F(), kP1, ETotalStat::MoveSpeed);
  EXPECT_EQ(fx.Logs(), std::vector<std::string>{"MoveSpeedNo Key"});
}

TEST(PlayerStatsTest, AddPlayerWeaponStatAppliesTheFieldRules) {
  {
    BattleFixture fx;
    fx.Stats(0).AttackAngle = FP(300);
    // 300 + 100 is cut to a full circle of 360.
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP(100), EStat::AttackAngle);
    EXPECT_EQ(fx.Stats(0).AttackAngle, FP(360));
  }
  {
    BattleFixture fx;
    fx.Stats(0).CurMana = FP(20);
    // 20 - 500 stops at 0, and this loss raises no mana bar event, unlike the gain in the next
    // block.
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP(-500), EStat::CurMana);
    EXPECT_EQ(fx.Stats(0).CurMana, FP::_0);
    EXPECT_TRUE(fx.Events<EventCharacterManaBar>().empty());
  }
  {
    BattleFixture fx;
    fx.Stats(0).CurMana = FP(90);
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP(25), EStat::CurMana);
    EXPECT_EQ(fx.Stats(0).CurMana, FP(100));
    const auto bars = fx.Events<EventCharacterManaBar>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].CurrentPlayerWeaponCurMana, FP(115));  // the sum before the clamp
    EXPECT_EQ(bars[0].CurrentPlayerWeaponMaxMana, FP(100));
  }
  {
    BattleFixture fx;
    fx.Stats(0).CurHealth = FP(50);
    // Raising the maximum lifts the current health by the same 20, from 50 to 70, and does not
    // refill it.
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP(20), EStat::MaxHealth);
    EXPECT_EQ(fx.Stats(0).MaxHealth, FP(120));
    EXPECT_EQ(fx.Stats(0).CurHealth, FP(70));
  }
  {
    BattleFixture fx;
    // These two fields are refused here. Health and shields are raised through the heal and shield
    // operations of CharacterModelOps, which apply the caps.
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP(5), EStat::CurHealth);
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP(5), EStat::ShieldCount);
    EXPECT_EQ(fx.Stats(0).CurHealth, FP(100));
    EXPECT_EQ(fx.Stats(0).ShieldCount, FP::_0);
    EXPECT_EQ(fx.Logs(), (std::vector<std::string>{"CurHealthNo Key", "ShieldCountNo Key"}));
  }
  {
    BattleFixture fx;
    // The collider follows the scale: base radius 0.5 times the new rate 1 + 1 gives 1.
    fx.Stats(0).OriginColliderRadius = FP::_0_50;
    PlayerStats::AddPlayerWeaponStat(fx.F(), kP1, FP::_1, EStat::CharacterScaleRate);
    EXPECT_EQ(fx.F().Get<fw::PhysicsCollider2D>(fx.G().Characters[0]).Radius, FP::_1);
    ASSERT_EQ(fx.Events<EventCharacterScale>().size(), 1u);
  }
}

TEST(PlayerStatsTest, BuffsByKeyAndTheirReset) {
  BattleFixture fx;
  PlayerStats::AddPlayerBuffStat(fx.F(), kP1, FP(3), "Attack");
  PlayerStats::AddPlayerBuffStat(fx.F(), kP1, Fp(0.5), "AttackRate");
  PlayerStats::AddPlayerBuffStat(fx.F(), kP1, Fp(0.25), "CriticalRate");
  PlayerStats::AddPlayerBuffStat(fx.F(), kP1, FP::_1, "CriticalDamage");
  PlayerStats::AddPlayerBuffStat(fx.F(), kP1, FP::_1, "SkillAttackRate");
  // Written directly, because the key above is refused. The value must survive the reset, which
  // clears the four buffs that can be added by key.
  fx.G().PlayerBuffStats[0].Buff_SkillAttackRate = Fp(0.5);
  EXPECT_EQ(fx.Logs(), std::vector<std::string>{"SkillAttackRateNo Key"});
  const auto& b = fx.G().PlayerBuffStats[0];
  EXPECT_EQ(b.Buff_Attack, FP(3));
  EXPECT_EQ(b.Buff_CriticalDamage, FP::_1);
  PlayerStats::DefaultBuffStat(fx.F(), kP1);
  EXPECT_EQ(b.Buff_Attack, FP::_0);
  EXPECT_EQ(b.Buff_AttackRate, FP::_0);
  EXPECT_EQ(b.Buff_CriticalRate, FP::_0);
  EXPECT_EQ(b.Buff_CriticalDamage, FP::_0);
  EXPECT_EQ(b.Buff_SkillAttackRate, Fp(0.5));  // not a turn buff
}

}  // namespace
}  // namespace bc::sim::test
