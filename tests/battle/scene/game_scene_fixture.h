#pragma once

// The battle scene as the game enters it: the manager root with its real
// popups, scene changer and error presenter and recording fakes of the
// data, user, login and analytics managers; the match session over the
// in-process relay; a battle of scripted state (players and heroes made on
// the first tick, the turn and play data written into every tick, events
// raised on request) run by the match code's own session start; and a
// "GameScene" holding the controller and recording views.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/camera_controller.h"
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "battle/ui/ability_select_popup.h"
#include "battle/ui/game_result_popup.h"
#include "battle/ui/main_ui.h"
#include "match/match_session_state.h"
#include "match/run_simulation.h"
#include "platform/async/forget.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/engine/stored_objects.h"
#include "platform/sim_runner/session_runner.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/routine_runner.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_schema.h"
#include "sim/state/battle_systems.h"
#include "tests/match/join_game_fixture.h"
#include "tests/sim/battle_fixture.h"
#include "testsupport/recording_managers.h"

namespace bc::battle::test {

// What the scripted battle shows on every tick, and what it is asked to do once.
struct StageScript {
  sim::EGameTurnSection section = sim::EGameTurnSection::ControlSection;
  std::int32_t playerTurn = 0;
  std::array<sim::PlayData, 2> playData{};
  std::vector<std::function<void(sim::BattleFrame&)>> next;
};

class StageSystem : public fw::SystemBase {
 public:
  explicit StageSystem(StageScript* script) : script_(script) {}
  std::string_view Name() const override { return "Stage"; }

  void OnInit(fw::Frame& frame) override {
    auto& f = sim::BattleFrame::Of(frame);
    auto& g = f.Globals();
    f.CreateSectionEntity();
    for (int slot = 0; slot < 2; ++slot) {
      g.Players[slot] = fw::PlayerRef::FromSlot(slot);
      const fw::EntityRef hero = f.Create();
      sim::CharacterModel model;
      model.MEntityRef = hero;
      model.MPlayerRef = g.Players[slot];
      f.Add(hero, model);
      g.Characters[slot] = hero;
    }
  }
  void Update(fw::Frame& frame) override {
    auto& f = sim::BattleFrame::Of(frame);
    f.Globals().TurnSection = script_->section;
    f.Globals().PlayerTurn = script_->playerTurn;
    for (int slot = 0; slot < 2; ++slot) f.Globals().PlayData[slot] = script_->playData[slot];
    auto actions = std::exchange(script_->next, {});
    for (auto& action : actions) action(f);
  }

 private:
  StageScript* script_;
};

// Every call a view gets, in order, across all views.
using CallLog = std::vector<std::string>;

template <typename Base>
class RecordingView : public Base {
 public:
  CallLog* log = nullptr;
  std::string name;
  void Init() override { log->push_back(name + ".Init"); }
  void EnRollEvent() override { log->push_back(name + ".EnRollEvent"); }
};

class RecordingHud : public RecordingView<MainUI> {
 public:
  void SetDefaultSetting() override { log->push_back("hud.SetDefaultSetting"); }
  void ShowLobbyBtn() override { log->push_back("hud.ShowLobbyBtn"); }
};
class RecordingAbilityPopup : public RecordingView<AbilitySelectPopup> {
 public:
  void ShowRejoin() override { log->push_back("ability.ShowRejoin"); }
};
class RecordingResultPopup : public RecordingView<GameResultPopup> {
 public:
  async::Task<void> ForceGameResultPopup(bool immediately) override {
    log->push_back(immediately ? "result.Force(immediately)" : "result.Force");
    co_return;
  }
};

class GameSceneFixture : public match::test::JoinGameFixture {
 protected:
  GameSceneFixture() {
    relay::RegisterLockstepPlugin(*server_);
    shell::RoutineRunner::Initialize();
    root_->login = login_ = &rootObject().AddComponent<testsupport::RecordingLoginManager>();
    sim::BattleRules::Install(rules_);
    UseStage();
    engine::SceneManager::RegisterSceneBuilder("GameScene", [this](engine::Scene& scene) { BuildScene(scene); });
    std::string table = "Id,StringId,en\r\nint,string,string\r\n";
    int id = 0;
    for (const char* key : {"System", "Message_Ok", "NetworkErrorReturnTitle", "NetworkConnectError"}) {
      table += std::to_string(++id) + "," + key + "," + Text(key) + "\r\n";
    }
    EXPECT_EQ(testsupport::UseEnglishTexts(table), "");
  }
  ~GameSceneFixture() override {
    auto shutdown = fw::SessionRunner::ShutdownAll();
    RunUntilDone(shutdown);
    match::RunSimulation::Use(nullptr);
  }

