/*
 * Plays normal attacks through PlayAttack, one call per tick, and compares the events of each tick
 * with tick numbers worked out from the fixture's clip length and the weapon delays. A typical
 * test adds enemies in a column, lets slot 0 play a weapon, fills the target list and only then
 * runs the attack. The fixture starts at frame 100, which is why 100 is the base of the expected
 * ticks. Tests that loop over cases build a local fixture for each case, so that hero state and
 * counters do not carry over.
 */
#include <gtest/gtest.h>

#include <map>

#include "sim/state/tools.h"
#include "sim/weapons/weapon_turn.h"
#include "tests/sim/weapons/weapon_fixture.h"

namespace bc::sim::family_test {
namespace {

using Ticks = std::vector<WeaponFixture::Tick>;

// The tick of each hit event, with the entities hit in it.
std::map<int, std::vector<EntityRef>> HitsByTick(const Ticks& ticks) {
  // A tick without hits gets no entry, so comparing the whole map also shows that no other tick
  // raised a hit.
  std::map<int, std::vector<EntityRef>> out;
  for (const auto& t : ticks) {
    for (const auto& h : t.Hits) out[t.Number].push_back(h.DamagedEntityRef);
  }
  return out;
}

std::vector<std::int32_t> AllHaptics(const Ticks& ticks) {
  std::vector<std::int32_t> out;
  for (const auto& t : ticks) out.insert(out.end(), t.Haptics.begin(), t.Haptics.end());
  return out;
}

class WeaponAttacksTest : public ::testing::Test {
 protected:
  // Enemy i stands at (0, i + 1), so Column(3) gives y = 1, 2 and 3, all on the line towards the
  // usual aim point (0, 10).
  std::vector<EntityRef> Column(int n) {
    std::vector<EntityRef> out;
    for (int i = 0; i < n; ++i) out.push_back(fx.AddEnemy(FPVector2(FP::_0, FP(i + 1)), Fp(0.25)));
    return out;
  }
  Ticks Attack(int k) {
    return fx.Run([&] { return fx.Weapon(k).PlayAttack(fx.F()); });
  }
  // This is a number of frames, not a tick number; callers add it to the start frame.
  int Clip() { return fx.FramesOf(Tools::ConvertToFP(WeaponFixture::kAttackLength)); }
  int Gap01() { return fx.FramesOf(WeaponDelays::Seconds01()); }
  int Gap02() { return fx.FramesOf(WeaponDelays::Seconds02()); }

