// The battle scene's life: view collection, the start sequence and its
// failure branch, and the handlers the start registers.
#include "battle/scene/game_scene.h"

#include <exception>
#include <functional>
#include <utility>

#include "backend/core/log/nim_log.h"
#include "battle/scene/map_controller.h"
#include "battle/scene/scene_support.h"
#include "battle/ui/main_ui.h"
#include "match/game_exception.h"
#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/simulation_helper.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/core/statics.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_runner/session_events.h"
#include "platform/sim_runner/session_runner.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/error_system.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::battle {
namespace {

// Not owned: Awake sets it and OnDestroy clears it, so callers of Instance() have to expect null
// outside that span.
GameScene* instance = nullptr;
const core::StaticReset reset_instance{"battle.GameScene.Instance", [] { instance = nullptr; },
                                       core::MovesState([]() -> GameScene*& { return instance; })};

// The room's game mode; a missing room or property is an error, so a lost
// room ends in the failure branch rather than under the loading popup.
std::int32_t RoomGameMode() {
  const auto& client = match::RelayStatics::Client;
  const relay::Room* room = client ? client->CurrentRoom() : nullptr;
  if (room == nullptr) throw match::GameException("There is no room to read the game mode of.");
  const auto mode = room->CustomProperties().Get<std::int32_t>(match::PropertyId::GameMode);
  if (!mode) throw match::GameException("The room has no GameMode property.");
  return *mode;
}

}  // namespace

GameScene* GameScene::Instance() { return instance; }

// The updater is looked up in Awake, so before that, or in a scene without one, every entity has
// no view.
engine::GameObject* GameScene::GetView(fw::EntityRef entity) const {
  return viewUpdater_ != nullptr ? viewUpdater_->GetView(entity) : nullptr;
}

bool GameScene::IsPlayerTurn(const fw::Frame& frame) const {
  return sim::BattleFrame::Of(frame).GetCurrentPlayerRef() == PlayerRef.Value();
}

sim::EGameTurnSection GameScene::GetCurrentTurnSection(const fw::Frame* frame) const {
  if (frame == nullptr) return sim::EGameTurnSection::None;
  return sim::BattleFrame::Of(*frame).Globals().TurnSection;
}

// False without a running game. StartSequence uses this to avoid adding the local player a second
// time when the game already has one.
bool GameScene::CheckLocalPlayerValid() const {
  const fw::Game* game = scene_support::DefaultGame();
  if (game == nullptr) return false;
  for (const fw::PlayerRef player : game->GetLocalPlayers()) {
    if (game->PlayerIsLocal(player)) return true;
  }
  return false;
}

shell::GameEndResult GameScene::GameResultToGameEndResult(const sim::GameResult& result) {
  return shell::GameEndResult::From(result);
}

void GameScene::Awake() {
  instance = this;
  viewUpdater_ = engine::FindObjectOfType<fw::EntityViewUpdater>(true);
  views_ = engine::FindObjectsOfType<BaseView>(true);
  // Get searches views_, so this lookup has to follow the collection above. A controller set
  // beforehand is kept.
  if (mapController == nullptr) mapController = Get<MapController>();
}

// Start cannot wait, so the sequence runs on as a forgotten task and has to deal with its own
// failures.
void GameScene::Start() { async::Forget(StartSequence()); }

void GameScene::OnDestroy() {
  // Another scene's Awake may already have replaced the pointer; clearing it unconditionally would
  // then drop the live scene.
  if (instance == this) instance = nullptr;
  RelayCallbackUnSubscribe();
}

