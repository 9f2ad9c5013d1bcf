/*
 * Checks how WeaponShifter turns a skill and its upgrades into range indicators, weapon effects
 * and a fade for ghost form. The fixture registers pool templates for the indicators and the
 * effect, Start brings up the pool manager, and Shifter builds a weapon with the child objects the
 * component refers to. Tests then set the skill data and read the result from the range group's
 * children or from the manager's active objects.
 */
#include "battle/views/weapon_shifter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

using fw::FP;

// The code goes into StringId. What a and b mean depends on that code: for "WU_000003" they are
// the number of indicators and the angle they spread over.
sim::PlayerSkillData Skill(std::string_view code, FP a, FP b = FP::_0) {
  sim::PlayerSkillData data;
  data.StringId = code;
  data.ValueA = a;
  data.ValueB = b;
  return data;
}

// A turn in (-180, 180].
float Signed(float degrees) {
  // fmod keeps the sign of its input and stays within one full turn, so a single correction is
  // enough: 330 becomes -30, and -180 becomes 180.
  float turned = std::fmod(degrees, 360.0f);
  if (turned > 180) turned -= 360;
  if (turned <= -180) turned += 360;
  return turned;
}

class WeaponShifterTest : public PoolFixture {
 protected:
  // The rows are in place before a test calls Start.
  WeaponShifterTest() {
    for (const char* key : {"Range_Brush", "Range_Ocean", "Range_Fire", "PlumSword_Skill"}) {
      AddRow(key, Template(key), 1);
    }
  }

  // Range group, character and weapon model are separate children, so a test can move or turn one
  // and see which of them a result follows.
  WeaponShifter& Shifter() {
    engine::GameObject& weapon = scene.CreateGameObject("Weapon");
    auto& shifter = weapon.AddComponent<WeaponShifter>();
    shifter.skillRangeGroup = engine::ObjectRef<engine::GameObject>(&weapon.AddChild("SkillRange"));
    shifter.objCharacterModel = engine::ObjectRef<engine::GameObject>(&weapon.AddChild("Character"));
    shifter.objWeaponModel = engine::ObjectRef<engine::GameObject>(&weapon.AddChild("Model"));
    return shifter;
  }

  // The shown indicators under the range group: name and forward turn.
  static std::vector<std::pair<std::string, float>> Ranges(const WeaponShifter& shifter) {
    std::vector<std::pair<std::string, float>> shown;
    for (const auto& child : shifter.skillRangeGroup->children()) {
      // Indicators that were put away may still be children of the group, so hidden ones are
      // skipped.
      if (!child->activeSelf()) continue;
      // Pooled objects carry a suffix after their key, and cutting at the last underscore gives
      // the key back: "Range_Brush_7" would become "Range_Brush".
      shown.emplace_back(child->name().substr(0, child->name().rfind('_')),
                         Signed(child->transform().localRotation.eulerAngles().z));
    }
    return shown;
  }
};

TEST_F(WeaponShifterTest, TheBrushUpgradesLayOutTheRange) {
  struct Case {
    const char* name;
    std::vector<sim::PlayerSkillData> upgrades;
    std::vector<float> turns;
  };
  // A fan starts at minus half its angle and spreads evenly to plus half: three over 60 are 30
  // apart, at -30, 0 and 30, and two over 90 sit at -45 and 45. A fan of one stays at the start,
  // -30. In "fan beats stretch" the stretch comes first in the list and the fan still decides the
  // layout.
  const std::vector<Case> cases = {
      {"fan of three over 60", {Skill("WU_000003", 3, 60)}, {-30, 0, 30}},
      {"fan of one sits at minus half", {Skill("WU_000003", 1, 60)}, {-30}},
      {"fan of none", {Skill("WU_000003", 0, 60)}, {}},
      {"fan below one raw unit", {Skill("WU_000003", FP::FromRaw(0), 60)}, {}},
      {"fan beats stretch", {Skill("WU_000004", 2), Skill("WU_000003", 2, 90)}, {-45, 45}},
      {"no upgrade", {Skill("WU_000001", 5)}, {0}},
  };
  auto& manager = Start();
  WeaponShifter& shifter = Shifter();
  for (const Case& c : cases) {
    // The same shifter goes through the cases in turn, so each call must also clear what the
    // previous one showed.
    shifter.SetCurPlayerSkillData(Skill("WST_000001", 2), c.upgrades);
    const auto ranges = Ranges(shifter);
    ASSERT_EQ(ranges.size(), c.turns.size()) << c.name;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      EXPECT_EQ(ranges[i].first, "Range_Brush") << c.name;
      EXPECT_NEAR(ranges[i].second, c.turns[i], 1e-3) << c.name << " #" << i;
    }
  }
  // The largest fan has three indicators, so a pool that still counts three after six layouts has
  // made no extra ones.
  EXPECT_EQ(manager.GetPool("Range_Brush")->Count(), 3) << "old indicators are reused";
}

