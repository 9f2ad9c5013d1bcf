/*
 * Runs the battle scene's own HUD against a local battle and checks how it answers simulation
 * events, frame data and button clicks. The fixture cuts the HUD out of the scene template, swaps
 * the alerts for recording ones, places the popups and the joystick in the active scene, and only
 * then initialises the HUD. A test starts the run, queues an edit for the next tick and steps the
 * stage so that the HUD sees the result. Hand-overs to alerts and popups end up in one shared call
 * log, which makes their order checkable as well.
 */
#include "battle/ui/main_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object_category.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene_builder.h"
#include "battle/ui/game_result_popup.h"
#include "battle/ui/ui_joystick.h"
#include "battle/ui/weapon_info_popup.h"
#include "platform/core/json.h"
#include "platform/engine/resources.h"
#include "platform/engine/tween/object_target.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"
#include "tests/battle/scene/battle_stage.h"

namespace bc::battle {
namespace {

using fw::FP;

using CallLog = std::vector<std::string>;

// Logs the calls in place of the warning. `log` starts as null and is written to without a check,
// so it must be set before the HUD calls in; Replace does that.
class RecordingBossAlert : public BossAlert {
 public:
  CallLog* log = nullptr;
  std::vector<std::int32_t> rowIds;
  void Init(std::int32_t count, const std::vector<std::shared_ptr<const data::EnemyTable>>& rows,
            bool isBoss) override {
    // The rows are kept apart from the log, which holds only the count: the count and the number
    // of rows found can differ.
    for (const auto& row : rows) rowIds.push_back(row->Id);
    log->push_back("boss.Init " + std::to_string(count) + (isBoss ? " boss" : ""));
  }
  // Finishes at once, so a HUD waiting for the alert goes on without any display time.
  async::Task<void> ShowAlert() override {
    log->push_back("boss.ShowAlert");
    co_return;
  }
};
class RecordingHitAlert : public HitAlert {
 public:
  CallLog* log = nullptr;
  void Init(std::int32_t hitCount) override { log->push_back("hit.Init " + std::to_string(hitCount)); }
  async::Task<void> ShowAlert() override {
    log->push_back("hit.ShowAlert");
    co_return;
  }
};
class RecordingTurnAlert : public PlayerTurnAlert {
 public:
  CallLog* log = nullptr;
  // Puts the side and the nickname in one entry, so a single comparison covers whose turn it is
  // and which name was passed.
  void Init(bool isLocalPlayerTurn, const std::string& nickname) override {
    log->push_back(std::string("turn.Init ") + (isLocalPlayerTurn ? "local " : "partner ") + nickname);
  }
  async::Task<void> ShowAlert() override {
    log->push_back("turn.ShowAlert");
    co_return;
  }
};
class RecordingWeaponInfo : public WeaponInfoPopup {
 public:
  CallLog* log = nullptr;
  // The frame is ignored; what matters is which player's button led here.
  void Show(const fw::Frame&, fw::PlayerRef player) override {
    log->push_back("weapon.Show player " + std::to_string(player.Number));
  }
};
class RecordingResult : public GameResultPopup {
 public:
  CallLog* log = nullptr;
  // The two log texts tell an immediate request from an ordinary one.
  async::Task<void> ForceGameResultPopup(bool immediately) override {
    log->push_back(immediately ? "result.Force(immediately)" : "result.Force");
    co_return;
  }
};

// The authored HUD subtree of the battle scene, in a local run, with
// recording alerts and popups where the HUD hands over.
class MainUITest : public ::testing::Test {
 protected:
  // Declared first, so the stage is up before the constructor body loads tables and builds
  // objects.
  testing::BattleStage stage;
  CallLog calls;
  MainUI* hud = nullptr;
  RecordingBossAlert* bossAlert = nullptr;
  RecordingHitAlert* hitAlert = nullptr;
  UIJoyStick* joystick = nullptr;