// Brings the battle up in a fixed order: handlers, session run, local player, background, rejoin
// report, snapshots. A failure up to the end of the session start goes to FailStart; after the
// waits for the session and the player, the scene is checked for being alive before members are
// used.
async::Task<void> GameScene::StartSequence() {
  // The scene may go (a move to the title) while a step waits.
  const engine::ObjectRef<GameScene> self(this);
  shell::Managers* root = shell::Managers::I();
  if (root != nullptr && root->data != nullptr) root->data->CancelChargeTime();
  // Comes before the session start, so that events raised while the run comes up already find
  // their handlers.
  SubscribeEvents();

  sim::RuntimePlayer runtimePlayer;
  // A catch block cannot contain co_await, so the error is kept here and FailStart is awaited
  // after the block.
  std::exception_ptr failure;
  try {
    GameModeId = RoomGameMode();
    engine::LogConsole::Log(core::CompositeFormatOf("CustomProperties GameMode : {0}", GameModeId));
    if (root != nullptr && root->user != nullptr) runtimePlayer = root->user->CreateRuntimePlayerData(GameModeId);
    IsRunningTutorial = runtimePlayer.isTutorial;
    match::MatchSessionManager* session = match::MatchSessionManager::Instance();
    if (session == nullptr) throw match::GameException("There is no match session to start the battle with.");
    co_await session->StartSessionRunner(IsRunningTutorial ? fw::GameMode::Local : fw::GameMode::Multiplayer, 2);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    co_await FailStart(failure);
    co_return;
  }
  if (!self) co_return;

  // Taken over only once the run has started: until then a failed start is reported by FailStart
  // instead.
  RelayCallbackSubscribe();
  // A game that already counts a local player, as can happen on a rejoin, must not get another
  // one.
  if (!CheckLocalPlayerValid()) {
    if (fw::Game* game = scene_support::DefaultGame()) game->AddPlayer(runtimePlayer.ToJson());
  }
  // The result is dropped here because CallbackLocalPlayerAddConfirmed stores it; this wait only
  // holds back the steps below until the player exists.
  co_await match::SimulationHelper::GetLocalPlayerRefAsync();
  if (!self) co_return;
  if (runtimePlayer.isTutorial) scene_support::HideLoadingScene();
  // A mode of 0 or less falls back to the locally selected one, and the tutorial then overrides
  // both with 1. This has to be settled before the background is chosen.
  if (GameModeId <= 0 && root != nullptr && root->data != nullptr) GameModeId = root->data->Local().SelectModeId;
  if (IsRunningTutorial) GameModeId = 1;
  if (mapController != nullptr) mapController->SetBackGround(GameModeId);

  if (match::MatchSessionManager::IsRejoin()) {
    scene_support::HideLoadingScene();
    std::int32_t wave = 0;
    if (const fw::Frame* verified = scene_support::DefaultVerifiedFrame()) {
      // Without a verified frame the reconnect is still reported, with wave 0.
      wave = sim::BattleFrame::Of(*verified).Globals().StageTurn;
    }
    if (root != nullptr && root->eventLog != nullptr) {
      root->eventLog->SendGameEvent("match_reconnect", core::Json{{"game_mode", GameModeId}, {"wave", wave}},
                                    shell::EventRouting::Default);
    }
  }
  if (!IsRunningTutorial) {
    // The tutorial runs as a local game, so it leaves no snapshots to rejoin from.
    fw::SessionEvents::OnUpdateView(*this, [](fw::Game& game) {
      match::SimulationSnapshotUtils::OnSaveLocalFrameSnapshot(match::RelayStatics::Client.get(), game);
    });
  }
  // Releases the wait in CheckOnResyncedInactiveLoadingScreen. It is set last, so the loading
  // screen does not lift over a half-prepared battle.
  isSceneProcessCompleted_ = true;
}

async::Task<void> GameScene::FailStart(std::exception_ptr error) {
  backend::NimLog::Error("Exception", std::nullopt, error);
  auto& shared = match::MatchSessionManager::Shared();
  // Removes the error presenter's handler before the popup opens, so that it does not react to a
  // disconnect in the meantime. The exchange leaves 0 behind, so the same id is not removed twice.
  shared.onDisconnect.Remove(std::exchange(shared.errorPresenterDisconnectHandler, 0));
  co_await shell::ErrorSystem::Throw(shell::GameErrorCode::NeedToTitle);
  match::SimulationSnapshotUtils::Reset();
  // The move destroys this scene: nothing of it is touched afterwards.
  co_await shell::SceneChanger::MoveScene("TitleScene", true);
}

