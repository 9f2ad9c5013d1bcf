/*
 * Tests the methods that table rows offer on top of their data: formatted descriptions and titles,
 * numbered values, quest goals and sprites. The rows are built by hand, but their methods look up
 * values in the global data center and texts in the global localisation table, so UseCenter and
 * UseTexts have to run before such a method is called. Small builder functions supply value rows
 * whose ids match those set in the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "data/tables/table_loader.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/resources.h"

namespace bc::data::test {
namespace {

// A data center holding one ability, one weapon skill and one quest with the given numbers.
void UseCenter(const AbilityValueTable& ability_values, const WeaponSkillValueTable& skill_values, const QuestTable& quest) {
  // Each container gets a single row. The ability row takes its id from the value row so that the
  // two belong together.
  auto center = std::make_shared<GameDataCenter>();
  AbilityTable ability;
  ability.Id = ability_values.Id;
  ability.StringId = "CA_000001";
  center->AbilityTable = DataContainer<AbilityTable>(std::make_shared<std::vector<AbilityTable>>(1, ability));
  center->AbilityValueTable =
      DataContainer<AbilityValueTable>(std::make_shared<std::vector<AbilityValueTable>>(1, ability_values));
  center->WeaponSkillValueTable =
      DataContainer<WeaponSkillValueTable>(std::make_shared<std::vector<WeaponSkillValueTable>>(1, skill_values));
  center->QuestTable = DataContainer<QuestTable>(std::make_shared<std::vector<QuestTable>>(1, quest));
  // Replaces the global center, so numbers from an earlier test are no longer seen.
  TableLoader::SetGameDataCenter(std::move(center));
}

// The localisation table holds exactly these English texts, English being current.
void UseTexts(const std::map<std::string, std::string>& texts) {
  auto asset = std::make_shared<LocalizationData>();
  asset->LanguagesIsoCode = {"en"};
  asset->Languages = {"English"};
  LocalizationData::SetInstance(asset);
  // The sheet starts with a row of column names and a row of column types; the texts follow with
  // ids counted from 1.
  std::string sheet = "Id,StringId,en\nint,string,string\n";
  int id = 0;
  // The quotes keep a comma in the text, as in "{1,x} bad alignment", inside one cell. Quotes in
  // the text itself are not escaped, so callers must not pass any.
  for (const auto& [key, text] : texts) sheet += core::Format("{0},{1},\"{2}\"\n", ++id, key, text);
  // An empty result means no error. A fatal check in a helper leaves only the helper, so the
  // calling test goes on.
  ASSERT_EQ(VLocalization::Initialize(sheet), "");
  VLocalization::ChangeLanguage("en");
}

// Seen by number, ConditionValue is 0, ValueA is 1, ValueB is 2 and ValueG is 7. The fractions are
// exact in binary, so the tests can compare floats for equality.
AbilityValueTable AbilityValues() {
  AbilityValueTable values;
  values.Id = 7;
  values.StringId = "CA_000001";
  values.ConditionValue = 2;
  values.ValueA = 15.5f;
  values.ValueB = 0.25f;
  values.ValueG = 7.5f;
  return values;
}

// Here ValueA is number 1, ValueI is 9 and ValueJ is 10, the highest one in range.
WeaponSkillValueTable SkillValues() {
  WeaponSkillValueTable values;
  values.Id = 3;
  values.StringId = "WST_000003";
  values.ValueA = 1.5f;
  values.ValueI = 8.75f;
  values.ValueJ = 9.25f;
  return values;
}

// With these numbers the goals rise in steps of 10, 15 and 20, giving totals of 10, 25 and 45.
QuestTable Quest() {
  QuestTable quest;
  quest.Id = 11;
  quest.StringId = "Q";
  quest.QuestGoal = 10;
  quest.QuestMinusValue = 1;
  quest.QuestMultValue = 5;
  quest.Title = "quest_title";
  return quest;
}

// The number in a placeholder picks a table value: "{1}...{0}" shows ValueA and then
// ConditionValue, "15.5...2". A format suffix is kept, so 0.25 under P0 becomes "25%", and a
// number past the last value shows 0.
TEST(RowMethods, DescriptionsRenumberPlaceholdersInOrderOfAppearance) {
  UseCenter(AbilityValues(), SkillValues(), Quest());
  AbilityTable ability;
  ability.Id = 7;
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{1}...{0}", "15.5...2"},
      {"no numbers", "no numbers"},
      {"{1} and {1}", "15.5 and 15.5"},
      {"{2:P0} / {7}", "25% / 7.5"},
      {"{8}", "0"},
      // Ten and more placeholders keep their own numbers.
      {"{0}{0}{0}{0}{0}{0}{0}{0}{0}{0}{1}", "222222222215.5"},
  };
  for (const auto& c : cases) {
    // Both keys get the same text, so the description and the alert message must format alike.
    UseTexts({{"desc", c.text}, {"alert", c.text}});
    ability.Desc = "desc";
    ability.AlertMessage = "alert";
    EXPECT_EQ(ability.GetDesc(), c.expected) << c.text;
    EXPECT_EQ(ability.GetAlertMessage(), c.expected) << c.text;
  }

  WeaponSkillTable skill;
  skill.Id = 3;
  skill.Desc = "skill";
  UseTexts({{"skill", "{9} after {1}"}});
  EXPECT_EQ(skill.GetDesc(), "8.75 after 1.5");
}

TEST(RowMethods, MalformedPlaceholderGivesTheLocalisedTextAndAnError) {
  UseCenter(AbilityValues(), SkillValues(), Quest());
  engine::LogCapture log;
  AbilityTable ability;
  ability.Id = 7;
  ability.Desc = "desc";
  // Each text is returned untouched, even "{{1}}", whose doubled braces are not reduced, and each
  // adds one entry to the log, hence the count of 4.
  for (const std::string text : {"{x} broken", "{1", "{1,x} bad alignment", "{{1}}"}) {
    UseTexts({{"desc", text}});
    EXPECT_EQ(ability.GetDesc(), text);
  }
  EXPECT_EQ(log.Entries().size(), 4u);
  QuestTable quest = Quest();
  UseTexts({{"quest_title", "goal {z}"}});
  EXPECT_EQ(quest.GetTitle(2), "goal {z}");
}

// Abilities have values 0 to 7 and weapon skills go up to 10. Numbers outside the range, negative
// ones included, give 0 instead of an error.
TEST(RowMethods, TableValueBounds) {
  UseCenter(AbilityValues(), SkillValues(), Quest());
  AbilityTable ability;
  ability.Id = 7;
  EXPECT_EQ(ability.GetTableValue(0), 2.0f);
  EXPECT_EQ(ability.GetTableValue(1), 15.5f);
  EXPECT_EQ(ability.GetTableValue(7), 7.5f);
  EXPECT_EQ(ability.GetTableValue(8), 0.0f);
  EXPECT_EQ(ability.GetTableValue(-1), 0.0f);
  WeaponSkillTable skill;
  skill.Id = 3;
  EXPECT_EQ(skill.GetTableValue(10), 9.25f);
  EXPECT_EQ(skill.GetTableValue(11), 0.0f);
  // Without a value row every number is 0.
  ability.Id = 99;
  EXPECT_EQ(ability.GetTableValue(1), 0.0f);
}

TEST(RowMethods, QuestGoalsAndTitles) {
  UseCenter(AbilityValues(), SkillValues(), Quest());
  const QuestTable quest = Quest();
  EXPECT_EQ(quest.GetTableValue(0, 0), 0.0f);
  EXPECT_EQ(quest.GetTableValue(1, 0), 10.0f);
  EXPECT_EQ(quest.GetTableValue(2, 0), 25.0f);
  EXPECT_EQ(quest.GetTableValue(3, 0), 45.0f);
  // Any progress index other than those with a goal gives 0, as here with 1 in second place.
  EXPECT_EQ(quest.GetTableValue(3, 1), 0.0f);
  UseTexts({{"quest_title", "Reach {0}"}});
  EXPECT_EQ(quest.GetTitle(3), "Reach 45");

  // Halfway terms go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
  EXPECT_EQ(QuestGoalAt(2, 0.5f, 1.0f, 1), 2.0f);
  EXPECT_EQ(QuestGoalAt(3, 0.5f, 1.0f, 1), 4.0f);
  EXPECT_EQ(QuestGoalAt(0, 0.5f, 1.0f, 2), 0.0f + 2.0f);
}

TEST(RowMethods, ItemTitleFormatsOnlyMasteryStatItems) {
  UseTexts({{"stat", "Attack +{0}%"}});
  ItemTable item;
  item.Title = "stat";
  // Type 5 has the number put into its title; type 1 returns the text with the placeholder still
  // in it.
  item.Type = 5;
  EXPECT_EQ(item.GetTitle(12.5f), "Attack +12.5%");
  item.Type = 1;
  EXPECT_EQ(item.GetTitle(12.5f), "Attack +{0}%");

  // A broken title is shown as it is, with an error in the log.
  engine::LogCapture log;
  // Only one argument is passed, number 0, so "{1}" cannot be filled.
  UseTexts({{"stat", "Attack +{1}%"}});
  item.Type = 5;
  EXPECT_EQ(item.GetTitle(12.5f), "Attack +{1}%");
  EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(RowMethods, SpritesAndPreviewComeFromTheSampleAtlases) {
  // Starts from the source directory given at build time, so the test does not depend on the
  // working directory.
  engine::Resources::SetRoot(std::filesystem::path(BC_SOURCE_DIR) / "content");
  WeaponTable weapon;
  weapon.ImageName = "img_weapon_plum";
  weapon.UIImageName = "ui_weapon_plum";
  weapon.HideImageName = "img_weapon_plum_hide";
  weapon.PreviewName = "Preview_Plum";
  ASSERT_TRUE(weapon.GetSprite());
  EXPECT_EQ(weapon.GetSprite()->name(), "img_weapon_plum");
  EXPECT_EQ(weapon.GetSprite()->atlas(), "UI_OutGame");
  EXPECT_TRUE(weapon.GetUISprite());
  EXPECT_TRUE(weapon.GetHideSprite());
  EXPECT_FALSE(weapon.GetUIWhiteSprite());  // no name given
  EXPECT_TRUE(weapon.GetPreviewObject());
  weapon.PreviewName = "Missing";
  EXPECT_FALSE(weapon.GetPreviewObject());

  AbilityTable ability;
  const struct {
    EAbilityClass cls;
    const char* sprite;
  } classes[] = {{EAbilityClass::Attack, "icon_ability_attack"},
                 {EAbilityClass::Defense, "icon_ability_defense"},
                 {EAbilityClass::Utility, "icon_ability_utility"}};
  // The icon follows from the ability class alone; no image name is set on the row.
  for (const auto& c : classes) {
    ability.AbilityClass = c.cls;
    ASSERT_TRUE(ability.GetAbilityTypeSprite());
    EXPECT_EQ(ability.GetAbilityTypeSprite()->name(), c.sprite);
  }
  ability.AbilityClass = EAbilityClass::None;
  EXPECT_EQ(ability.GetAbilityTypeSprite(), nullptr);

  ItemTable item;
  item.IconName = "icon_item_1001";
  item.Type = 1;
  EXPECT_TRUE(item.GetSprite());
  // The icon name stays the same and only the type changes, which shows that the type decides
  // where the sprite is looked up.
  item.Type = 0;
  EXPECT_FALSE(item.GetSprite());  // a mastery icon is not in the interface atlas
}

}  // namespace
}  // namespace bc::data::test
