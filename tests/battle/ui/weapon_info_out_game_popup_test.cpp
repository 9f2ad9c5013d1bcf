/*
 * Checks that the popup writes a skill's title and description into its lower labels, leaves the
 * weapon title empty, and closes by deactivating its panel.
 */
#include "battle/ui/weapon_info_out_game_popup.h"

#include <gtest/gtest.h>

#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

class WeaponInfoPopupTest : public PoolFixture {};

TEST_F(WeaponInfoPopupTest, ShowsTheSkillInTheLowerLabelsAndClosesByHiding) {
  engine::GameObject& panel = scene.CreateGameObject("WeaponInfo");
  auto& popup = panel.AddComponent<WeaponInfo_OutGame_Popup>();
  // Builds a label as a child of the panel and returns a link to it; the popup is made in code
  // here, so the test fills its links by hand.
  auto label = [&panel](const char* name) {
    return engine::ObjectRef<engine::TextLabel>(&panel.AddChild(name).AddComponent<engine::TextLabel>());
  };
  popup.textWeaponTite = label("WeaponTitle");
  popup.textElseTitle = label("Title");
  popup.textElseDesc = label("Desc");

  data::WeaponSkillTable skill;
  skill.Title = "Plum Blossom";
  skill.Desc = "Slashes in a fan.";
  popup.ShowSkillInfo(skill);
  EXPECT_EQ(popup.textElseTitle->text, "Plum Blossom");
  EXPECT_EQ(popup.textElseDesc->text, skill.GetDesc());
  EXPECT_TRUE(popup.textWeaponTite->text.empty());

  popup.OnClickClosePopup();
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace bc::battle