  WeaponFixture fx;
};

TEST_F(WeaponAttacksTest, PlumStrikesThreeTargetsSinglyThenTheRestTogether) {
  const auto e = Column(5);
  fx.Play(1, FPVector2(FP::_0, FP(10)));
  fx.SetTargets(e);
  const int h0 = 100 + Clip();
  const int n01 = Gap01();
  // A single strike is followed by a timer of n01 frames plus one tick. With n01 = 6, the singles
  // would fall on h0, h0 + 7 and h0 + 14, and the joint strike on h0 + 21 + Gap02().
  const int big = h0 + 2 * (n01 + 1) + n01 + 1 + Gap02();
  const Ticks ticks = Attack(1);

  const std::map<int, std::vector<EntityRef>> expected = {
      {h0, {e[0]}}, {h0 + n01 + 1, {e[1]}}, {h0 + 2 * (n01 + 1), {e[2]}}, {big, {e[3], e[4]}}};
  EXPECT_EQ(HitsByTick(ticks), expected);
  EXPECT_EQ(ticks.back().Number, big + n01);
  // Five enemies are damaged but the count ends at 2, so it does not rise with every damaged
  // enemy.
  EXPECT_EQ(fx.Battle().HitCount, 2);
  std::vector<std::int32_t> counts;
  for (const auto& t : ticks) {
    for (const auto& c : t.HitCounts) counts.push_back(c.HitCount);
    for (const auto& d : t.Damage) EXPECT_EQ(d.Damage, FP(10));
  }
  EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(AllHaptics(ticks), (std::vector<std::int32_t>{2, 2, 2, 3, 3}));
  EXPECT_EQ(fx.Hero(0).MCharacterState, ECharacterState::Idle);
  // Five hits of 10 add up to 50.
  EXPECT_EQ(fx.G().PlayerQuestStats[0].NormalAttackDamageAmount, FP(50));
}

TEST_F(WeaponAttacksTest, PlumSpendsOneTickOnADeadTarget) {
  const auto e = Column(3);
  fx.F().Get<EnemyModel>(e[1]).MEnemyState = EEnemyState::Death;
  fx.Play(1, FPVector2(FP::_0, FP(10)));
  fx.SetTargets(e);
  const int h0 = 100 + Clip();
  // The dead target takes its turn at h0 + Gap01() + 1 and costs that tick only, not another full
  // gap. With a gap of 6, e[2] is struck at h0 + 8 instead of h0 + 14.
  const std::map<int, std::vector<EntityRef>> expected = {{h0, {e[0]}}, {h0 + Gap01() + 2, {e[2]}}};
  EXPECT_EQ(HitsByTick(Attack(1)), expected);
}

TEST_F(WeaponAttacksTest, NoTargetsEndsAtOnceOrAfterTheEndDelay) {
  struct Case {
    int weapon;
    int ticks;
  };
  // Weapons 1, 4, 6 and 7 are done on their first call; 2 and 5 still wait out the end delay after
  // it.
  for (const Case c : {Case{1, 1}, Case{4, 1}, Case{6, 1}, Case{7, 1}, Case{2, 1 + Gap01()}, Case{5, 1 + Gap01()}}) {
    WeaponFixture local;
    local.Play(c.weapon, FPVector2(FP::_0, FP(10)));
    const auto ticks = local.Run([&] { return local.Weapon(c.weapon).PlayAttack(local.F()); });
    EXPECT_EQ(static_cast<int>(ticks.size()), c.ticks) << c.weapon;
    EXPECT_EQ(local.Hero(0).MCharacterState, ECharacterState::Idle) << c.weapon;
  }
}

TEST_F(WeaponAttacksTest, OneStrikeRaisesHitsAtTheActionPointAndDamagesWhenTheClipIsOver) {
  const auto e = Column(2);
  fx.Play(2, FPVector2(FP::_0, FP(10)));
  fx.SetTargets(e);
  const Ticks ticks = Attack(2);
  int hitTick = 0;
  int damageTick = 0;
  for (const auto& t : ticks) {
    if (!t.Hits.empty()) hitTick = t.Number;
    if (!t.Damage.empty()) {
      damageTick = t.Number;
      EXPECT_EQ(t.Damage.size(), 2u);
    }
  }
  // Past the action point: less than length - action of the clip is left.
  const int actionAt = 100 + Clip() - fx.FramesOf(Tools::ConvertToFP(WeaponFixture::kAttackLength - WeaponFixture::kAttackAction)) + 1;
  // At 60 ticks a second the 0.5 s clip is about 30 frames and the 0.3 s after its action about
  // 18, so the hit falls near tick 100 + 30 - 18 + 1 = 113 and the damage near 130.
  EXPECT_EQ(hitTick, actionAt);
  EXPECT_EQ(HitsByTick(ticks).at(hitTick), e);
  EXPECT_EQ(damageTick, 100 + Clip());
  EXPECT_EQ(ticks.back().Number, damageTick + Gap01());
  EXPECT_EQ(fx.Battle().HitCount, 2);
}

TEST_F(WeaponAttacksTest, OniAddsThePassiveBonusOnlyWithAShield) {
  for (const int shields : {0, 2}) {
    WeaponFixture local;
    const EntityRef enemy = local.AddEnemy(FPVector2(FP::_0, FP::_1), Fp(0.25));
    local.Play(5, FPVector2(FP::_0, FP(10)));
    local.SetTargets({enemy});
    local.AddSkill(5, false).ValueC = Fp(0.5);
    local.Stats(0).ShieldCount = FP(shields);
    const auto ticks = local.Run([&] { return local.Weapon(5).PlayAttack(local.F()); });
    FP dealt;
    for (const auto& t : ticks) {
      for (const auto& d : t.Damage) dealt = d.Damage;
    }
    // The bonus is flat and not per shield: 10 + 0.5 * 10 = 15 with two shields, where a bonus per
    // shield would give 20.
    EXPECT_EQ(dealt, shields > 0 ? FP(15) : FP(10)) << shields;
  }
}

TEST_F(WeaponAttacksTest, FanWavesStrikeEveryLivingTargetPerPassiveWave) {
  const auto e = Column(2);
  fx.Play(6, FPVector2(FP::_0, FP(4)));
  fx.Stats(0).MinDistance = FP::_1;
  fx.Stats(0).MaxDistance = FP(5);
  fx.Stats(0).AttackRange = FP::_1;
  fx.SetTargets(e);
  auto& passive = fx.AddSkill(6, false);
  passive.ValueA = FP(3);
  passive.ValueB = Fp(0.1);
  const Ticks ticks = Attack(6);
  std::vector<FP> damage;
  for (const auto& t : ticks) {
    for (const auto& d : t.Damage) damage.push_back(d.Damage);
  }
  // Bonus of wave i: ValueB (i + 1); the other terms are 0 here.
  ASSERT_EQ(damage.size(), 6u);
  // Damage comes wave by wave, so records 2 * wave and 2 * wave + 1 belong to the two enemies of
  // one wave. The waves deal about 11, 12 and 13; the expected value is computed in FP so that its
  // rounding matches exactly.
  for (int wave = 0; wave < 3; ++wave) {
    const FP expected = FP(10) + FP(10) * (Fp(0.1) * FP(wave + 1));
    EXPECT_EQ(damage[2 * wave], expected) << wave;
    EXPECT_EQ(damage[2 * wave + 1], expected) << wave;
  }
  // Both counters rise per enemy struck, not per wave: 3 waves * 2 enemies = 6.
  EXPECT_EQ(fx.Battle().HitCount, 6);
  EXPECT_EQ(fx.G().PlayerQuestStats[0].AttackCount, FP(6));
}

}  // namespace
}  // namespace bc::sim::family_test
