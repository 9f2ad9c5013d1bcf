/*
 * Checks what initialising an upgrade does to its target skill entry and to the owner's weapon
 * stats. A table gives the expected changes for upgrades 1 to 64, and the main test compares every
 * listed field before and after, so an unwanted change fails as surely as a missing one. Member
 * pointers let the same table and the Expected helper serve both records. The remaining tests
 * cover several upgrades on one target, a target that is absent, and a repeated initialisation.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/sim/upgrades/upgrade_fixture.h"

namespace bc::sim::upgrade_test {
namespace {

using StatField = FP PlayerWeaponStat::*;

// Every number of the target entry a tuning upgrade may change.
const std::vector<std::pair<const char*, EntryField>> kEntryFields = {
    {"ConditionValue", entry_fields::Cond}, {"ValueA", entry_fields::A}, {"ValueB", entry_fields::B},
    {"ValueC", entry_fields::C},            {"ValueD", entry_fields::D}, {"ValueE", entry_fields::E},
    {"ValueF", entry_fields::F},            {"ValueG", entry_fields::G}, {"ValueH", entry_fields::H},
};

// The weapon stats any upgrade's initialisation may touch.
const std::vector<std::pair<const char*, StatField>> kStatFields = {
    {"AttackRangeRate", &PlayerWeaponStat::AttackRangeRate},
    {"AttackRate", &PlayerWeaponStat::AttackRate},
    {"ExecutionRate", &PlayerWeaponStat::ExecutionRate},
    {"CriticalDamage", &PlayerWeaponStat::CriticalDamage},
    {"ActiveSkillScaleRate", &PlayerWeaponStat::ActiveSkillScaleRate},
    {"MaxHealthRate", &PlayerWeaponStat::MaxHealthRate},
    {"CurHealth", &PlayerWeaponStat::CurHealth},
    {"SkillAttackRate", &PlayerWeaponStat::SkillAttackRate},
    {"MaxDistance", &PlayerWeaponStat::MaxDistance},
    {"AttackAngle", &PlayerWeaponStat::AttackAngle},
    {"CurMana", &PlayerWeaponStat::CurMana},
    {"ShieldCount", &PlayerWeaponStat::ShieldCount},
};

// The target starts at Condition 90, A..H 10..80; the upgrade has
// Condition 7 and A..E 2..6 (and numbers in F..J that it must not get).
struct Case {
  int Number;
  std::vector<std::pair<EntryField, FP>> Target;  // every other number stays
  std::vector<std::pair<StatField, FP>> Stats;    // every other stat stays
};

using namespace entry_fields;

// The distinct starting numbers show which operation ran: upgrade 3 replaces D (40 becomes 2), 4
// multiplies A (10 * 2 = 20), 5 adds to B (20 + 2 = 22), and 15 stores its own table id, 3015, in
// H. A row with two empty lists belongs to an upgrade that does nothing here and acts on battle
// events instead.
const std::vector<Case> kCases = {
    {1, {}, {{&PlayerWeaponStat::AttackRangeRate, FP(-1)}, {&PlayerWeaponStat::AttackRate, FP(4)}}},
    {2, {}, {}},
    {3, {{D, FP(2)}}, {}},
    {4, {{A, FP(20)}}, {}},
    {5, {{B, FP(22)}}, {}},
    {6, {}, {{&PlayerWeaponStat::ExecutionRate, FP(2)}}},
    {7, {}, {}},
    {8, {}, {{&PlayerWeaponStat::CriticalDamage, FP(2)}}},
    {9, {{B, FP(22)}}, {}},
    {10, {}, {}},
    {11, {{E, FP(2)}}, {}},
    {12, {}, {}},
    {13, {{B, FP(22)}}, {}},
    {14, {}, {}},
    {15, {{F, FP(2)}, {G, FP(3)}, {H, FP(UpgradeId(15))}}, {}},
    {16, {{C, FP(33)}}, {{&PlayerWeaponStat::ActiveSkillScaleRate, FP(3)}}},
    {17, {}, {}},
    {18, {}, {}},
    {19, {{D, FP(2)}}, {}},
    {20, {{D, FP(2)}}, {}},
    {21, {{Cond, FP(2)}}, {}},
    {22, {{E, FP(2)}}, {}},
    {23, {{A, FP(2)}, {B, FP(3)}, {C, FP(4)}}, {}},
    {24, {{F, FP(2)}}, {}},
    {25, {{B, FP(22)}}, {}},
    {26, {{A, FP(12)}}, {}},
    {27, {{E, FP(2)}}, {}},
    {28, {{C, FP(32)}}, {}},
    {29, {{B, FP(22)}}, {}},
    {30, {{D, FP(42)}}, {}},
    {31, {{F, FP(2)}}, {}},
    {32, {}, {}},
    {33, {{B, FP(22)}}, {}},
    {34, {{C, FP(32)}}, {}},
    {35, {}, {}},
    {36, {{F, FP(62)}}, {}},
    {37, {}, {}},
    {38, {}, {}},
    {39, {}, {}},
    {40, {{H, FP(82)}}, {}},
    {41, {{B, FP(22)}}, {}},
    {42, {{C, FP(32)}}, {}},
    {43, {}, {}},
    {44, {{D, FP(42)}}, {}},
    {45, {{A, FP(12)}}, {}},
    {46, {}, {}},
    {47, {{A, FP(12)}}, {}},
    {48, {{B, FP(22)}}, {}},
    {49, {{Cond, FP(2)}}, {}},
    {50, {}, {{&PlayerWeaponStat::AttackRangeRate, FP(3)}}},
    {51, {{B, FP(22)}}, {}},
    {52, {}, {}},
    {53, {}, {}},
    {54, {}, {}},
    {55, {}, {}},
    {56, {{B, FP(22)}}, {}},
    {57, {}, {{&PlayerWeaponStat::AttackRate, FP(3)}}},
    // A higher maximum raises the hit points by the same amount.
    {58, {}, {{&PlayerWeaponStat::MaxHealthRate, FP(3)}, {&PlayerWeaponStat::CurHealth, FP(250)}}},
    {59, {}, {{&PlayerWeaponStat::SkillAttackRate, FP(3)}}},
    {60, {{B, FP(22)}}, {}},
    {61, {}, {{&PlayerWeaponStat::AttackRate, FP(3)}}},
    {62, {}, {{&PlayerWeaponStat::MaxDistance, FP(2)}}},
    {63, {}, {{&PlayerWeaponStat::SkillAttackRate, FP(3)}}},
    {64, {{B, FP(22)}}, {}},
};

// Looks a field up by comparing member pointers and falls back to its value in the earlier copy,
// so fields a row does not list are expected unchanged. The first match wins; a field listed twice
// would have its second value ignored.
template <typename Field, typename Record>
FP Expected(const std::vector<std::pair<Field, FP>>& changes, Field field, const Record& before) {
  for (const auto& [changed, value] : changes) {
    if (changed == field) return value;
  }
  return before.*field;
}

TEST(WeaponUpgrades, EachUpgradesInitialisationChangesOnlyItsTargetNumbersAndStats) {
  ASSERT_EQ(kCases.size(), 64u);
  for (const Case& c : kCases) {
    SCOPED_TRACE(UpgradeName(c.Number));
    // A new fixture for each upgrade keeps changes from adding up across the table.
    UpgradeFixture fx;
    ASSERT_EQ(fx.LoadedAssets(), 64);
    // The zeros for the passive and the 90 for the active skill's condition matter too: the
    // condition is one of the fields compared.
    fx.AddWeaponEntries({10, 20, 30, 40, 50, 60, 70, 80, 0, 0}, {}, 90);
    fx.SetValues(UpgradeId(c.Number), 7, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // These have to be copies, not references, because AddUpgrades changes the entry and the stats
    // in place. They are taken after the weapon entries exist and before the upgrade is made.
    const PlayerSkillData targetBefore = fx.ActiveEntry();
    const PlayerWeaponStat statsBefore = fx.Stats(0);
    fx.AddUpgrades({c.Number});

    const PlayerSkillData& upgrade = fx.Upgrade(c.Number);
    EXPECT_TRUE(upgrade.IsInit);
    EXPECT_EQ(upgrade.MPlayerSkillType, data::EPlayerSkillType::Upgrade);
    for (const auto& [name, field] : kEntryFields) {
      EXPECT_EQ(fx.ActiveEntry().*field, Expected(c.Target, field, targetBefore)) << name;
    }
    for (const auto& [name, field] : kStatFields) {
      EXPECT_EQ(fx.Stats(0).*field, Expected(c.Stats, field, statsBefore)) << name;
    }
    // Initialisation is silent; toasts belong to upgrades that fire during battle.
    EXPECT_TRUE(fx.Toasts().empty());
  }
}

// Upgrades n with ValueA a, in list order, on a target whose A..D are 10.
struct OrderCase {
  // Shown as the trace when a case fails.
  const char* Name;
  std::vector<std::pair<int, float>> Upgrades;
  EntryField Field;
  FP Result;
};

TEST(WeaponUpgrades, ChangesToOneTargetApplyInTheOwnersListOrder) {
  // Order matters because the kinds of change do not commute: (10 + 1.5) * 2.25 = 25.875, but 10 *
  // 2.25 + 1.5 = 24. The inputs are binary fractions with at most two decimals, so they convert
  // without loss and the results can be compared exactly.
  const std::vector<OrderCase> cases = {
      {"two additions add up", {{5, 1.5f}, {9, 2.25f}}, B, Fp(13.75)},
      {"a replacement after an addition wins", {{30, 1.5f}, {3, 2.25f}}, D, Fp(2.25)},
      {"an addition after a replacement adds to it", {{3, 2.25f}, {30, 1.5f}}, D, Fp(3.75)},
      {"a product after an addition scales the sum", {{26, 1.5f}, {4, 2.25f}}, A, Fp(25.875)},
      {"an addition after a product adds to the product", {{4, 2.25f}, {26, 1.5f}}, A, Fp(24)},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UpgradeFixture fx;
    fx.AddWeaponEntries({10, 10, 10, 10});
    std::vector<int> numbers;
    for (const auto& [n, a] : c.Upgrades) {
      fx.SetValues(UpgradeId(n), 0, {a});
      // Keeps the case's order, in which AddUpgrades makes the entries and in which they are then
      // initialised.
      numbers.push_back(n);
    }
    fx.AddUpgrades(numbers);
    EXPECT_EQ(fx.ActiveEntry().*c.Field, c.Result);
  }
}

TEST(WeaponUpgrades, WithoutItsTargetEntryATuningUpgradeChangesNothing) {
  UpgradeFixture fx;
  fx.AddWeaponEntries({10, 10, 10, 10});
  // No entry has this id, so the target lookup fails. The change must precede AddUpgrades, which
  // makes the entries and initialises them in one go.
  fx.Retarget(5, "WST_000009");
  fx.Retarget(16, "WST_000009");
  fx.SetValues(UpgradeId(5), 0, {2});
  fx.SetValues(UpgradeId(16), 0, {2, 3});
  fx.AddUpgrades({5, 16});
  EXPECT_EQ(fx.ActiveEntry().ValueB, FP(10));
  EXPECT_EQ(fx.ActiveEntry().ValueC, FP(10));
  // CA_300016's scale belongs to its target change and is skipped with it.
  EXPECT_EQ(fx.Stats(0).ActiveSkillScaleRate, FP::_1);
  // A missing target does not hold the entry back: it still counts as initialised.
  EXPECT_TRUE(fx.Upgrade(5).IsInit);
}

TEST(WeaponUpgrades, InitialisationRunsOnceEvenWhenRepeated) {
  UpgradeFixture fx;
  fx.AddWeaponEntries({10, 10, 10, 10});
  fx.SetValues(UpgradeId(5), 0, {2});
  fx.SetValues(UpgradeId(57), 0, {0.5f});
  fx.AddUpgrades({5, 57});
  // AddUpgrades has already initialised both entries, so this is the second run. Without the
  // IsInit mark ValueB would reach 14 and the attack rate 2.
  EventSystemContainer::AllAbility_OnInitialize(fx.F(), fx.Owner());
  EXPECT_EQ(fx.ActiveEntry().ValueB, FP(12));
  EXPECT_EQ(fx.Stats(0).AttackRate, Fp(1.5));
}

}  // namespace
}  // namespace bc::sim::upgrade_test