  // A constructor can't use the ASSERT macros, which return from the function. A failed step is
  // therefore reported or simply ends the set-up with `hud` still null, and each test asserts on
  // `hud` before using it.
  MainUITest() {
    sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
    RegisterBattleSceneComponents();
    const auto scene = engine::Resources::LoadJson(kGameSceneTemplatePath);
    EXPECT_TRUE(scene.has_value());
    if (!scene) return;
    // Rebuilds just the branch Battle / UI / MainUI: the names above the HUD stay as in the scene,
    // while its siblings, and whatever they would start, are left out.
    core::Json ui = core::Json{{"name", "UI"}, {"children", core::Json::array()}};
    for (const auto& node : (*scene)["children"]) {
      if (node["name"] != "UI") continue;
      for (const auto& child : node["children"]) {
        if (child["name"] == "MainUI") ui["children"].push_back(child);
      }
    }
    auto root = shell::InstantiateShellTemplate(core::Json{{"name", "Battle"}, {"children", core::Json::array({ui})}});
    hud = root->GetComponentInChildren<MainUI>(true);
    if (hud == nullptr) return;
    // The swap has to come before Init and EnRollEvent, so that the HUD never works with the
    // authored alerts.
    bossAlert = &Replace<RecordingBossAlert>(hud->bossAlert);
    hitAlert = &Replace<RecordingHitAlert>(hud->hitCountAlert);
    Replace<RecordingTurnAlert>(hud->playerTurnAlert);

    engine::Scene& active = *engine::SceneManager::GetActiveScene();
    active.AddRootGameObject(root);
    // Nothing passes these objects to the HUD, so it has to find them in the active scene; they
    // are in place before it is initialised.
    joystick = &active.CreateGameObject("Joystick").AddComponent<UIJoyStick>();
    active.CreateGameObject("WeaponInfoPopup").AddComponent<RecordingWeaponInfo>().log = &calls;
    active.CreateGameObject("GameResultPopup").AddComponent<RecordingResult>().log = &calls;
    active.CreateGameObject("GameScene").AddComponent<testing::StagedScene>();
    hud->Init();
    hud->EnRollEvent();
  }

  // A recording alert on the authored alert's object, in its place.
  template <typename Recording, typename Alert>
  Recording& Replace(engine::ObjectRef<Alert>& field) {
    // The authored alert stays on the object as well, and only the HUD's reference is turned to
    // the recording one. The added component belongs to the game object, so the returned reference
    // is good for as long as that object lives.
    auto& made = field->gameObject().template AddComponent<Recording>();
    made.log = &calls;
    field = engine::ObjectRef<Alert>(&made);
    return made;
  }

  // A failed assertion here leaves only this helper, not the test that called it.
  void StartRun() {
    ASSERT_TRUE(stage.Start());
    stage.Frames(2);
  }
  // Runs `edit` on the next tick's frame, then lets the views see it.
  void OnNextTick(std::function<void(sim::BattleFrame&)> edit) {
    // The edit is moved into the script's queue and runs inside the simulation tick, where raising
    // events and creating entities is possible.
    stage.script.next.push_back(std::move(edit));
    stage.Frames(2);
  }
  fw::EntityRef NewEntity() {
    fw::EntityRef made{};
    // Capturing the local by reference works because OnNextTick steps the stage before it returns,
    // so the edit has run by then.
    OnNextTick([&made](sim::BattleFrame& f) { made = f.Create(); });
    return made;
  }
};

TEST_F(MainUITest, TheAuthoredHudHasEveryReferenceAndTwoFreeHiddenBossBars) {
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->mainUICanvasGroup && hud->objLeftStageTurn && hud->textLeftStageTurn && hud->objExpGroup);
  EXPECT_TRUE(hud->characterExpBar_L && hud->characterExpBar_R && hud->textCharacterLevel);
  EXPECT_TRUE(hud->player1NickName && hud->player1Btn && hud->player2NickName && hud->player2Btn);
  EXPECT_TRUE(hud->lobbyBtn && hud->noTimeAlert && hud->timeOutAlert && hud->playerTurnAlert && hud->abilityAlert);
  EXPECT_FALSE(hud->lobbyBtn->gameObject().activeSelf());
  EXPECT_FALSE(hud->noTimeAlert->activeSelf());
  ASSERT_EQ(hud->bossHpBarList.size(), 2u);
  // Free means hidden and without a target; the HUD hands out bars by that, so a bar that started
  // with a target would be lost to the bosses.
  for (const auto& bar : hud->bossHpBarList) {
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->hpImage && bar->bossTitle);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->targetBossRef, fw::EntityRef{});
  }
}

