/*
 * Opens the ability list and the weapon panel over a running local battle and checks what they
 * list, show and do on taps. Skills reach a popup through the simulation: SetOwned writes a holder
 * entity into the frame and steps the stage, and the next OpenPopup or Show reads it. Changing the
 * owned skills alone is therefore not enough; the popup has to be shown again. Ability rows for a
 * small level chain are added to the static table data before the battle starts. The weapon tests
 * build on the same fixture and add a fixed total attack and a fixed set of skills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ui/ability_info_popup.h"
#include "battle/ui/ui_skill_item.h"
#include "battle/ui/weapon_info_popup.h"
#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/input/touch_feed.h"
#include "shell/UI/ToolTip/tool_tip_system.h"
#include "shell/UI/localization_text.h"
#include "sim/skills/player_skill_data.h"
#include "tests/battle/views/view_stage.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle {
namespace {

using data::EPlayerSkillType;
using fw::FP;

// One skill to give a player: `id` is the StringId its table row is found by, and `type` is stored
// beside it in the skill data, so the two must agree for the popup to look in the right table.
struct Owned {
  const char* id;
  EPlayerSkillType type;
};

// The authored info popups over a running local battle; the local
// player's skills are set by hand so each case owns exactly what it lists.
class InfoPopupsTest : public ::testing::Test {
 protected:
  testing::ViewStage stage;

  // The rows go in before Start, so that the battle and its views come up with the extended
  // ability table.
  void SetUp() override {
    AddAbilityChainRows();
    ASSERT_TRUE(stage.Start());
    stage.InitViews();
  }

  // A1 levels up into A2; B1 stands alone.
  static void AddAbilityChainRows() {
    auto rows = std::make_shared<std::vector<data::AbilityTable>>();
    const auto sample = data::TableLoader::GetTableList<data::AbilityTable>();
    ASSERT_TRUE(sample.has_value());
    // The existing rows are copied along because the new list replaces the whole ability table;
    // without them the CA_ ids used by the weapon tests would not be found.
    for (const auto& row : *sample) rows->push_back(*row);
    // Title and Desc are derived from the id, so A2 must show up as "title_A2". An empty `next`
    // ends the chain.
    auto add = [&rows](std::int32_t id, const char* stringId, const char* next, std::int32_t level) {
      data::AbilityTable row;
      row.Id = id;
      row.StringId = stringId;
      row.Title = std::string("title_") + stringId;
      row.Desc = std::string("desc_") + stringId;
      row.Grade = data::EAbilityGrade::Bronze;
      row.PlayerSkillType = EPlayerSkillType::Ability;
      row.Level = level;
      row.NextAbilityId = next;
      rows->push_back(row);
    };
    add(990001, "A1", "A2", 1);
    add(990002, "A2", "", 2);
    add(990003, "B1", "", 1);
    // Works on a copy of the current data center: the other tables carry over, and the shared one
    // is not changed in place.
    auto center = std::make_shared<data::GameDataCenter>(*data::TableLoader::GameDataCenter());
    center->AbilityTable = data::DataContainer<data::AbilityTable>(rows);
    data::TableLoader::SetGameDataCenter(center);
  }

  // Gives player `slot` a new skill holder with exactly `owned`, in order,
  // and steps until the verified frame holds it.
  void SetOwned(int slot, std::vector<Owned> owned) {
    // Slot and list are captured by value, so the edit has its own copies no matter when the stage
    // runs it.
    stage.Edit([slot, owned](sim::BattleFrame& f) {
      const fw::EntityRef holder = f.Create();
      sim::PlayerSkill skill;
      skill.PlayerSkillDataList = f.AllocateList<fw::EntityRef>(8);
      f.Add<sim::PlayerSkill>(holder, skill);
      // Pointing the slot at the new holder is what replaces the earlier skills; the previous
      // holder's list is not emptied or reused.
      f.Globals().PlayerSkillArray[slot] = holder;
      for (const Owned& o : owned) {
        sim::PlayerSkillData data;
        data.StringId = std::string_view(o.id);
        data.MPlayerRef = fw::PlayerRef::FromSlot(slot);
        data.MPlayerSkillType = o.type;
        const fw::EntityRef entry = f.Create();
        f.Add(entry, data);
        // The list is resolved again from the component in the frame for each entry. `skill` is
        // only the local value that was copied in, and no reference is kept across Create and Add.
        f.ResolveList(f.Get<sim::PlayerSkill>(holder).PlayerSkillDataList).Add(entry);
      }
    });
    stage.Frames(30);
  }

  // Returns the ids in child order, so the comparison checks the order too. A child without an
  // entry component yields "<no entry>", which shows up in the mismatch instead of crashing, and
  // an inactive child fails on its own.
  static std::vector<std::string> ListedIds(const AbilityInfoPopup& popup) {
    std::vector<std::string> ids;
    for (const auto& child : popup.contents->children()) {
      const auto* entry = child->GetComponent<UISkillItem>();
      ids.push_back(entry != nullptr ? entry->mPlayerSkillData.StringId.ToString() : "<no entry>");
      EXPECT_TRUE(child->activeSelf()) << ids.back();
    }
    return ids;
  }
};

// One entry per chain at its highest owned level, rebuilt from scratch on
// every opening; the hide button closes the popup.
TEST_F(InfoPopupsTest, AbilityListShowsEachChainAtItsHighestOwnedLevel) {
  auto* popup = stage.Scene().Get<AbilityInfoPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->contents && popup->item && popup->hideButton);

  // The first two cases own the same chain in opposite orders and must both give A2, so the level
  // decides and not the position. B1 before A1 shows that separate chains keep the order they were
  // gained in. An Upgrade skill is left out, and owning nothing gives an empty list rather than
  // the previous case's entries.
  const struct {
    std::vector<Owned> owned;
    std::vector<std::string> listed;
  } cases[] = {
      {{{"A1", EPlayerSkillType::Ability}, {"A2", EPlayerSkillType::Ability}}, {"A2"}},
      {{{"A2", EPlayerSkillType::Ability}, {"A1", EPlayerSkillType::Ability}}, {"A2"}},
      {{{"A1", EPlayerSkillType::Ability}}, {"A1"}},
      {{{"B1", EPlayerSkillType::Ability}, {"A1", EPlayerSkillType::Ability}}, {"B1", "A1"}},
      {{{"A1", EPlayerSkillType::Ability}, {"CA_300002", EPlayerSkillType::Upgrade}}, {"A1"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    SetOwned(0, c.owned);
    popup->OpenPopup();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(ListedIds(*popup), c.listed) << "first owned: " << (c.owned.empty() ? "none" : c.owned[0].id);
  }
  EXPECT_FALSE(popup->item->gameObject().activeSelf()) << "the template itself stays hidden";

  // A2 has level 2, so of the five pips those at index 0 and 1 are lit and 2 to 4 are dark.
  SetOwned(0, {{"A2", EPlayerSkillType::Ability}});
  popup->OpenPopup();
  ASSERT_EQ(popup->contents->children().size(), 1u);
  const auto* entry = popup->contents->children()[0]->GetComponent<UISkillItem>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->title, "title_A2");
  ASSERT_EQ(entry->levelSlots.size(), 5u);
  for (std::size_t i = 0; i < entry->levelSlots.size(); ++i) {
    EXPECT_EQ(entry->levelSlots[i]->activeSelf(), i < 2) << "pip " << i << " of a level-2 ability";
    // A copied entry must point at the pips below its own level group. If its references still led
    // to the template, lighting them would change the hidden original.
    EXPECT_EQ(entry->levelSlots[i]->parent(), entry->levelGroup.Get()) << "the copy's own pips";
  }

  ASSERT_TRUE(popup->hideButton->Click());
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

// Advanced abilities trade the pips for their marker; weapon skills show
// neither.
TEST_F(InfoPopupsTest, LevelDisplayFollowsGradeAndKind) {
  auto* popup = stage.Scene().Get<AbilityInfoPopup>();
  ASSERT_NE(popup, nullptr);
  // The template entry is used directly, since SetLevel needs no owned skill and no opened popup.
  UISkillItem& entry = *popup->item.Get();
  // The weapon flag wins over the advanced one: with both set, neither the pips nor the marker
  // show. Level 3 is the same throughout, so the two flags alone make the difference.
  const struct {
    bool isAdvanced, isWeaponSkill;
    int level;
    bool levelGroupShown, advancedShown;
    std::size_t pipsShown;
  } cases[] = {
      {false, false, 3, true, false, 3},
      {true, false, 3, false, true, 0},
      {false, true, 3, false, false, 0},
      {true, true, 3, false, false, 0},
  };
  for (const auto& c : cases) {
    entry.SetLevel(c.isAdvanced, c.isWeaponSkill, c.level);
    EXPECT_EQ(entry.levelGroup->activeSelf(), c.levelGroupShown) << c.isAdvanced << c.isWeaponSkill;
    EXPECT_EQ(entry.advanced->activeSelf(), c.advancedShown) << c.isAdvanced << c.isWeaponSkill;
    // With the group hidden the pips can't be seen, so their own state is not compared.
    if (!c.levelGroupShown) continue;
    std::size_t shown = 0;
    for (const auto& pip : entry.levelSlots) shown += pip->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.pipsShown);
  }
}

// Adds the weapon panel, already shown once for player slot 0 with one active skill, one passive
// skill and two upgrades. Tests that call Show themselves are therefore on their second showing.
class WeaponInfoPanelTest : public InfoPopupsTest {
 protected:
  WeaponInfoPopup* popup = nullptr;

  void SetUp() override {
    InfoPopupsTest::SetUp();
    popup = stage.Scene().Get<WeaponInfoPopup>();
    ASSERT_NE(popup, nullptr);
    // The tests index two skill entries and four upgrade entries directly, so these sizes are
    // settled before anything else runs.
    ASSERT_EQ(popup->skillItemList.size(), 2u);
    ASSERT_EQ(popup->upgradeItemList.size(), 4u);
    // Total attack 12.5: a half that rounds away from zero.
    dynamic_cast<sim::testing::TestRules&>(sim::BattleRules::Current()).stats[sim::ETotalStat::Attack] =
        FP::FromFraction(25, 2);
    // The active skill is deliberately owned before the passive one; the panel's order can then be
    // told apart from the order of ownership.
    SetOwned(0, {{"WST_000001", EPlayerSkillType::Active},
                 {"CA_100001", EPlayerSkillType::Passive},
                 {"CA_300001", EPlayerSkillType::Upgrade},
                 {"CA_300005", EPlayerSkillType::Upgrade}});
    // Comes after the attack value and the skills are set, since the panel is filled from the
    // frame and the rules at the time of this call.
    popup->Show(*stage.Predicted(), fw::PlayerRef::FromSlot(0));
  }

  static std::string Local(const std::string& key) { return shell::LocalizationText::GetLocalText(key); }
};

TEST_F(WeaponInfoPanelTest, ShowsTheWeaponItsSkillsAndOnlyTheOwnedUpgrades) {
  EXPECT_TRUE(popup->gameObject().activeSelf());
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(1);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(popup->textWeaponTitle->text, Local(weapon->Title));
  EXPECT_EQ(popup->textWeaponAttack->text, "60") << "the level-1 stat row's attack";
  // 12.5 from the fixture's stat is shown as 13; dropping the fraction would give "+12".
  EXPECT_EQ(popup->textWeaponAttackAdd->text, "+13");
  ASSERT_TRUE(popup->imgWeapon->sprite);
  EXPECT_EQ(popup->imgWeapon->sprite->name(), weapon->UIImageName);

  // The passive skill takes entry 0 and the active one entry 1, the reverse of the order in which
  // they were given, so places go by kind.
  EXPECT_EQ(popup->skillItemList[0]->mPlayerSkillData.StringId.View(), "CA_100001");
  EXPECT_EQ(popup->skillItemList[1]->mPlayerSkillData.StringId.View(), "WST_000001");
  const char* upgrades[] = {"CA_300001", "CA_300005"};
  for (std::size_t k = 0; k < 4; ++k) {
    UISkillItem& entry = *popup->upgradeItemList[k].Get();
    // Two owned upgrades fill entries 0 and 1, and entries 2 and 3 have to be hidden.
    EXPECT_EQ(entry.gameObject().activeSelf(), k < 2) << "upgrade entry " << k;
    if (k < 2) {
      EXPECT_EQ(entry.mPlayerSkillData.StringId.View(), upgrades[k]);
    }
  }

  // A player with more upgrades gets the hidden entries back.
  SetOwned(0, {{"CA_300001", EPlayerSkillType::Upgrade},
               {"CA_300002", EPlayerSkillType::Upgrade},
               {"CA_300003", EPlayerSkillType::Upgrade},
               {"CA_300005", EPlayerSkillType::Upgrade}});
  // The same popup is filled again with four upgrades, so entries 2 and 3 must be switched back on
  // and not just left as the last showing had them.
  popup->Show(*stage.Predicted(), fw::PlayerRef::FromSlot(0));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(popup->upgradeItemList[k]->gameObject().activeSelf()) << k;
}

// Every tap fills the detail area; only the active skill (and abilities)
// also raise the tooltip, which the next new touch closes; showing again
// keeps one handler per entry.
TEST_F(WeaponInfoPanelTest, TapsFillTheDetailAndOnlyTheActiveSkillShowsTheTooltip) {
  // The second showing after the one in set-up; handlers added without removing the old ones would
  // count 2 on each entry.
  popup->Show(*stage.Predicted(), fw::PlayerRef::FromSlot(0));
  UISkillItem& passive = *popup->skillItemList[0].Get();
  UISkillItem& active = *popup->skillItemList[1].Get();
  ASSERT_TRUE(passive.toolTip);
  // Taken from the passive entry but raised below by the active one: the entries share one tooltip
  // object, so its hidden state after the passive tap is a real check.
  shell::BaseToolTip& toolTip = *passive.toolTip.Get();
  EXPECT_EQ(popup->upgradeItemList[1]->OnClickEvent.Count(), 1u) << "a second Show replaces the tap handler";

  ASSERT_TRUE(passive.button->Click());
  const auto passiveRow = data::TableLoader::GetTable<data::AbilityTable>("CA_100001");
  EXPECT_EQ(popup->textElseTitle->text, Local(passiveRow->Title));
  EXPECT_EQ(popup->textElseDesc->text, passiveRow->GetDesc());
  EXPECT_FALSE(toolTip.gameObject().activeSelf());
  EXPECT_FALSE(shell::ToolTipSystem::OnActive());

  using Finger = engine::TouchFeed::Finger;
  // The finger goes down before the click, as in a real tap. The tooltip then opens while a touch
  // is already on the screen and must not take that touch for the one that closes it.
  stage.engine.Touches().Queue({Finger{0, {10, 10}, engine::TouchPhase::Began}});
  stage.Frames(1);
  ASSERT_TRUE(active.button->Click());
  const auto activeRow = data::TableLoader::GetTable<data::WeaponSkillTable>("WST_000001");
  EXPECT_EQ(popup->textElseTitle->text, Local(activeRow->Title));
  EXPECT_EQ(popup->textElseDesc->text, activeRow->GetDesc());
  EXPECT_TRUE(toolTip.gameObject().activeSelf());
  EXPECT_TRUE(shell::ToolTipSystem::OnActive());
  EXPECT_EQ(toolTip.header->text, Local(activeRow->Title));
  EXPECT_EQ(toolTip.desc->text, activeRow->GetDesc());

  stage.Frames(2);
  EXPECT_TRUE(toolTip.gameObject().activeSelf()) << "the finger that tapped still rests on the screen";
  // The first finger lifts and a different finger lands elsewhere. The new touch is what closes
  // the tooltip, although it is nowhere near the entry.
  stage.engine.Touches().Queue({Finger{0, {10, 10}, engine::TouchPhase::Ended}});
  stage.engine.Touches().Queue({Finger{1, {50, 50}, engine::TouchPhase::Began}});
  stage.Frames(2);
  EXPECT_FALSE(toolTip.gameObject().activeSelf()) << "the next touch anywhere closes it";
  EXPECT_FALSE(shell::ToolTipSystem::OnActive());

  // The title proves that the tap was handled, so the hidden tooltip is a choice made for upgrades
  // and not a lost click.
  ASSERT_TRUE(popup->upgradeItemList[1]->button->Click());
  const auto upgradeRow = data::TableLoader::GetTable<data::AbilityTable>("CA_300005");
  EXPECT_EQ(popup->textElseTitle->text, Local(upgradeRow->Title));
  EXPECT_FALSE(toolTip.gameObject().activeSelf()) << "upgrades show no tooltip";

  // One tooltip at a time: another one showing hides this one.
  ASSERT_TRUE(active.button->Click());
  // The ability popup's template entry carries a different tooltip object, which allows two to
  // compete. ToolTipSystem has to hide the one on show before it raises the next.
  shell::BaseToolTip* other = stage.Scene().Get<AbilityInfoPopup>()->item->toolTip.Get();
  ASSERT_NE(other, nullptr);
  shell::ToolTipSystem::ShowToolTip(*other, "Header", "Text");
  EXPECT_FALSE(toolTip.gameObject().activeSelf());
  EXPECT_TRUE(other->gameObject().activeSelf());
  EXPECT_EQ(other->header->text, "Header");

  ASSERT_TRUE(popup->hideButton->Click());
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
}  // namespace bc::battle