  engine::GameObject& rootObject() const { return root_->gameObject(); }

  // The scripted battle in place of the authored one, with the map asset
  // the session start looks for.
  void UseStage() {
    sim::BattleSystems systems;
    systems.Turn = std::make_unique<StageSystem>(&stage_);
    assets_ = std::make_shared<fw::AssetStore>();
    assets_->Add("Resources/Map/Arena", std::make_unique<fw::AssetObject>());
    std::shared_ptr<const fw::Simulation> simulation =
        sim::CreateBattleSimulation(sim::CreateBattleSchema(), sim::CreateBattleSystemList(std::move(systems)),
                                    assets_.get());
    match::RunSimulation::Use(simulation);
  }

  // The heroes show through the scene's entity views; the camera has a
  // follow camera to direct.
  void BuildScene(engine::Scene& scene) {
    engine::StoredObjects::Register("Views/Hero", [] { return engine::GameObject::Create("Hero"); });
    auto views = engine::GameObject::Create("EntityViews");
    views->AddComponent<fw::EntityViewUpdater>().SetResolver([](const fw::Frame& frame, fw::EntityRef entity) {
      const auto& heroes = sim::BattleFrame::Of(frame).Globals().Characters;
      return entity == heroes[0] || entity == heroes[1] ? std::string("Views/Hero") : std::string();
    });
    scene.AddRootGameObject(views);
    auto object = engine::GameObject::Create("GameScene");
    scene_ = &object->AddComponent<GameScene>();
    auto addView = [&]<typename V>(V*& view, const char* name, bool active) {
      engine::GameObject& child = object->AddChild(name);
      view = &child.template AddComponent<V>();
      view->log = &calls_;
      view->name = name;
      child.SetActive(active);
    };
    addView(hud_, "hud", true);
    addView(ability_, "ability", false);
    if (addResultPopup_) {
      addResultPopup_(*object);
    } else {
      addView(result_, "result", true);
    }
    engine::GameObject& cameraObject = object->AddChild("camera");
    follow_ = &cameraObject.AddChild("follow").AddComponent<FollowCamera>();
    camera_ = &cameraObject.AddComponent<CameraController>();
    scene.AddRootGameObject(object);
  }

  // Connects, enters the tutorial's room (as a rejoin when asked) and moves
  // to the battle scene until the local player is confirmed.
  void EnterBattle(bool tutorial, bool rejoin = false) {
    ASSERT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
    user_->runtimePlayer.isTutorial = tutorial;
    if (tutorial) {
      auto room = match::MatchSessionManager::StartTutorialProcessAsync({});
      ASSERT_TRUE(RunUntilDone(room));
      ASSERT_TRUE(room.Result());
    }
    match::MatchSessionManager::Shared().isRejoin = rejoin;
    async::Forget(shell::SceneChanger::MoveScene("GameScene", true));
    ASSERT_TRUE(RunUntil([this] { return scene_ != nullptr && scene_->PlayerRef.Value().IsValid(); }, 20 * 60));
  }

  std::string SystemPopupMessage() const {
    return OpenSystemPopup() != nullptr ? OpenSystemPopup()->messageText->text : std::string();
  }
  void AnswerSystemPopup() {
    ASSERT_NE(OpenSystemPopup(), nullptr);
    OpenSystemPopup()->confirmButton->Click();
  }

  StageScript stage_;
  CallLog calls_;
  GameScene* scene_ = nullptr;
  RecordingHud* hud_ = nullptr;
  RecordingAbilityPopup* ability_ = nullptr;
  RecordingResultPopup* result_ = nullptr;
  // Puts a real result popup under the scene in place of the recording one.
  std::function<void(engine::GameObject& sceneObject)> addResultPopup_;
  CameraController* camera_ = nullptr;
  FollowCamera* follow_ = nullptr;
  testsupport::RecordingLoginManager* login_ = nullptr;

 private:
  std::shared_ptr<sim::testing::TestRules> rules_ = std::make_shared<sim::testing::TestRules>();
  std::shared_ptr<fw::AssetStore> assets_;
};

}  // namespace bc::battle::test