TEST_F(MainUITest, ExperienceFillsBothBarsWithTheFixedPointQuotientAndShowsTheLevel) {
  ASSERT_NE(hud, nullptr);
  // A quarter is a value the HUD would not produce here, so finding it again shows that the call
  // without a run wrote nothing.
  hud->characterExpBar_L->set_fillAmount(0.25f);
  hud->OnUpdateVerifiedFrame(nullptr);  // no run yet: nothing to read
  EXPECT_EQ(hud->characterExpBar_L->fillAmount(), 0.25f);
  StartRun();

  struct Case {
    const char* name;
    int cur, max, level;
    float fill;  // both bars
    const char* text;
  };
  // Fixed point has 16 fraction bits: 65536 / 3 = 21845.33 is cut to 21845, so a third shows as
  // 21845/65536 and not as 1.0f / 3. With a maximum of 0 there is nothing to divide by, and the
  // whole update is skipped: the fill and the text "Lv.3" stay, although the level is now 4. The
  // cases share one run, so the last depends on the one before it.
  const Case cases[] = {
      {"empty", 0, 100, 1, 0, "Lv.1"},
      {"a third", 1, 3, 3, 21845.0f / 65536.0f, "Lv.3"},
      {"no maximum keeps the last", 5, 0, 4, 21845.0f / 65536.0f, "Lv.3"},
  };
  for (const Case& c : cases) {
    OnNextTick([&c](sim::BattleFrame& f) {
      f.Globals().CurExp = FP(c.cur);
      f.Globals().MaxExp = FP(c.max);
      f.Globals().Level = FP(c.level);
    });
    EXPECT_EQ(hud->characterExpBar_L->fillAmount(), c.fill) << c.name;
    EXPECT_EQ(hud->characterExpBar_R->fillAmount(), c.fill) << c.name;
    EXPECT_EQ(hud->textCharacterLevel->text, c.text) << c.name;
  }
}

TEST_F(MainUITest, BossBarsAreTakenInOrderUntilNoneIsFreeAndTheStageEndFreesAndHidesThem) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  // Three bosses for two bars: the third finds none free and must not push out either of the first
  // two.
  const fw::EntityRef bosses[] = {NewEntity(), NewEntity(), NewEntity()};
  OnNextTick([&bosses](sim::BattleFrame& f) {
    for (int i = 0; i < 3; ++i) f.RaiseEvent(sim::EventSetBossHpBar{bosses[i], 13 + i});
  });
  const auto& bars = hud->bossHpBarList;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(bars[i]->targetBossRef, bosses[i]) << i;
    EXPECT_TRUE(bars[i]->gameObject().activeSelf()) << i;
  }

  // Ending the stage frees both bars in one event, without naming a boss.
  OnNextTick([](sim::BattleFrame& f) { f.RaiseEvent(sim::EventBossStageEnd{}); });
  for (const auto& bar : bars) {
    EXPECT_EQ(bar->targetBossRef, fw::EntityRef{});
    EXPECT_FALSE(bar->gameObject().activeSelf());
  }
  // The stage end also leaves the turn counter and the experience group showing, the two parts
  // that a boss warning hides.
  EXPECT_TRUE(hud->objLeftStageTurn->activeSelf());
  EXPECT_TRUE(hud->objExpGroup->activeSelf());
}

TEST_F(MainUITest, TheBossWarningNamesTheSetEntriesOfTheBossListAndHidesTheCounters) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  struct Case {
    const char* name;
    int count;
    std::vector<FP> ids;
    std::vector<std::int32_t> rows;  // empty: no warning
  };
  // A zero id marks an empty spawn point and is passed over, so 13 is found at the second place
  // although the count is 1. With 13 and 14 set and a count of 1 the search stops after 13. The
  // unknown 9999 drops out of the rows, yet Init still receives the count 2 from the event. A
  // count of 0 gives no rows, and then no warning at all.
  const Case cases[] = {
      {"a boss at the second point", 1, {FP(0), FP(13), FP(0)}, {13}},
      {"no more than the count", 1, {FP(13), FP(14), FP(0)}, {13}},
      {"an id without a row is left out", 2, {FP(9999), FP(14), FP(0)}, {14}},
      {"count 0", 0, {FP(13), FP(0), FP(0)}, {}},
  };
  for (const Case& c : cases) {
    // An earlier case may have hidden the counters and filled the logs, so both are put back
    // before each event.
    hud->objLeftStageTurn->SetActive(true);
    hud->objExpGroup->SetActive(true);
    calls.clear();
    bossAlert->rowIds.clear();
    OnNextTick([&c](sim::BattleFrame& f) { f.RaiseEvent(sim::EventStartBossSpawn{true, c.count, c.ids}); });
    EXPECT_EQ(bossAlert->rowIds, c.rows) << c.name;
    const bool warned = !c.rows.empty();
    EXPECT_EQ(calls, warned ? CallLog({"boss.Init " + std::to_string(c.count) + " boss", "boss.ShowAlert"})
                            : CallLog{})
        << c.name;
    EXPECT_EQ(hud->objLeftStageTurn->activeSelf(), !warned) << c.name;
    EXPECT_EQ(hud->objExpGroup->activeSelf(), !warned) << c.name;
  }
}

