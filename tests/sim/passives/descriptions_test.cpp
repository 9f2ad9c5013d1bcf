/*
 * Checks the texts the active weapon skills build from their table rows, and that the authored
 * passive assets load under their expected paths and types. Row fills the skill and value tables
 * in memory, UseTables then publishes them, and Desc asks the matching asset for its text, so rows
 * added after UseTables stay unseen until it is called again.
 */
#include <gtest/gtest.h>

#include "tests/sim/passives/passive_fixture.h"

namespace bc::sim::passive_test {
namespace {

class DescriptionsTest : public PassiveFixture {
 protected:
  // Adds the skill row and the value row under the same id, as a description needs both. The id is
  // built for a single digit k.
  void Row(int k, std::string desc, float a, float b, float c) {
    const std::string id = "WST_00000" + std::to_string(k);
    data::WeaponSkillTable row;
    row.Id = k;
    row.StringId = id;
    row.Desc = std::move(desc);
    WeaponSkill.push_back(row);
    data::WeaponSkillValueTable values;
    values.Id = k;
    values.StringId = id;
    values.ValueA = a;
    values.ValueB = b;
    values.ValueC = c;
    WeaponSkillValue.push_back(values);
  }
  std::string Desc(int k) {
    const auto* asset = GetPlayerSkillAsset(F(), "WST_00000" + std::to_string(k), EPlayerSkillType::Active);
    // The marker keeps a missing asset apart from an asset whose description is empty.
    return asset != nullptr ? asset->GetDesc() : "<no asset>";
  }
};

TEST_F(DescriptionsTest, EachSkillFillsItsOwnNumbersIntoItsText) {
  const std::string text = "[{0}] [{1}]";
  struct Case {
    int Kind;
    std::string Expected;
  };
  // Values A 1.5, B 4, C 0.2 on every row; only 4, 5 and 6 format.
  for (int k = 1; k <= 8; ++k) Row(k, k == 4 ? text : (k == 5 || k == 6 ? "[{0}]" : "plain {0} {1}"), 1.5f, 4.0f, 0.2f);
  UseTables();
  for (const Case& c : {Case{1, "plain {0} {1}"}, Case{2, "plain {0} {1}"}, Case{3, "plain {0} {1}"}, Case{4, "[4] [0.2]"},
                        Case{5, "[0.2]"}, Case{6, "[1.5]"}, Case{7, "plain {0} {1}"}, Case{8, "plain {0} {1}"}}) {
    EXPECT_EQ(Desc(c.Kind), c.Expected) << c.Kind;
  }
}

TEST_F(DescriptionsTest, MissingRowsGiveNoTextAndABrokenTextIsShownAsWritten) {
  Row(4, "{0} then {5}", 1, 2, 3);
  // Adds a skill row with no value row, which Row cannot do.
  WeaponSkill.push_back([] {
    data::WeaponSkillTable row;
    row.Id = 6;
    row.StringId = "WST_000006";
    row.Desc = "{0}";
    return row;
  }());
  UseTables();
  EXPECT_EQ(Desc(1), "");  // no skill row
  EXPECT_EQ(Desc(6), "");  // no value row
  // One placeholder without a value leaves the whole text unformatted; even {0} is not filled in.
  EXPECT_EQ(Desc(4), "{0} then {5}");
}

TEST_F(DescriptionsTest, SampleRowsKeepTheirLocalisationKeys) {
  // The shipped rows name localisation keys without placeholders; the
  // description is the key itself.
  for (int k = 1; k <= 8; ++k) Row(k, "weapon_skill_desc_" + std::to_string(k), 2.0f, 4.0f, 0.2f);
  UseTables();
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Desc(k), "weapon_skill_desc_" + std::to_string(k));
}

TEST_F(DescriptionsTest, AuthoredAssetsAreTheRegisteredKinds) {
  // A fresh store, so the assets the fixture has already added do not enter the count.
  fw::AssetStore store;
  RegisterPassiveAssetTypes(store);
  // Eight passives, eight active skills and four area prototypes make 20; adding an authored asset
  // to the folder means changing this number.
  EXPECT_EQ(store.LoadDirectory(PassiveContent()), 20);
  for (int k = 1; k <= 8; ++k) {
    const std::string n = std::to_string(k);
    EXPECT_NE(store.Find<PlayerSkillBase>("Resources/AssetObject/Ability/CA_10000" + n), nullptr) << k;
    EXPECT_NE(store.Find<PlayerSkillBase>("Resources/AssetObject/Ability/WST_00000" + n), nullptr) << k;
  }
  // Looking up the concrete class, not just the base, shows that the type name in the asset led to
  // the right kind.
  EXPECT_NE(store.Find<CA_100003>("Resources/AssetObject/Ability/CA_100003"), nullptr);
  EXPECT_NE(store.Find<WST_000004>("Resources/AssetObject/Ability/WST_000004"), nullptr);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NE(store.Find<fw::EntityPrototype>("Resources/EntityPrefab/AOE/AOE_00000" + std::to_string(k) + "EntityPrototype"), nullptr);
  }
}

}  // namespace
}  // namespace bc::sim::passive_test
