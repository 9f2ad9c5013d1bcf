/*
 * Drives the health bar, the boss bar and the notice text as components bound from small JSON
 * templates, then reads back image fills, material values and texts. Each helper registers the
 * component types first, because a template names its components by type string. The health bar
 * sits in the fixture's scene and is read after stepped frames, while the boss bar is read
 * straight after each call. Texts and enemy rows live in static state, so set-up has to fill them
 * before a widget looks up a title or a description.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ui/boss_health_bar.h"
#include "battle/ui/health_bar.h"
#include "battle/ui/hud_widget_prefab_components.h"
#include "battle/ui/notify_font.h"
#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "shell/shell_prefab_components.h"
#include "testsupport/english_texts.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

using engine::Image;

class HudWidgetsTest : public PoolFixture {
 protected:
  // The two rows are the text keys used below: the toad's title and the ability's description. An
  // empty return from the loader counts as success.
  void SetUp() override {
    ASSERT_EQ(testsupport::UseEnglishTexts("Id,StringId,en\r\nint,string,string\r\n"
                                           "1,Boss_Toad,Rotten Toad\r\n2,Ability_Sharp,Sharper blades\r\n"),
              "");
  }

  // A bar built from a template the way the HUD and the character view carry it.
  HealthBar& Bar() {
    RegisterHudWidgetPrefabComponents();
    auto root = shell::InstantiateShellTemplate(core::Json::parse(R"({"name": "HpBar",
        "components": [{"type": "HealthBar", "hp": "Hp", "damaged": "Damaged", "sp": "Shield",
                        "separator": "Separator", "RectWidth": 120, "Thickness": 3}],
        "children": [{"name": "Damaged", "components": [{"type": "Image"}]},
                     {"name": "Hp", "components": [{"type": "Image"}]},
                     {"name": "Shield", "components": [{"type": "Image"}]},
                     {"name": "Separator", "components": [{"type": "Image", "material": "HealthSeparator"}]}]})"));
    // The scene has to take the object: `root` ends with this method, while the caller keeps a
    // reference to the bar inside it.
    scene.AddRootGameObject(root);
    return *root->GetComponent<HealthBar>();
  }
  static float Fill(const engine::ObjectRef<Image>& image) { return image.Get()->fillAmount(); }
  static float Separator(HealthBar& bar, const char* property) {
    return bar.separator.Get()->material()->GetFloat(property);
  }
};

TEST_F(HudWidgetsTest, TheHealthBarSharesOutHealthAndShieldAndStepsEvery300Points) {
  struct Case {
    float hp, maxHp, sp;
    float health, shield, ratio, steps;
  };
  // With 800 of 1000 health and 400 shield the sum 1200 passes the maximum, so health fills
  // 800/1200 and the shield image reaches 1. With 500 and 200 the sum 700 fits, so the shield
  // image fills to 700/1000 behind the health's 0.5. With a shield the steps count the health
  // alone, 800/300; without one they count the maximum, 1000/300.
  const Case cases[] = {
      {500, 1000, 0, 0.5f, 0, 1, 1000 / 300.0f},             // no shield: steps over the maximum
      {800, 1000, 400, 800 / 1200.0f, 1, 800 / 1200.0f, 800 / 300.0f},  // the shield overflows
      {500, 1000, 200, 0.5f, 0.7f, 0.5f, 500 / 300.0f},      // the shield fits
  };
  HealthBar& bar = Bar();
  for (const Case& c : cases) {
    bar.SetHpBar(c.hp, c.maxHp, c.sp);
    // One frame passes before the reads, so the fills and the material are compared after the
    // bar's update.
    RunSeconds(1.0 / 60);
    const auto at = testing::Message() << c.hp << "/" << c.maxHp << "/" << c.sp;
    EXPECT_FLOAT_EQ(Fill(bar.hp), c.health) << at;
    EXPECT_FLOAT_EQ(Fill(bar.sp), c.shield) << at;
    EXPECT_FLOAT_EQ(bar.hpShieldRatio, c.ratio) << at;
    EXPECT_FLOAT_EQ(Separator(bar, "_Steps"), c.steps) << at;
    EXPECT_FLOAT_EQ(Separator(bar, "_HSRatio"), c.ratio) << at;
    EXPECT_EQ(Separator(bar, "_Width"), 120) << at;
    EXPECT_EQ(Separator(bar, "_Thickness"), 3) << at;
  }
  EXPECT_EQ(engine::Material::Named("HealthSeparator")->GetFloat("_Steps"), 0)
      << "each bar writes its own copy of the separator material";

  // The maximum becomes 1200, so the separator shows 1200/300 = 4 steps and the fill stays at 1.
  bar.SetHpBar(1200, 1000, 0);
  RunSeconds(1.0 / 60);
  EXPECT_EQ(bar.MaxHp, 1200) << "health above the maximum raises it";
  EXPECT_EQ(Fill(bar.hp), 1);
  EXPECT_FLOAT_EQ(Separator(bar, "_Steps"), 4);
}

TEST_F(HudWidgetsTest, TheDamagePartCatchesUpAtSpeedTimesTheFrameTime) {
  HealthBar& bar = Bar();
  RunSeconds(1.0 / 60);
  ASSERT_EQ(Fill(bar.damaged), 1);
  // Health drops to 0, so the trail closes 3 * 1/60 = 0.05 of the remaining gap per frame: 1, then
  // 0.95, then 0.9025.
  bar.SetHpBar(0, 1000, 0);
  RunSeconds(1.0 / 60);
  EXPECT_FLOAT_EQ(Fill(bar.damaged), 0.95f) << "5 % of the gap at 1/60 s and speed 3";
  RunSeconds(1.0 / 60);
  EXPECT_FLOAT_EQ(Fill(bar.damaged), 0.95f * 0.95f);
  // 120 * 1/60 = 2 would carry the trail past the target, from 0.9025 to below zero, without the
  // clamp.
  bar.speed = 120;  // a step of 2 is clamped to 1: the trail lands, never overshoots
  RunSeconds(1.0 / 60);
  EXPECT_EQ(Fill(bar.damaged), 0);
}

class BossHealthBarTest : public HudWidgetsTest {
 protected:
  // The base set-up loads the texts first; the single enemy row then has Id 13 and a Title that is
  // a key into those texts.
  void SetUp() override {
    HudWidgetsTest::SetUp();
    data::EnemyTable toad;
    toad.Id = 13;
    toad.Title = "Boss_Toad";
    auto center = std::make_shared<data::GameDataCenter>();
    center->EnemyTable = data::DataContainer<data::EnemyTable>(std::make_shared<std::vector<data::EnemyTable>>(1, toad));
    data::TableLoader::SetGameDataCenter(center);
  }
  // The data center is static, so it is cleared here to keep the toad row from reaching later
  // tests.
  void TearDown() override { data::TableLoader::SetGameDataCenter(nullptr); }

  BossHealthBar& BossBar() {
    RegisterHudWidgetPrefabComponents();
    bossBar_ = shell::InstantiateShellTemplate(core::Json::parse(R"({"name": "BossBar",
        "components": [{"type": "BossHealthBar", "hpImage": "Fill", "bossTitle": "Title"}],
        "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                     {"name": "Title", "components": [{"type": "TextLabel"}]}]})"));
    return *bossBar_->GetComponent<BossHealthBar>();
  }
  // Owns the bar's object for the length of the test, because this one is not handed to a scene.
  std::shared_ptr<engine::GameObject> bossBar_;
};

TEST_F(BossHealthBarTest, ABarFollowsOnlyItsOwnBossUntilItIsFreed) {
  BossHealthBar& bar = BossBar();
  const fw::EntityRef boss{4, 1};
  const fw::EntityRef other{5, 1};
  // Starts away from 1, so that the full bar after SetBossInfo proves a reset.
  bar.hpImage.Get()->set_fillAmount(0.2f);
  bar.SetBossInfo(boss, 13);
  EXPECT_EQ(bar.targetBossRef, boss);
  EXPECT_EQ(bar.hpImage.Get()->fillAmount(), 1) << "taken full";
  EXPECT_EQ(bar.bossTitle.Get()->text, "Rotten Toad");

  bar.SetBossHpBar(boss, 250, 1000);
  EXPECT_FLOAT_EQ(bar.hpImage.Get()->fillAmount(), 0.25f);
  bar.SetBossHpBar(other, 900, 1000);
  EXPECT_FLOAT_EQ(bar.hpImage.Get()->fillAmount(), 0.25f) << "another boss's health is not shown";

  // Freeing resets both the target and the fill; the boss that was followed a moment ago must then
  // be ignored too.
  bar.DefulatInfo();
  EXPECT_EQ(bar.targetBossRef, fw::EntityRef{});
  EXPECT_EQ(bar.hpImage.Get()->fillAmount(), 1);
  bar.SetBossHpBar(boss, 100, 1000);
  EXPECT_EQ(bar.hpImage.Get()->fillAmount(), 1) << "a freed bar follows nobody";

  bar.SetBossInfo(other, 99);
  EXPECT_EQ(bar.bossTitle.Get()->text, "") << "an enemy without a row gets no title";
}

TEST_F(HudWidgetsTest, ANoticeShowsTheAbilitysDescriptionAndGoesBackAfterThreeSeconds) {
  RegisterHudWidgetPrefabComponents();
  auto notice = shell::InstantiateShellTemplate(core::Json::parse(R"({"name": "NotifyFont",
      "components": [{"type": "NotifyFont", "textNotify": "Text"}],
      "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}]})"));
  // The pool row is added before Start, and its count of 1 leaves both rounds sharing one
  // instance.
  AddRow("NotifyFont", notice, 1);
  PSObjectPoolManager& manager = Start();
  data::AbilityTable ability;
  ability.Desc = "Ability_Sharp";
  // Runs the plain ability first and the weapon upgrade second; both setters must show the same
  // description and start their own three-second return.
  for (bool upgrade : {false, true}) {
    auto* font = manager.SpawnObject<NotifyFont>("NotifyFont", {}, kNoRotation, nullptr, 0, true);
    ASSERT_NE(font, nullptr);
    upgrade ? font->SetPlayerWeaponUpgradeInfo(ability) : font->SetAbilityInfo(ability);
    EXPECT_EQ(font->textNotify.Get()->text, "Sharper blades");
    // 2.9 s and then 0.2 s more bracket the three-second limit: still out at 2.9, back in the pool
    // by 3.1.
    RunSeconds(2.9);
    EXPECT_FALSE(font->inPool) << upgrade;
    RunSeconds(0.2);
    EXPECT_TRUE(font->inPool) << upgrade;
  }
  EXPECT_EQ(manager.GetPool("NotifyFont")->Count(), 1) << "the one instance is reused";
}

}  // namespace
}  // namespace bc::battle