TEST_F(WeaponShifterTest, TheStretchScalesTheBrushByLength) {
  Start();
  WeaponShifter& shifter = Shifter();
  shifter.SetCurPlayerSkillData(Skill("WST_000001", 2), {Skill("WU_000004", FP::FromFraction(3, 2))});
  const auto& ranges = shifter.skillRangeGroup->children();
  ASSERT_EQ(ranges.size(), 1u);
  // The skill's value 2 sets the width, and the upgrade's 3/2 multiplies it for the length: 2 *
  // 1.5 = 3.
  EXPECT_EQ(ranges[0]->transform().localScale, (engine::Vector3{2, 3, 0}));
  EXPECT_EQ(ranges[0]->transform().localPosition, (engine::Vector3{}));
}

TEST_F(WeaponShifterTest, EachSkillShowsItsOwnRangeAndAnUnknownOneClears) {
  Start();
  WeaponShifter& shifter = Shifter();
  struct Case {
    const char* code;
    std::vector<std::string> shown;
  };
  // The order matters: the skill that shows nothing comes last, when the indicator of "WST_000005"
  // is still up and has to be removed.
  for (const Case& c : {Case{"WST_000003", {"Range_Ocean"}}, Case{"WST_000005", {"Range_Fire"}},
                        Case{"WST_000002", {}}}) {
    shifter.SetCurPlayerSkillData(Skill(c.code, 1), {});
    std::vector<std::string> shown;
    for (const auto& [name, turn] : Ranges(shifter)) shown.push_back(name);
    EXPECT_EQ(shown, c.shown) << c.code;
  }
}

TEST_F(WeaponShifterTest, TheFannedEffectFollowsTheWeaponAndGoesBackAfterFiveSeconds) {
  auto& manager = Start();
  WeaponShifter& shifter = Shifter();
  // The character is moved and the weapon model is turned, so the checks can tell that an effect
  // takes its position from the one and its rotation from the other.
  shifter.objCharacterModel->transform().localPosition = {4, 5, 0};
  shifter.objWeaponModel->transform().localRotation = engine::Quaternion::Euler(0, 0, 90);
  shifter.SetCurPlayerSkillData(Skill("WST_000001", 1), {Skill("WU_000003", 3, 60)});
  shifter.A_WeaponEffect();

  const auto effects = manager.ActiveObjects("PlumSword_Skill");
  ASSERT_EQ(effects.size(), 3u);
  // The weapon's turn of 90 degrees plus the fan's -30, 0 and 30.
  const float expected[] = {60, 90, 120};
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const engine::GameObject& effect = effects[i]->gameObject();
    EXPECT_EQ(effect.parent(), &Category()) << "no parent: the pool's own";
    EXPECT_NEAR(effect.position().x, 4, 1e-5);
    EXPECT_NEAR(effect.position().y, 5, 1e-5);
    EXPECT_NEAR(effect.rotation().eulerAngles().z, expected[i], 1e-3) << i;
  }
  // The two runs end at 4.9 and 5.1 seconds, on either side of the five second lifetime.
  RunSeconds(4.9);
  EXPECT_EQ(manager.ActiveObjects("PlumSword_Skill").size(), 3u);
  RunSeconds(0.2);
  EXPECT_TRUE(manager.ActiveObjects("PlumSword_Skill").empty());
}

TEST_F(WeaponShifterTest, GhostFormFadesTheWeaponOverHalfASecond) {
  Start();
  WeaponShifter& shifter = Shifter();
  auto& blade = shifter.gameObject().AddChild("Blade").AddComponent<engine::SpriteRenderer>();
  shifter.weaponSpriteList.emplace_back(&blade);
  shifter.SetGhostEffect(true);
  // Halfway through, the test asks just for an alpha strictly between 0 and 1, which leaves the
  // shape of the fade open. The next run takes the total to 0.55 seconds, a little past the end,
  // where the value must be exact.
  RunSeconds(0.25);
  EXPECT_GT(blade.color.a, 0.0f);
  EXPECT_LT(blade.color.a, 1.0f);
  RunSeconds(0.3);
  EXPECT_EQ(blade.color.a, 0.0f);
  shifter.SetGhostEffect(false);
  RunSeconds(0.55);
  EXPECT_EQ(blade.color.a, 1.0f);
}

}  // namespace
}  // namespace bc::battle