TEST_F(MainUITest, TheHudFadesLinearlyOverAFifthOfASecondOnlyWhenTheValueChanges) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  engine::CanvasGroup& group = *hud->mainUICanvasGroup.Get();
  hud->IsMainUIFade(true);
  // Half of the 0.2 s fade gives an alpha of 0.5; the tolerance leaves room for where the frame
  // steps fall.
  stage.Seconds(0.1);
  EXPECT_NEAR(group.alpha(), 0.5f, 0.01f);
  stage.Seconds(0.1);
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_TRUE(hud->IsMainUIFade());

  hud->IsMainUIFade(true);  // the same value: no tween back to 0 over a changed alpha
  // Moved away from 0 by hand: a tween started by the repeated call would have pulled it back
  // within the 0.3 s that follow.
  group.set_alpha(0.3f);
  stage.Seconds(0.3);
  EXPECT_EQ(group.alpha(), 0.3f);

  // A changed value does start a tween, here from 0.3 up to 1, and 0.25 s is enough for it to land
  // exactly.
  hud->IsMainUIFade(false);
  stage.Seconds(0.25);
  EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(MainUITest, TheLobbyButtonShowsAfterASecondOfGameTimeAndHidesTheJoystick) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  hud->ShowLobbyBtn();
  // 0.9 s and then 0.2 s more bracket the one-second delay; the joystick must stay usable until
  // the button appears.
  stage.Seconds(0.9);
  EXPECT_FALSE(hud->lobbyBtn->gameObject().activeSelf());
  EXPECT_TRUE(joystick->gameObject().activeSelf());
  stage.Seconds(0.2);
  EXPECT_TRUE(hud->lobbyBtn->gameObject().activeSelf());
  EXPECT_FALSE(joystick->gameObject().activeSelf());
}

TEST_F(MainUITest, ButtonsOpenTheResultAtOnceAndEachPlayersWeaponInfo) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  // The button is hidden in the authored HUD, so it is switched on here instead of waiting out its
  // delay.
  hud->lobbyBtn->gameObject().SetActive(true);
  hud->lobbyBtn->Click();
  hud->player1Btn->Click();
  hud->player2Btn->Click();
  EXPECT_EQ(calls, CallLog({"result.Force(immediately)", "weapon.Show player 1", "weapon.Show player 2"}));
}

TEST_F(MainUITest, HitCountsAboveZeroStartTheComboAlert) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  // Both counts are raised in one tick; the 0 must leave no trace, so the log holds a single Init
  // and a single ShowAlert.
  OnNextTick([](sim::BattleFrame& f) {
    f.RaiseEvent(sim::EventEnemyHitCount{0});
    f.RaiseEvent(sim::EventEnemyHitCount{3});
  });
  EXPECT_EQ(calls, CallLog({"hit.Init 3", "hit.ShowAlert"}));
}