void GameScene::SubscribeEvents() {
  fw::SessionEvents::OnGameInitialised(*this, [this](fw::Game&) { async::Forget(CheckOnResyncedInactiveLoadingScreen()); });
  fw::SessionEvents::OnGameResynced(*this, [this](fw::Game& game) { CallbackGameResynced(game); });
  fw::SessionEvents::OnLocalPlayerConfirmed(*this, [this](fw::Game& game, fw::PlayerRef player) {
    async::Forget(CallbackLocalPlayerAddConfirmed(game, player));
  });
  // The event names the player it is about; a partner's result is ignored here. The comparison
  // reads PlayerRef when the event arrives, so it matches only after the local player has been
  // confirmed.
  fw::SessionEvents::Subscribe<sim::EventGameResult>(*this, [this](const fw::Frame&, const sim::EventGameResult& event) {
    if (event.GameResult.playerRef == PlayerRef.Value()) async::Forget(OnGameResult(event.GameResult));
  });
  fw::SessionEvents::Subscribe<sim::EventTestModeGameResult>(
      *this, [this](const fw::Frame&, const sim::EventTestModeGameResult& event) {
        if (event.Result.playerRef == PlayerRef.Value()) async::Forget(OnTestModeGameResult(event.Result));
      });
  // The player is compared inside OnBackUpRoomInfo, which also leaves out the tutorial.
  fw::SessionEvents::Subscribe<sim::EventBackUpRoomInfo>(
      *this, [this](const fw::Frame&, const sim::EventBackUpRoomInfo& event) { OnBackUpRoomInfo(event.Player); });
  fw::SessionEvents::Subscribe<sim::EventAddPlayer>(*this, [this](const fw::Frame&, const sim::EventAddPlayer&) {
    if (auto* hud = Get<MainUI>()) hud->SetDefaultSetting();
  });

  // Every view is set up before any subscribes, so a view may reach
  // another from its EnRollEvent.
  for (BaseView* view : views_) view->Init();
  for (BaseView* view : views_) view->EnRollEvent();
}

void GameScene::CallbackGameResynced(fw::Game& /*game*/) {
  engine::LogConsole::Log("CallbackGameResynced");
  CheckEnableUIForResync();
  CheckCameraResync();
}

// Started when the game is initialised, which can be before StartSequence is through; it therefore
// waits for the completion flag and hides the loading screen only then.
async::Task<void> GameScene::CheckOnResyncedInactiveLoadingScreen() {
  if (shell::Managers::I() == nullptr) co_return;
  // Kept as a named local so that it lives in the coroutine's frame for as long as the wait may
  // use it.
  std::function<bool()> completed = [this] { return isSceneProcessCompleted_; };
  try {
    co_await async::WaitUntil(completed, GetCancellationTokenOnDestroy());
  } catch (...) {
    // Cancelled with the scene, or failed: nothing is hidden.
    co_return;
  }
  scene_support::HideLoadingScene();
}

void GameScene::OnBackUpRoomInfo(fw::PlayerRef player) {
  if (IsRunningTutorial || player != PlayerRef.Value()) return;
  shell::Managers* root = shell::Managers::I();
  fw::Game* game = scene_support::DefaultGame();
  if (root == nullptr || root->user == nullptr || game == nullptr) return;
  async::Forget(root->user->BackUpRoomInfo(match::RelayStatics::Client.get(), *game));
}

// Can be called repeatedly: the presenter's id is already 0 the second time, and the scene's own
// handler is added only while none is held.
void GameScene::RelayCallbackSubscribe() {
  auto& shared = match::MatchSessionManager::Shared();
  shared.onDisconnect.Remove(std::exchange(shared.errorPresenterDisconnectHandler, 0));
  if (!relayDisconnectHandler_) relayDisconnectHandler_ = shared.onDisconnect.Add(&GameScene::OnRelayDisconnectEvent);
}

void GameScene::RelayCallbackUnSubscribe() {
  if (relayDisconnectHandler_) {
    // Emptying the optional makes a second call do nothing, and also tells
    // OnRelayDisconnectEventMainThreadMethod that this scene no longer handles drops.
    match::MatchSessionManager::Shared().onDisconnect.Remove(*std::exchange(relayDisconnectHandler_, std::nullopt));
  }
}

// Acts in the tutorial only. Pausing turns the login manager's check off and resuming turns it on
// again; a login object that is not an ILoginManager is left alone.
void GameScene::OnApplicationPause(bool paused) {
  if (!IsRunningTutorial) return;
  shell::Managers* root = shell::Managers::I();
  if (auto* login = root != nullptr ? dynamic_cast<shell::ILoginManager*>(root->login) : nullptr) {
    // The backend's keep-alive would drop a connection paused this long.
    login->SetPingPongCheck(!paused);
  }
}

void GameScene::OnApplicationFocus(bool focused) {
  if (!focused) return;
  const auto& client = match::RelayStatics::Client;
  engine::LogConsole::Log(core::CompositeFormatOf("Relay client state on focus : {0}",
                                                  client ? core::EnumToString(client->State()) : std::string("none")));
}

}  // namespace bc::battle
