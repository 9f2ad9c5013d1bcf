/*
 * Drives the battle HUD's alert banners on an authored scene and checks what a player would see
 * and hear: active objects, sprites, texts, label alpha, animator states and played clips. The
 * fixture builds the stage and sound manager, then each test takes an alert from the HUD, usually
 * gives it content with Init, shows it and steps the stage's clock. The task returned by ShowAlert
 * matters as much as the picture, since some banners complete it at once and others only after a
 * timed wait that also hides them. Sounds are counted from the shared audio journal, which has to
 * be cleared before the action being measured.
 */
#include "battle/ui/battle_alerts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/table_loader.h"
#include "platform/engine/audio/audio_journal.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/sound_manager.h"
#include "shell/UI/localization_text.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"
#include "tests/battle/views/view_stage.h"

namespace bc::battle {
namespace {

// The authored battle scene with the manager root's sound manager, so the
// alerts play their clips; the run starts only where an event is raised.
class BattleAlertsTest : public ::testing::Test {
 protected:
  // Component types are registered before the template is loaded, because the template is built
  // from them. A failed load is reported with EXPECT and an early return, as gtest's ASSERT macros
  // can't be used in a constructor. In that case hud stays null, which is why every test begins by
  // asserting it.
  BattleAlertsTest() {
    shell::RegisterShellPrefabComponents();
    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    EXPECT_NE(root, nullptr);
    if (root == nullptr) return;
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    auto* sound = dynamic_cast<shell::SoundManager*>(root->GetComponent<shell::Managers>()->sound);
    auto init = sound->OnInitialize();
    // The sound manager's initialisation gets these frames to finish before its task is checked.
    // The journal is cleared afterwards, so nothing recorded during setup enters a test's count.
    stage.Frames(62);
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    hud = stage.Hud();
    engine::AudioJournal::Clear();
  }

  // Counts entries since the journal was last cleared, matching both the "Play" operation and the
  // exact clip name, so other operations on the same clip are left out.
  static int Plays(const std::string& clip) {
    const auto& entries = engine::AudioJournal::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&clip](const auto& entry) {
      return entry.operation == "Play" && entry.clip == clip;
    }));
  }
  static sim::EventSendCurrentTurnPlayer TurnOf(int slot) {
    sim::EventSendCurrentTurnPlayer turn;
    turn.CurrentPlayer = fw::PlayerRef::FromSlot(slot);
    return turn;
  }
  static std::string NameOf(const engine::SpriteHandle& sprite) { return sprite != nullptr ? sprite->name() : "-"; }
  static std::shared_ptr<const data::EnemyTable> Enemy(std::int32_t id) {
    return data::TableLoader::GetTable<data::EnemyTable>(id);
  }

  testing::ViewStage stage;
  // Not owned: it points into the stage's scene and is valid only while the stage lives.
  MainUI* hud = nullptr;
};

TEST_F(BattleAlertsTest, EveryAlertStartsHiddenWithItsReferencesBound) {
  ASSERT_NE(hud, nullptr);
  const BaseAlert* alerts[] = {hud->timeOutAlert.Get(), hud->hitCountAlert.Get(), hud->playerTurnAlert.Get(),
                               hud->abilityAlert.Get(), hud->bossAlert.Get()};
  for (const BaseAlert* alert : alerts) {
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->IsShow());
    EXPECT_FALSE(alert->gameObject().activeSelf()) << alert->gameObject().name();
  }
  const TimeOutAlert& timeOut = *hud->timeOutAlert.Get();
  EXPECT_TRUE(timeOut.imgPlayerTurnAlert && timeOut.textHeader && timeOut.textPenaltyDesc);
  const HitAlert& hit = *hud->hitCountAlert.Get();
  EXPECT_TRUE(hit.img_1_Digit && hit.img_10_Digit && hit.img_100_Digit);
  EXPECT_EQ(hit.hitCountSpritesDict.size(), 10u);
  const PlayerTurnAlert& turn = *hud->playerTurnAlert.Get();
  EXPECT_TRUE(turn.headerMyTurn && turn.headerYourTurn && turn.imgPlayerTurnAlert && turn.textPlayerNickName);
  EXPECT_TRUE(hud->abilityAlert->icon && hud->abilityAlert->desc);
  const BossAlert& boss = *hud->bossAlert.Get();
  EXPECT_TRUE(boss.animator && boss.image && boss.bossContainer && boss.bossText);
  EXPECT_TRUE(boss.enemy1 && boss.enemy2 && boss.enemy3);
  // The three lists serve groups of one, two and three enemies, so each holds as many images as
  // its group has members.
  EXPECT_EQ(boss.imagesCount1.size(), 1u);
  EXPECT_EQ(boss.imagesCount2.size(), 2u);
  EXPECT_EQ(boss.imagesCount3.size(), 3u);
}

