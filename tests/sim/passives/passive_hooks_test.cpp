/*
 * Checks the passives through the hub's hooks: critical focus, mana link, guard shields, the plain
 * passive, the stacking attack rate and the field area. Most act inside the hook call itself, so
 * their tests call BeginStep, raise an attack and read stats and events straight away; guard
 * shields are only armed by the hook and need the play-through. The fixture's spy entry counts
 * successes and misses for the whole test, so a test with several cases compares differences.
 */
#include <gtest/gtest.h>

#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/areas/aoe_model.h"
#include "sim/skills/event_system_container.h"
#include "tests/sim/passives/passive_fixture.h"

namespace bc::sim::passive_test {
namespace {

const std::vector<EntityRef> kNone;

class PassiveHooksTest : public PassiveFixture {
 protected:
  // Every call creates new enemies, which stay in the frame; only the returned ones are passed as
  // hit.
  std::vector<EntityRef> Enemies(int n) {
    std::vector<EntityRef> out;
    for (int k = 0; k < n; ++k) out.push_back(AddEnemy(FPVector2(FP(k), FP(5))));
    return out;
  }
  // The last list names the heroes the attack touched, which is what the mana link reacts to.
  void NormalAttack(const std::vector<EntityRef>& enemies, const std::vector<EntityRef>& heroes = {}) {
    EventSystemContainer::UpdateAll_NormalAttack(F(), PlayerRef::FromSlot(0), enemies, kNone, heroes);
  }
};

TEST_F(PassiveHooksTest, CriticalFocusFiresOnExactlyItsHitCountOrAlwaysWithValueB) {
  struct Case {
    int Hits;
    double ValueB;
    bool Fires;
  };
  // With ValueB at 0 only exactly two hits fire, so three hits count as a miss just like one. With
  // ValueB above 0 one and three hits fire too.
  for (const Case c : {Case{1, 0, false}, Case{2, 0, true}, Case{3, 0, false}, Case{0, 0, false}, Case{1, 0.5, true}, Case{3, 0.5, true}}) {
    SCOPED_TRACE(testing::Message() << c.Hits << " hits, ValueB " << c.ValueB);
    // The buff would otherwise carry over from the previous case and hide a passive that did not
    // fire.
    G().PlayerBuffStats[0] = PlayerBuffStat{};
    auto& e = AddPassive(1);
    e.ConditionValue = FP(2);
    e.ValueA = Fp(0.2);
    e.ValueB = Fp(c.ValueB);
    const int before = Successes();
    const int missesBefore = Misses();
    // Starts a new step so that Toasts returns only what this case raised.
    F().BeginStep(nullptr);
    EventSystemContainer::UpdateAll_EnemyHit(F(), PlayerRef::FromSlot(0), Enemies(c.Hits));
    EXPECT_EQ(G().PlayerBuffStats[0].Buff_CriticalRate, c.Fires ? Fp(0.2) : FP::_0);
    EXPECT_EQ(Successes() - before, c.Fires ? 1 : 0);
    EXPECT_EQ(Misses() - missesBefore, c.Fires ? 0 : 1);
    // The toast carries the ability row's id, 100001 for weapon 1, and a miss raises none.
    EXPECT_EQ(Toasts(), c.Fires ? std::vector<std::int32_t>{kAbilityId + 1} : std::vector<std::int32_t>{});
    // Later cases must not see this entry.
    e.StringId = fw::String64("Retired");
  }
}

TEST_F(PassiveHooksTest, ManaLinkGivesBothHeroesManaOnlyForThePartner) {
  auto& e = AddPassive(2);
  e.ValueA = Fp(0.1);
  e.ValueB = Fp(0.5);  // rate 0.15 of each maximum
  Stats(0).MaxMana = FP(100);
  Stats(1).MaxMana = FP(200);

  F().BeginStep(nullptr);
  // The owner's own hero is listed twice to show that each listing is reported as a miss of its
  // own.
  NormalAttack({}, {HeroEntity(0), HeroEntity(0)});
  EXPECT_EQ(Misses(), 2);  // one miss per listed own hero
  EXPECT_EQ(Successes(), 0);
  EXPECT_EQ(Stats(0).CurMana, FP::_0);
  EXPECT_EQ(Stats(1).CurMana, FP::_0);

  F().BeginStep(nullptr);
  NormalAttack({}, {HeroEntity(1)});
  EXPECT_EQ(Successes(), 1);
  // 0.1 + 0.1 * 0.5 = 0.15, so the partner gains 30 of 200 and the owner's hero 15 of 100.
  const FP rate = Fp(0.1) + Fp(0.1) * Fp(0.5);
  EXPECT_EQ(Stats(1).CurMana, rate * FP(200));
  EXPECT_EQ(Stats(0).CurMana, FP(100) * rate);
  // The quest counter takes the 15 from the owner's hero, not the partner's 30.
  EXPECT_EQ(G().PlayerQuestStats[0].Ocean_ManaSupportAmount, FP(100) * rate);
  const auto mana = Events<EventCharacterGetMana>();
  ASSERT_EQ(mana.size(), 2u);
  // The partner's mana event comes first, then the owner's.
  EXPECT_EQ(mana[0].CharacterEntityRef, HeroEntity(1));
  EXPECT_EQ(mana[1].CharacterEntityRef, HeroEntity(0));
  EXPECT_EQ(F().ResolveList(e.ActiveEntityList).Count(), 0);

  // A dead partner ends the walk: nothing after it is handled.
  Hero(1).MCharacterState = ECharacterState::Death;
  F().BeginStep(nullptr);
  NormalAttack({}, {HeroEntity(1), HeroEntity(0)});
  EXPECT_EQ(Successes(), 1);
  // The own hero listed after the dead partner would have added a third miss; the count stays at
  // 2.
  EXPECT_EQ(Misses(), 2);
}

TEST_F(PassiveHooksTest, GuardShieldsCountOneAttackPerTurnAndShieldBothHeroes) {
  auto& e = AddPassive(5);
  // Two counted attacks arm the passive. ValueA is the shields given, ValueD the most a hero is
  // topped up to and ValueB the share of maximum health healed.
  e.ConditionValue = FP(2);
  e.ValueA = FP::_1;
  e.ValueB = Fp(0.05);
  e.ValueD = FP(3);
  NormalAttack(kNone);
  NormalAttack(kNone);
  // The second attack falls in the same turn and is not counted. Both hit nobody, so a miss counts
  // as an attack here.
  EXPECT_EQ(e.Tmp_CondValue, FP::_1);
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  // Ending the turn lets the next attack count, which brings the counter to 2 and arms the entry.
  EventSystemContainer::UpdateAll_PlayerTurnEnd(F(), PlayerRef::FromSlot(0));
  NormalAttack(kNone);
  EXPECT_EQ(e.MState, ESkillDataState::OnStart);

  // The partner already holds the most shields the passive tops up to.
  Stats(1).ShieldCount = FP(3);
  int steps = 0;
  // The bound keeps the loop finite if the entry never goes idle; the state check below then
  // fails.
  while (!PlayStep() && steps < 600) {
    EndStep();
    ++steps;
  }
  EXPECT_EQ(e.MState, ESkillDataState::OnIdle);
  EXPECT_EQ(e.Tmp_CondValue, FP::_0);
  EXPECT_EQ(Stats(0).ShieldCount, FP::_1);
  // Already at the cap of 3, the partner gains no shield.
  EXPECT_EQ(Stats(1).ShieldCount, FP(3));
  // The heal is 0.05 of 100, so health goes from 50 to 55 and the quest counter records the same
  // 5.
  EXPECT_EQ(Stats(0).CurHealth, FP(50) + FP(100) * Fp(0.05));
  EXPECT_EQ(G().PlayerQuestStats[0].Oni_HealByShield, FP(100) * Fp(0.05));
  EXPECT_EQ(Successes(), 1);
}

TEST_F(PassiveHooksTest, PlainPassiveReportsOnlyHittingAttacks) {
  AddPassive(6);
  F().BeginStep(nullptr);
  NormalAttack(kNone);
  EXPECT_EQ(Successes(), 0);
  NormalAttack(Enemies(2));
  // Two enemies hit by one attack make one success, not two.
  EXPECT_EQ(Successes(), 1);
  EXPECT_EQ(Toasts(), std::vector<std::int32_t>{kAbilityId + 6});
}

TEST_F(PassiveHooksTest, StackingEdgeRestoresAttackRateExactlyAfterAMiss) {
  auto& e = AddPassive(8);
  // ConditionValue is the most stacks and ValueA the attack rate each stack adds; Tmp_CondValue
  // holds the current stacks.
  e.ConditionValue = FP(5);
  e.ValueA = Fp(0.04);  // not a whole number of raw steps in decimal
  Stats(0).AttackRate = Fp(1.13);
  const FP before = Stats(0).AttackRate;
  for (int k = 1; k <= 3; ++k) {
    NormalAttack(Enemies(1));
    EXPECT_EQ(Stats(0).AttackRate, before + Fp(0.04) * FP(k));
  }
  EXPECT_EQ(Successes(), 3);
  NormalAttack(kNone);
  // Compared without tolerance: taking the stacks off must remove exactly the raw amount that was
  // added, or the rate would drift a little with every miss.
  EXPECT_EQ(Stats(0).AttackRate, before);
  EXPECT_EQ(e.Tmp_CondValue, FP::_0);

  // At the cap a hit adds nothing more.
  for (int k = 0; k < 7; ++k) NormalAttack(Enemies(1));
  EXPECT_EQ(e.Tmp_CondValue, FP(5));
  EXPECT_EQ(Stats(0).AttackRate, before + Fp(0.04) * FP(5));
  // 3 successes from before plus 5 from the seven hits: the two hits at the cap are not reported.
  EXPECT_EQ(Successes(), 8);
  NormalAttack(kNone);
  EXPECT_EQ(Stats(0).AttackRate, before);
}

TEST_F(PassiveHooksTest, FieldLaysItsAreaUnderTheHeroEveryConditionAttacks) {
  // The passive's ValueA of 3 picks this area row by its id.
  data::AoeTable row;
  row.Id = 3;
  row.StringId = "AOE_000003";
  row.Turn = 3;
  row.ValueA = 1.5f;
  row.ValueB = 0.8f;
  row.ValueD = 0.1f;
  Aoe.push_back(row);
  UseTables();
  auto& e = AddPassive(7);
  e.ConditionValue = FP(2);
  e.ValueA = FP(3);
  e.ValueB = Fp(0.2);
  e.ValueC = Fp(0.5);
  e.ValueD = Fp(0.5);
  Stats(0).BaseAttackRange = FP(2);
  Stats(0).MinDistance = FP(1);
  Stats(0).AttackRange = FP(2);
  Stats(0).AttackRangeRate = FP::_1;
  Hero(0).CurDistance = FP(4);
  // A spot away from the origin, so an area left at its default position would be noticed.
  F().Get<fw::Transform2D>(HeroEntity(0)).Position = FPVector2(FP(3), FP(-2));

  F().BeginStep(nullptr);
  NormalAttack(kNone);
  // The first of two needed attacks lays nothing; equal begin and end mean that no area exists.
  EXPECT_TRUE(F().Filter<AOEModel>().begin() == F().Filter<AOEModel>().end());
  NormalAttack(kNone);
  // Laying the area restarts the attack count.
  EXPECT_EQ(e.Tmp_CondValue, FP::_0);
  std::vector<AOEModel> areas;
  EntityRef area;
  for (auto [entity, m] : F().Filter<AOEModel>()) {
    areas.push_back(m);
    area = entity;
  }
  ASSERT_EQ(areas.size(), 1u);
  const AOEModel& m = areas[0];
  EXPECT_EQ(m.Id, 3);
  EXPECT_EQ(m.Owner, PlayerRef::FromSlot(0));
  // The model must hold a reference to its own entity, which is known only after the area is
  // created.
  EXPECT_EQ(m.MEntityRef, area);
  EXPECT_EQ(m.MSpawnerEntityRef, HeroEntity(0));
  EXPECT_EQ(m.Turn, FP(3));
  EXPECT_EQ(m.Scale, FP(2) + FP(3) * PlayerStats::GetTotalStat(F(), PlayerRef::FromSlot(0), ETotalStat::AttackRange));
  EXPECT_EQ(m.ValueA, Fp(1.5) * FP(2));
  const FP b = Fp(0.8) + Fp(0.2);
  // The row's 0.8 plus the passive's 0.2 is 1, then half as much again gives 1.5.
  EXPECT_EQ(m.ValueB, b + b * Fp(0.5));
  EXPECT_EQ(m.ValueD, Fp(0.1) + Fp(0.5));
  EXPECT_EQ(F().Get<fw::Transform2D>(area).Position, FPVector2(FP(3), FP(-2)));
  EXPECT_EQ(Successes(), 1);
  // Both attacks ran in the same step, so a single effect shows that the first one played none.
  ASSERT_EQ(Events<EventPlayEffect>().size(), 1u);
  EXPECT_EQ(Events<EventPlayEffect>()[0].ClipName, 14);
}

TEST_F(PassiveHooksTest, FieldWithoutTemplateOrAreaModelWarnsAndFillsNothing) {
  data::AoeTable row;
  row.Id = 9;
  row.StringId = "AOE_000009";
  Aoe.push_back(row);
  UseTables();
  auto& e = AddPassive(7);
  e.ConditionValue = FP::_1;
  e.ValueA = FP(9);
  // Matches the whole log text, so rewording either warning breaks this test.
  const auto warned = [&](const std::string& text) {
    for (const auto& effect : F().RaisedEffects()) {
      if (effect.EffectKind == fw::PresentationEffect::Kind::Log && effect.Text == text) return true;
    }
    return false;
  };
  F().BeginStep(nullptr);
  NormalAttack(kNone);
  // The table row exists but no prototype is registered for it yet, so the first warning is
  // raised.
  EXPECT_TRUE(warned("No AOE Prototype - id : 9"));

  // Now the prototype exists but has no AOEModel component, which moves the failure on to the
  // second warning.
  Assets().AddFromJson("Resources/EntityPrefab/AOE/AOE_000009EntityPrototype",
                       core::Json{{"type", "EntityPrototype"}, {"components", {{"Transform2D", core::Json::object()}}}});
  F().BeginStep(nullptr);
  NormalAttack(kNone);
  EXPECT_TRUE(warned("No AOE Model - id : 9"));
  EXPECT_TRUE(F().Filter<AOEModel>().begin() == F().Filter<AOEModel>().end());
}

}  // namespace
}  // namespace bc::sim::passive_test