// Before anyone joins, the missing first player leaves both names as they
// were; then only slot 0 joins: its name shows, and the missing second
// player leaves the second name as it was.
TEST_F(MainUITest, NamesTurnAlertsAndTurnCountsComeFromTheJoinedPlayersAndTheEvents) {
  ASSERT_NE(hud, nullptr);
  StartRun();
  // Marker texts set by the test, so that an unwanted write, even of an empty name, would show.
  hud->player1NickName->text = "first kept";
  hud->player2NickName->text = "second kept";
  OnNextTick([](sim::BattleFrame& f) { f.RaiseEvent(sim::EventSendStageStart{}); });
  EXPECT_EQ(hud->player1NickName->text, "first kept");
  EXPECT_EQ(hud->player2NickName->text, "second kept");

  sim::RuntimePlayer ann;
  ann.playerNickname = "Ann";
  // Ann joins as the first player, which makes her slot 0; the second slot stays empty for the
  // rest of the test.
  testing::BattleStage::Game()->AddPlayer(ann.ToJson());
  hud->player2NickName->text = "kept";
  OnNextTick([](sim::BattleFrame& f) { f.RaiseEvent(sim::EventSendStageStart{}); });
  EXPECT_EQ(hud->player1NickName->text, "Ann");
  EXPECT_EQ(hud->player2NickName->text, "kept");
  EXPECT_EQ(hud->textLeftStageTurn->text, "0");

  // Drops what the stage starts may have logged, so the comparison covers this turn event alone.
  calls.clear();
  OnNextTick([](sim::BattleFrame& f) {
    // The event names a slot only. The nickname comes from the joined player's data, and "local"
    // from that slot belonging to this client.
    sim::EventSendCurrentTurnPlayer turn;
    turn.CurrentPlayer = fw::PlayerRef::FromSlot(0);
    turn.LeftStageTurn = FP(7);
    f.RaiseEvent(turn);
  });
  EXPECT_EQ(calls, CallLog({"turn.Init local Ann", "turn.ShowAlert"}));
  EXPECT_EQ(hud->textLeftStageTurn->text, "7");
}

TEST_F(MainUITest, TestShapesShowAtTheEventsPlaceAndSizeAndGoBackAfterFiveSeconds) {
  ASSERT_NE(hud, nullptr);
  auto pools = engine::GameObject::Create("PoolManager");
  std::vector<ObjectInfo> rows;
  for (const char* key : {"Test_BoxArea", "Test_CircleArea"}) rows.push_back({key, engine::GameObject::Create(key), 1, {}});
  pools->AddChild("Effects").AddComponent<PSObjectCategory>().PoolTable = rows;
  pools->AddComponent<PSObjectPoolManager>();
  engine::SceneManager::GetActiveScene()->AddRootGameObject(pools);
  // The pool must have made its instances by now: one per row, in table order, which is why index
  // 0 is the box and index 1 the circle below. The pointers stay good as the shapes are shown and
  // put back.
  const std::vector<PSObject*> shapes = pools->GetComponentsInChildren<PSObject>(true);
  ASSERT_EQ(shapes.size(), 2u);
  StartRun();

  OnNextTick([](sim::BattleFrame& f) {
    // The angle is in radians: 102944 / 65536 = 1.5708, half of pi, which the view must turn into
    // 90 degrees about z.
    f.RaiseEvent(sim::EventTest_SkillBoxArea{{FP(1), FP(2)}, FP::FromRaw(102944), {FP(3), FP(4)}});  // about 90 degrees
    // The radius is 3 / 2 = 1.5 and the expected scale 3, so the circle is scaled by its diameter,
    // while the box takes its size as it comes.
    f.RaiseEvent(sim::EventTest_SkillCircleArea{{FP(-1), FP(0)}, FP(3) / FP(2)});
  });
  struct Want {
    const char* name;
    engine::Vector3 at, scale;
    float zDegrees;
  };
  const Want wants[] = {{"box", {1, 2, 0}, {3, 4, 0}, 90}, {"circle", {-1, 0, 0}, {3, 3, 0}, 0}};
  for (int i = 0; i < 2; ++i) {
    const engine::GameObject& shape = shapes[static_cast<std::size_t>(i)]->gameObject();
    const Want& w = wants[i];
    ASSERT_TRUE(shape.activeSelf()) << w.name;
    EXPECT_EQ(shape.position().x, w.at.x) << w.name;
    EXPECT_EQ(shape.position().y, w.at.y) << w.name;
    EXPECT_EQ(shape.transform().localScale.x, w.scale.x) << w.name;
    EXPECT_EQ(shape.transform().localScale.y, w.scale.y) << w.name;
    EXPECT_EQ(shape.transform().localScale.z, 0) << w.name;
    EXPECT_NEAR(shape.rotation().eulerAngles().z, w.zDegrees, 0.01) << w.name;
  }
  // 4.8 s and then 0.3 s more bracket the five seconds: still shown at 4.8, both put back by 5.1.
  stage.Seconds(4.8);
  EXPECT_TRUE(shapes[0]->gameObject().activeSelf());
  stage.Seconds(0.3);
  for (const PSObject* shape : shapes) EXPECT_FALSE(shape->gameObject().activeSelf());
}

}  // namespace
}  // namespace bc::battle