// Whether an image is shown depends on the whole count, while its sprite depends on one digit. So
// 7 hides the hundreds and tens, 10 still draws its final zero, and 1000 shows all three images as
// 0, 0, 0 because its last three digits are zeros but the number is long enough to fill them.
TEST_F(BattleAlertsTest, HitAlertDrawsTheLastThreeDigitsAndShowsOnlyTheSignificantOnes) {
  ASSERT_NE(hud, nullptr);
  HitAlert& alert = *hud->hitCountAlert.Get();
  struct Case {
    int count;
    const char* digits[3];  // hundreds, tens, ones; "-" for a hidden image
  };
  const Case cases[] = {
      {7, {"-", "-", "7"}},
      {10, {"-", "1", "0"}},
      {128, {"1", "2", "8"}},
      {1000, {"0", "0", "0"}},
  };
  for (const Case& c : cases) {
    engine::AudioJournal::Clear();
    alert.Init(c.count);
    auto shown = alert.ShowAlert();
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << c.count << ": the banner's own animation ends it, not a wait";
    EXPECT_TRUE(alert.IsShow() && alert.gameObject().activeSelf()) << c.count;
    const engine::Image* images[] = {alert.img_100_Digit.Get(), alert.img_10_Digit.Get(), alert.img_1_Digit.Get()};
    for (int i = 0; i < 3; ++i) {
      const std::string expected = c.digits[i];
      const bool visible = images[i]->gameObject().activeSelf();
      EXPECT_EQ(visible ? NameOf(images[i]->sprite) : "-", expected == "-" ? "-" : "ui_combo_num_" + expected)
          << c.count << " image " << i;
    }
    EXPECT_EQ(Plays("ingame_ui_combo"), 1) << c.count;
    stage.Seconds(0.1);  // past the clip's repeat window
  }
}

// The fade-in lasts 0.4 s and the material's amount runs opposite to the alpha, as 1 minus it. At
// 1.0 s the wait in ShowAlert hides the banner while the labels are still opaque; the fades
// nevertheless run on and reach alpha 0 by 1.2 s on the inactive object.
TEST_F(BattleAlertsTest, TimeOutAlertFadesInAndOutAndItsLastTweenTakesItDown) {
  ASSERT_NE(hud, nullptr);
  TimeOutAlert& alert = *hud->timeOutAlert.Get();
  const engine::MaterialHandle& material = alert.imgPlayerTurnAlert->material();
  auto shown = alert.ShowAlert();
  struct Step {
    double at;
    float alpha;  // both labels
    float amount;
    bool active;
  };
  // Out-circ at half the fade-in: sqrt(1 - 0.5^2).
  const Step steps[] = {
      {0, 0, 1, true}, {0.2, 0.8660f, 1 - 0.8660f, true}, {0.4, 1, 0, true}, {1.0, 1, 0, false}, {1.2, 0, 1, false},
  };
  double now = 0;
  for (const Step& s : steps) {
    // Step times are absolute, so only the difference is advanced: going from the 0.4 row to the
    // 1.0 row runs 0.6 s.
    stage.Seconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(alert.textHeader->color.a, s.alpha, 1e-3) << s.at;
    EXPECT_NEAR(alert.textPenaltyDesc->color.a, s.alpha, 1e-3) << s.at;
    EXPECT_NEAR(material->GetFloat(TimeOutAlert::kAmountProperty), s.amount, 1e-3) << s.at;
    EXPECT_EQ(alert.gameObject().activeSelf(), s.active) << s.at;
    EXPECT_EQ(alert.IsShow(), s.active) << s.at;
    EXPECT_EQ(shown.IsCompletedSuccessfully(), s.at >= 1.0) << s.at;
  }
  EXPECT_EQ(Plays("ingame_ui_timeover"), 1);

}

// A restart in the middle of the fade-out takes the fades over from the
// start: the earlier fade-out's end no longer takes the new banner down.
TEST_F(BattleAlertsTest, TimeOutAlertRestartedWhileFadingOutStaysUpForItsOwnFades) {
  ASSERT_NE(hud, nullptr);
  TimeOutAlert& alert = *hud->timeOutAlert.Get();
  // Show is called directly instead of ShowAlert, so no one-second wait hides the banner and its
  // removal depends on the fades alone.
  alert.Show();
  stage.Seconds(1.1);
  alert.Show();
  // This is 1.3 s after the first Show, past the 1.2 s at which its fade-out would have ended, but
  // only halfway through the second fade-in, hence 0.8660 again.
  stage.Seconds(0.2);
  EXPECT_TRUE(alert.gameObject().activeSelf());
  EXPECT_NEAR(alert.textHeader->color.a, 0.8660f, 1e-3);
  stage.Seconds(1.0);
  EXPECT_FALSE(alert.gameObject().activeSelf()) << "its own fade-out ended";
  EXPECT_NEAR(alert.textPenaltyDesc->color.a, 0, 1e-3);
}

