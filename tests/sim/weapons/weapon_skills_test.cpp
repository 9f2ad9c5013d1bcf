/*
 * Runs the active skills of weapons 1 to 8 and checks the damage, effects, stats and quest
 * counters they leave behind. Cast puts slot 0 into the skill state and adds the skill entry,
 * whose Value fields each test fills before the first tick. Effect then calls ActiveSkill directly
 * until it reports completion, while the dash, fan and clip tests go through PlaySkill or
 * PlaySkillAction. A damage factor of 1 deals 10 here, so an expected damage of 20 stands for a
 * factor of 2.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/sim_framework/fp/fp_math.h"
#include "sim/statuses/status_ops.h"
#include "sim/weapons/weapon_turn.h"
#include "tests/sim/weapons/weapon_fixture.h"

namespace bc::sim::family_test {
namespace {

using Ticks = std::vector<WeaponFixture::Tick>;

// Damage taken per enemy, in the order of the events.
std::vector<std::pair<EntityRef, FP>> Damage(const Ticks& ticks) {
  // The events of all ticks are joined in order, so comparing the whole vector also checks the
  // order of the strikes and that nobody else was hurt.
  std::vector<std::pair<EntityRef, FP>> out;
  for (const auto& t : ticks) {
    for (const auto& d : t.Damage) out.emplace_back(d.DamagedEntityRef, d.Damage);
  }
  return out;
}

// Zero degrees points up and positive angles turn left: Polar(15, 2) is about (-0.52, 1.93) and
// Polar(-30, 2) is about (1, 1.73).
FPVector2 Polar(double degreesFromUp, double radius) {
  const double r = degreesFromUp * 3.14159265358979 / 180.0;
  return FPVector2(Fp(-std::sin(r) * radius), Fp(std::cos(r) * radius));
}

class WeaponSkillsTest : public ::testing::Test {
 protected:
  // Slot 0 casts weapon k upwards from the origin; its entry waits no point.
  PlayerSkillData& Cast(int k) {
    fx.Play(k, FPVector2(FP::_0, FP(10)), ECharacterState::SkillAttack);
    return fx.AddSkill(k, true);
  }
  // Calls the effect every tick until it is complete.
  Ticks Effect(int k) {
    // The entry is dereferenced without a check, so Cast must have added it before this runs.
    return fx.Run([&] {
      auto turn = WeaponTurn::Of(fx.F());
      return fx.Weapon(k).ActiveSkill(fx.F(), *turn->ActiveSkillEntry());
    });
  }

  WeaponFixture fx;
};

TEST_F(WeaponSkillsTest, PlumFanStrikesAtTheOffsetAnglesAndHitsWhatEachBoxCovers) {
  auto& e = Cast(1);
  e.ValueA = FP(4);
  e.ValueB = Fp(0.5);
  e.ValueC = FP(2);
  e.ValueD = FP(4);
  e.ValueE = FP(15);
  const EntityRef ahead = fx.AddEnemy(Polar(0, 2), Fp(0.1));
  const EntityRef left15 = fx.AddEnemy(Polar(15, 2), Fp(0.1));
  const EntityRef right30 = fx.AddEnemy(Polar(-30, 2), Fp(0.1));
  fx.AddEnemy(Polar(180, 2), Fp(0.1));  // behind: no strike reaches it
  const Ticks ticks = Effect(1);
  ASSERT_EQ(ticks.size(), 1u);
  ASSERT_EQ(ticks[0].Effects.size(), 4u);
  // The strikes alternate around the aim in growing multiples of ValueE. The one at -15 meets no
  // enemy, so the three hits come from the strikes at 0, 15 and -30, in that order.
  const std::vector<double> expected = {0, -15, 15, -30};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& fxEvent = ticks[0].Effects[k];
    // The angle is recovered from fixed-point positions, so it is compared within 0.05 degrees
    // rather than exactly.
    const FP angle = FPVector2::SignedAngle(FPVector2(FP::_0, FP::_1), fxEvent.TargetPos - fxEvent.StartPos);
    EXPECT_LE(fw::FPMath::Abs(angle - Fp(expected[k])), Fp(0.05)) << k << " " << angle.ToString();
  }
  const std::vector<std::pair<EntityRef, FP>> hits = {{ahead, FP(20)}, {left15, FP(20)}, {right30, FP(20)}};
  EXPECT_EQ(Damage(ticks), hits);
  // One haptic is raised for the whole cast, not one per strike or per enemy.
  EXPECT_EQ(ticks[0].Haptics, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(fx.G().PlayerQuestStats[0].ActiveSkillDamageAmount, FP(60));
}

TEST_F(WeaponSkillsTest, EffectsWaitForThePointTime) {
  auto& e = Cast(7);
  e.ValueA = FP(2);
  e.ValueB = FP::_1;
  // A whole multiple of DeltaTime lets the added-up time meet the point exactly: the calls at
  // index 0 to 2 only wait and the call at index 3 strikes.
  e.PointTime = fx.F().DeltaTime * FP(3);
  fx.AddEnemy(FPVector2(FP::_0, FP::_1), Fp(0.2));
  const Ticks ticks = Effect(7);
  // Three ticks of time pass before the point is reached.
  ASSERT_EQ(ticks.size(), 4u);
  EXPECT_TRUE(ticks[2].Damage.empty());
  EXPECT_EQ(ticks[3].Damage.size(), 1u);
  // The elapsed time is back at zero, so the next cast waits its full time again.
  EXPECT_EQ(e.ElapsedTime, FP::_0);
}

TEST_F(WeaponSkillsTest, OceanBoxGivesManaPerEnemyAndSupportsThePartnerOnce) {
  auto& e = Cast(2);
  e.ValueA = FP(4);
  e.ValueB = FP(30);  // wide enough to cover the partner
  e.ValueC = Fp(1.5);
  e.ValueE = FP(5);
  e.ValueF = Fp(0.1);
  e.ValueG = Fp(0.1);
  e.ValueH = FP(88);
  // The partner has to stand inside the box to receive the support.
  fx.F().Get<fw::Transform2D>(fx.HeroEntity(1)).Position = FPVector2(FP(3), FP::_1);
  std::vector<EntityRef> enemies;
  for (int i = 0; i < 3; ++i) enemies.push_back(fx.AddEnemy(FPVector2(FP(i), FP(2)), Fp(0.2)));
  Effect(2);
  // Three enemies at ValueE = 5 each give 15, and the partner receives the same amount.
  EXPECT_EQ(fx.Stats(0).CurMana, FP(15));
  EXPECT_EQ(fx.Stats(1).CurMana, FP(15));
  EXPECT_EQ(fx.G().PlayerQuestStats[0].Ocean_ManaSupportAmount, FP(15));
  EXPECT_EQ(fx.Stats(1).MaxManaRate, FP::_1 - Fp(0.1));
  // ActiveValue keeps the sum of the lowerings across casts. ValueF and ValueG are both 0.1, so a
  // single lowering already uses up what is allowed.
  EXPECT_EQ(e.ActiveValue, Fp(0.1));
  Effect(2);  // the support sum is reached: no second lowering
  EXPECT_EQ(fx.Stats(1).MaxManaRate, FP::_1 - Fp(0.1));
}

TEST_F(WeaponSkillsTest, FireRingsFireInWavesAndSpareTheInnerCircle) {
  auto& e = Cast(3);
  e.ValueA = FP(6);  // outer radius 3
  e.ValueB = FP(2);  // inner radius 1
  e.ValueC = FP::_1;
  e.ValueD = FP(3);
  // At 0.3 from the centre with a size of 0.2 this enemy stays well within the inner radius of 1,
  // while the other one at distance 2 lies between the radii 1 and 3.
  const EntityRef near = fx.AddEnemy(FPVector2(Fp(0.3), FP::_0), Fp(0.2));
  const EntityRef ring = fx.AddEnemy(FPVector2(FP(2), FP::_0), Fp(0.2));
  const Ticks ticks = Effect(3);
  std::vector<int> waveTicks;
  for (const auto& t : ticks) {
    if (!t.Effects.empty()) waveTicks.push_back(t.Number);
    for (const auto& d : t.Damage) EXPECT_EQ(d.DamagedEntityRef, ring);
  }
  ASSERT_EQ(waveTicks.size(), 3u);
  // A wave fires on the first tick its wait has passed raw 13106, the wave's
  // own tick counted.
  const int gap = (FP::FromRaw(13106) / fx.F().DeltaTime).AsInt() + 1;
  EXPECT_EQ(waveTicks[1] - waveTicks[0], gap);
  EXPECT_EQ(waveTicks[2] - waveTicks[1], gap);
  // The same enemy is struck once by each of the three waves.
  EXPECT_EQ(Damage(ticks).size(), 3u);
  // The wave index is back at 0, so a later cast begins with its first wave.
  EXPECT_EQ(e.WaitingIndex, 0);
  (void)near;
}

TEST_F(WeaponSkillsTest, ElecDashStopsExactlyAtTheSkillDistance) {
  // None of these speeds divides the distance evenly. At 60 ticks a second a speed of 7 covers
  // about 0.117 a tick, and 3.3 is about 28.3 such steps, so the last step has to be cut short.
  for (const FP speed : {FP(7), FP(13), FP(50)}) {
    WeaponFixture local;
    local.Play(4, FPVector2(FP::_0, FP(10)), ECharacterState::SkillAttack);
    auto& e = local.AddSkill(4, true);
    e.ValueB = FP::_1;
    e.ValueC = FP(2);
    e.ValueD = FP(1);  // stun
    e.ValueE = FP(2);
    e.ValueF = speed;
    // PlaySkill is called without InitSkillState, so the test fills in the distance, direction and
    // time of the move itself.
    local.Battle().SkillMoveDistance = Fp(3.3);
    local.Move().MoveDir = FPVector2(FP::_0, FP::_1);
    local.Move().MoveTime = FP::_1;
    const EntityRef enemy = local.AddEnemy(FPVector2(FP::_0, FP::_1), Fp(0.3));
    const auto ticks = local.Run([&] { return local.Weapon(4).PlaySkill(local.F()); });
    EXPECT_TRUE(ticks.back().Done) << speed.ToString();
    EXPECT_EQ(local.Move().CurrentMoveLength, Fp(3.3)) << speed.ToString();
    // The travelled length must match exactly, but the position may be off by a few raw units of
    // fixed-point rounding.
    EXPECT_LE(fw::FPMath::Abs(local.F().Get<fw::Transform2D>(local.HeroEntity(0)).Position.Y - Fp(3.3)), FP::FromRaw(8));
    const auto damage = Damage(ticks);
    ASSERT_EQ(damage.size(), 1u) << speed.ToString();  // struck once per dash
    EXPECT_EQ(damage[0].second, FP(20));
    EXPECT_TRUE(StatusOps::IsContainStatus(local.F(), enemy, data::EStatusType::Stun));
    EXPECT_EQ(local.Hero(0).MCharacterState, ECharacterState::Idle);
  }
}

TEST_F(WeaponSkillsTest, OniCircleUsesOneRecordWithShieldsAndGrowsForTheNextCast) {
  auto& e = Cast(5);
  e.ValueA = FP(4);  // circle of radius 2 centred 2 ahead
  e.ValueB = Fp(1.5);
  e.ValueG = Fp(0.2);
  e.ValueH = Fp(0.1);
  e.ValueF = Fp(0.5);
  fx.Stats(0).ShieldCount = FP(3);
  // The circle's centre is (0, 2). The second enemy is 1.5 away from it and inside the radius of
  // 2; the one behind the hero is 3 away and outside.
  const EntityRef a = fx.AddEnemy(FPVector2(FP::_0, FP(2)), Fp(0.2));
  const EntityRef b = fx.AddEnemy(FPVector2(FP::_0, Fp(3.5)), Fp(0.2));
  fx.AddEnemy(FPVector2(FP::_0, FP(-1)), Fp(0.2));  // behind the hero
  // This is (1.5 + 0.2 + 0.1 * 3 shields) * 10 = 20. Both enemies take this value, although the
  // first hit already raises ValueG.
  const FP v = (Fp(1.5) + Fp(0.2) + Fp(0.1) * FP(3)) * FP(10);
  const std::vector<std::pair<EntityRef, FP>> expected = {{a, v}, {b, v}};
  EXPECT_EQ(Damage(Effect(5)), expected);
  // ValueG grows by ValueF for each enemy hit, 0.2 + 0.5 + 0.5 = 1.2, and the larger value counts
  // from the next cast on.
  EXPECT_EQ(e.ValueG, Fp(0.2) + Fp(0.5) + Fp(0.5));
  EXPECT_EQ(fx.G().PlayerQuestStats[0].Oni_ActiveSkillStunCount, FP(2));
}

TEST_F(WeaponSkillsTest, FanSkillWavesStrikeTwiceAndHealByHits) {
  auto& e = Cast(6);
  e.ValueA = FP(2);
  e.ValueB = Fp(0.05);
  fx.Stats(0).MaxDistance = FP(20);
  fx.Stats(0).AttackRange = FP::_1;
  std::vector<EntityRef> targets;
  for (int i = 0; i < 3; ++i) targets.push_back(fx.AddEnemy(FPVector2(FP::_0, FP(i + 1)), Fp(0.2)));
  fx.SetTargets(targets);
  const FP before = fx.Stats(0).CurHealth;
  const auto ticks = fx.Run([&] { return fx.Weapon(6).PlaySkillAction(fx.F()); });
  // Two waves over three living targets make six damage records.
  EXPECT_EQ(Damage(ticks).size(), 6u);
  EXPECT_EQ(fx.Battle().HitCount, 6);
  // The heal is 0.05 for each of the six hits on a base of 100, about 30. The raw value is
  // multiplied first because 0.05 has no exact binary form, and another order could round
  // differently.
  EXPECT_EQ(fx.Stats(0).CurHealth, before + FP(100) * FP::FromRaw(Fp(0.05).Raw() * 6));
}

TEST_F(WeaponSkillsTest, BrushBurstHitsAroundTheHeroWithOneRecord) {
  auto& e = Cast(7);
  e.ValueA = FP(4);
  e.ValueB = FP(3);
  const EntityRef front = fx.AddEnemy(FPVector2(FP::_0, Fp(1.5)), Fp(0.2));
  const EntityRef back = fx.AddEnemy(FPVector2(FP::_0, Fp(-1.5)), Fp(0.2));
  fx.AddEnemy(FPVector2(FP(5), FP::_0), Fp(0.2));
  // Enemies 1.5 ahead and 1.5 behind are struck alike, so the area is centred on the hero and
  // ignores the aim.
  const std::vector<std::pair<EntityRef, FP>> expected = {{front, FP(30)}, {back, FP(30)}};
  EXPECT_EQ(Damage(Effect(7)), expected);
}

TEST_F(WeaponSkillsTest, WoodStrikesEveryLivingTargetAndHeals) {
  auto& e = Cast(8);
  e.ValueA = Fp(0.5);
  e.ValueB = Fp(0.1);
  std::vector<EntityRef> targets;
  for (int i = 0; i < 4; ++i) targets.push_back(fx.AddEnemy(FPVector2(FP::_0, FP(i + 1)), Fp(0.2)));
  // The dead enemy stays in the target list; the skill has to pass over it and leave it out of the
  // hit count.
  fx.F().Get<EnemyModel>(targets[2]).MEnemyState = EEnemyState::Death;
  fx.SetTargets(targets);
  const FP before = fx.Stats(0).CurHealth;
  const FP v = FP(10) + Fp(0.5) * FP(10);
  const std::vector<std::pair<EntityRef, FP>> expected = {{targets[0], v}, {targets[1], v}, {targets[3], v}};
  EXPECT_EQ(Damage(Effect(8)), expected);
  EXPECT_EQ(fx.Battle().HitCount, 3);
  // The heal is applied once per cast, 100 * 0.1 = 10, and does not grow with the three hits.
  EXPECT_EQ(fx.Stats(0).CurHealth, before + FP(100) * Fp(0.1));
}

TEST_F(WeaponSkillsTest, PlumSkillPlayTakesEffectOnlyWhileTheClipRuns) {
  for (const bool late : {false, true}) {
    WeaponFixture local;
    local.Play(1, FPVector2(FP::_0, FP(10)), ECharacterState::SkillAttack);
    auto& e = local.AddSkill(1, true);
    e.ValueA = FP(4);
    e.ValueB = FP::_1;
    e.ValueC = FP::_1;
    e.ValueD = FP::_1;
    // The clip has 0.75 s after its action point.
    e.PointTime = late ? FP(2) : Fp(0.5);
    local.AddEnemy(FPVector2(FP::_0, FP(2)), Fp(0.2));
    // This starts the skill clip and raises the skill event, so it must come before the first
    // PlaySkill call.
    local.Weapon(1).InitSkillState(local.F());
    EXPECT_EQ(local.Events<EventCharacterSkill>().size(), 1u);
    const auto ticks = local.Run([&] { return local.Weapon(1).PlaySkill(local.F()); });
    // A point time of 0.5 s fits in the 0.75 s left of the clip. At 2 s the clip runs out first
    // and the effect is dropped, not applied late.
    EXPECT_EQ(Damage(ticks).size(), late ? 0u : 1u) << late;
    // The end flag and the skill counter are set only when the effect took place, but the hero
    // returns to Idle in both cases.
    EXPECT_EQ(static_cast<bool>(local.Battle().IsSkillAttackEnd), !late) << late;
    EXPECT_EQ(local.G().PlayerQuestStats[0].ActiveSkillCount, late ? FP::_0 : FP::_1) << late;
    EXPECT_TRUE(ticks.back().Done);
    EXPECT_EQ(local.Hero(0).MCharacterState, ECharacterState::Idle);
    EXPECT_FALSE(local.Hero(0).IsSkillState);
  }
}

}  // namespace
}  // namespace bc::sim::family_test