TEST_F(BattleAlertsTest, BossAlertPicksTheStateAndSoundByKindAndCount) {
  ASSERT_NE(hud, nullptr);
  BossAlert& alert = *hud->bossAlert.Get();
  const auto boss = Enemy(15);
  const std::vector<std::shared_ptr<const data::EnemyTable>> three = {Enemy(1), Enemy(2), Enemy(3)};
  ASSERT_TRUE(boss && three[0] && three[1] && three[2]);
  // Every image starts with this sprite, so one that Init leaves alone can be told from one it
  // assigns.
  const engine::SpriteHandle marker = engine::Sprite::Named("marker");
  for (auto* list : {&alert.imagesCount1, &alert.imagesCount2, &alert.imagesCount3}) {
    for (auto& image : *list) image->sprite = marker;
  }
  auto spritesOf = [&marker](const std::vector<engine::ObjectRef<engine::Image>>& list) {
    std::vector<std::string> names;
    for (const auto& image : list) names.push_back(image->sprite == marker ? "marker" : NameOf(image->sprite));
    return names;
  };
  using Names = std::vector<std::string>;

  // The rows run in order on one alert and later rows rely on what earlier ones left. The icons
  // set by "group 2" are still expected in group 2 for all following rows. The row with count 0
  // passes isBoss as true yet still expects the sound and no state, which shows that Init kept the
  // previous group of 4.
  struct Case {
    const char* name;
    int count;
    std::vector<std::shared_ptr<const data::EnemyTable>> rows;
    bool isBoss;
    const char* state;  // the state played, "" for none
    bool sound;
    Names group2;
    Names group3;
  };
  const Case cases[] = {
      {"boss", 1, {boss}, true, "MonsterAlert_Boss", false, {"marker", "marker"}, {"marker", "marker", "marker"}},
      {"group 2", 2, {three[0], three[1]}, false, "MonsterAlert_Monster2", true, {"icon_enemy_01", "icon_enemy_02"},
       {"marker", "marker", "marker"}},
      {"group 4", 4, three, false, "", true, {"icon_enemy_01", "icon_enemy_02"}, {"marker", "marker", "marker"}},
      {"count 0 keeps the group of 4", 0, three, true, "", true, {"icon_enemy_01", "icon_enemy_02"},
       {"marker", "marker", "marker"}},
      {"3 enemies, one with a row", 3, {three[2]}, false, "MonsterAlert_Monster3", true,
       {"icon_enemy_01", "icon_enemy_02"}, {"icon_enemy_03", "marker", "marker"}},
  };
  for (const Case& c : cases) {
    engine::AudioJournal::Clear();
    // The animator's list of played states keeps growing, so its size beforehand tells a state
    // played by this case from one left by an earlier case.
    const std::size_t played = alert.animator->PlayedStates().size();
    alert.Init(c.count, c.rows, c.isBoss);
    auto shown = alert.ShowAlert();
    EXPECT_TRUE(alert.IsShow() && alert.gameObject().activeSelf()) << c.name;
    EXPECT_FALSE(alert.bossContainer->activeSelf() || alert.enemy1->activeSelf() || alert.enemy2->activeSelf() ||
                 alert.enemy3->activeSelf())
        << c.name << ": the animation shows the part it needs";
    const auto& states = alert.animator->PlayedStates();
    EXPECT_EQ(states.size() > played ? states.back() : "", c.state) << c.name;
    EXPECT_EQ(states.size() - played, c.state[0] != '\0' ? 1u : 0u) << c.name;
    EXPECT_EQ(Plays("ingame_ui_boss"), c.sound ? 1 : 0) << c.name;
    EXPECT_EQ(spritesOf(alert.imagesCount2), c.group2) << c.name;
    EXPECT_EQ(spritesOf(alert.imagesCount3), c.group3) << c.name;
    // Brackets the wait: the task is still pending after 1.4 s and done, with the banner hidden,
    // at 1.5 s.
    stage.Seconds(1.4);
    EXPECT_FALSE(shown.IsCompleted()) << c.name;
    stage.Seconds(0.1);
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << c.name;
    EXPECT_FALSE(alert.IsShow() || alert.gameObject().activeSelf()) << c.name;
  }
  // The boss row ran first, so its title and picture must have survived all the group rows after
  // it.
  EXPECT_EQ(alert.bossText->text, shell::LocalizationText::GetLocalText(boss->Title));
  EXPECT_EQ(NameOf(alert.image->sprite), "icon_enemy_15");
}

// The banners that wait count game time: slowed to half speed they stay up
// twice as many frames.
TEST_F(BattleAlertsTest, TheTimedAlertsWaitOnGameTime) {
  ASSERT_NE(hud, nullptr);
  stage.engine.Time().SetTimeScale(0.5);
  // The hit and ability alerts are absent because their ShowAlert completes at once and has no
  // wait to slow down.
  const struct {
    const char* name;
    BaseAlert* alert;
    double seconds;
  } cases[] = {
      {"turn", hud->playerTurnAlert.Get(), PlayerTurnAlert::kShowSeconds},
      {"time-out", hud->timeOutAlert.Get(), TimeOutAlert::kShowSeconds},
      {"boss", hud->bossAlert.Get(), BossAlert::kShowSeconds},
  };
  for (const auto& c : cases) {
    auto shown = c.alert->ShowAlert();
    // At half speed a wait of 1 s needs 2 s of stage time: 1.9 s gives 0.95 s of game time, still
    // pending, and the next 0.15 s brings it to 1.025 s, finished.
    stage.Seconds(2 * c.seconds - 0.1);
    EXPECT_FALSE(shown.IsCompleted()) << c.name << ": ended on real time";
    EXPECT_TRUE(c.alert->IsShow()) << c.name;
    stage.Seconds(0.15);
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << c.name;
    EXPECT_FALSE(c.alert->IsShow()) << c.name;
  }
  stage.engine.Time().SetTimeScale(1);
}

TEST_F(BattleAlertsTest, AbilityAlertTakesTheRowsIconAndTextAndKeepsThemForAnIdWithoutRow) {
  ASSERT_NE(hud, nullptr);
  AbilityAlert& alert = *hud->abilityAlert.Get();
  const auto row = data::TableLoader::GetTable<data::AbilityTable>(27);
  ASSERT_NE(row, nullptr);
  alert.Init(27);
  auto shown = alert.ShowAlert();
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
  EXPECT_TRUE(alert.IsShow() && alert.gameObject().activeSelf());
  EXPECT_EQ(NameOf(alert.icon->sprite), "icon_ca_000027");
  EXPECT_EQ(alert.desc->text, row->GetAlertMessage());
  // Guards the comparison above, which would also hold if both texts were empty.
  EXPECT_FALSE(alert.desc->text.empty());

  // An id without a table row must leave the previous content in place instead of blanking the
  // banner.
  alert.Init(999999);
  EXPECT_EQ(NameOf(alert.icon->sprite), "icon_ca_000027");
  EXPECT_EQ(alert.desc->text, row->GetAlertMessage());
}

// The header follows whose turn it is; on the turn event's flow a second
// alert half a second in is taken down by the first flow's hide.
TEST_F(BattleAlertsTest, TurnAlertFlowsShareTheBannerSoTheFirstHideEndsTheSecond) {
  ASSERT_NE(hud, nullptr);
  PlayerTurnAlert& alert = *hud->playerTurnAlert.Get();
  // Sets the opponent's header first, so the later event for slot 0 has to switch both headers and
  // not merely find them already right.
  alert.Init(false, "Bravo");
  EXPECT_FALSE(alert.headerMyTurn->gameObject().activeSelf());
  EXPECT_TRUE(alert.headerYourTurn->gameObject().activeSelf());
  EXPECT_EQ(alert.currentTurnAlert.Get(), alert.headerYourTurn.Get());
  EXPECT_EQ(alert.textPlayerNickName->text, "Bravo");

  ASSERT_TRUE(stage.Start());
  stage.InitViews();
  // Cleared after the run has started, so the counts below cover only the two raised events.
  engine::AudioJournal::Clear();

  stage.Raise(TurnOf(0));
  EXPECT_TRUE(alert.IsShow() && alert.gameObject().activeSelf());
  EXPECT_TRUE(alert.headerMyTurn->gameObject().activeSelf());
  EXPECT_FALSE(alert.headerYourTurn->gameObject().activeSelf());
  EXPECT_EQ(alert.currentTurnAlert.Get(), alert.headerMyTurn.Get());
  EXPECT_EQ(Plays("ingame_ui_turn_over"), 1);

  stage.Seconds(0.5);
  stage.Raise(TurnOf(0));
  EXPECT_EQ(Plays("ingame_ui_turn_over"), 2);

  // Time since the first event is now 0.95 s and the banner is still up; the next 0.05 s reaches
  // that flow's hide, although the second alert is only 0.5 s old.
  stage.Seconds(0.45);
  EXPECT_TRUE(alert.IsShow());
  stage.Seconds(0.05);
  EXPECT_FALSE(alert.IsShow() || alert.gameObject().activeSelf()) << "the first flow hid the second banner at 1.0 s";
  // Moves to 1.6 s, beyond the 1.5 s at which the second flow's own wait ends, to show that its
  // late finish does not bring the banner back.
  stage.Seconds(0.6);
  EXPECT_FALSE(alert.IsShow() || alert.gameObject().activeSelf());
}

}  // namespace
}  // namespace bc::battle
