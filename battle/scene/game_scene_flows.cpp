// The battle scene's flows after the start: local player confirmation,
// repair after a resynchronisation, the result road, the lobby exit, the
// relay drop and the tutorial end.
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/core/log/nim_log.h"
#include "battle/scene/camera_controller.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/scene_support.h"
#include "battle/ui/ability_select_popup.h"
#include "battle/ui/advanced_ability_select_popup.h"
#include "battle/ui/game_result_popup.h"
#include "battle/ui/main_ui.h"
#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "match/simulation_helper.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/composite_format.h"
#include "platform/engine/log_console.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/tutorial_end_rpc.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/error_system.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"

namespace bc::battle {
namespace {

// Counted in scaled game time, as GoToLobby waits with DeltaTime.
constexpr double kDisconnectCommandWaitSeconds = 0.5;

// Throws instead of returning null, so callers use the result unchecked. In the coroutines below
// the exception surfaces in the awaiting task.
shell::IUserManager* UserManager() {
  shell::Managers* root = shell::Managers::I();
  if (root == nullptr || root->user == nullptr) throw std::logic_error("The manager root has no user manager.");
  return root->user;
}

// Indexes by slot without a check: callers first make sure that the player is valid and its slot
// is below 2.
const sim::PlayData& PlayDataOf(const fw::Frame& frame, fw::PlayerRef player) {
  return sim::BattleFrame::Of(frame).Globals().PlayData[player.Slot()];
}

// The players the backend checks the result against: the ready ones that
// are not stand-ins, slot 0 first.
std::vector<shell::PlayDataForServer> ResultPlayers(const fw::Frame* verified) {
  std::vector<shell::PlayDataForServer> players;
  if (verified == nullptr) return players;
  const auto& globals = sim::BattleFrame::Of(*verified).Globals();
  for (int slot = 0; slot < 2; ++slot) {
    const sim::PlayData& data = globals.PlayData[slot];
    if (!data.IsReady || data.IsDummy) continue;
    players.push_back({data.PlayerName.ToString(), data.Uuid.ToString(), std::to_string(data.ResultCheckSum),
                       data.ResultFrameNum});
  }
  return players;
}

}  // namespace

// Records who the local player is, then catches up on what was missed. The steps after the wait
// depend on PlayerRef being set: the result events are compared with it, and the interface repair
// looks up its death state.
async::Task<void> GameScene::CallbackLocalPlayerAddConfirmed(fw::Game& /*game*/, fw::PlayerRef player) {
  engine::LogConsole::Log("CallBack LocalPlayerAdd Confirmed");
  const engine::ObjectRef<GameScene> self(this);
  const match::LocalPlayerData local = co_await match::SimulationHelper::GetLocalPlayerRefAsync();
  // The scene may have been destroyed during the wait, and everything below writes to its members.
  if (!self) co_return;
  PlayerRef.SetValue(local.playerRef);
  PlayerEntityRef = local.entityRef;
  if (match::MatchSessionManager::IsRejoin()) {
    engine::LogConsole::Log("ReJoin CallBack");
    // The callback's game is the running one; read afresh, as the wait may
    // have outlived it.
    if (const fw::Frame* verified = scene_support::DefaultVerifiedFrame(); verified != nullptr && player.IsValid() && player.Slot() < 2) {
      const auto& frame = sim::BattleFrame::Of(*verified);
      // A player who died or cleared while away still owes the backend
      // the result, in the order the battle would have sent them.
      if (PlayDataOf(frame, player).IsDead) {
        async::Forget(OnGameResult(frame.CreateGameResult(player, sim::GameResultType::Lose)));
      }
      if (PlayDataOf(frame, player).IsClear) {
        async::Forget(OnGameResult(frame.CreateGameResult(player, sim::GameResultType::Win)));
      }
    }
  }
  // Runs for a fresh join as well as a rejoin, and after PlayerRef is set, because the repair
  // reads it.
  CheckEnableUIForResync();
}

// Works from the verified frame and can run more than once, after a confirmation and after each
// resynchronisation. A missing HUD does not stop the popup repair.
void GameScene::CheckEnableUIForResync() {
  auto* hud = Get<MainUI>();
  if (hud != nullptr) {
    hud->OnUpdateVerifiedFrame(scene_support::DefaultGame());
    hud->OnUpdateStageTurnText();
    hud->SetDefaultSetting();
  }
  const fw::Frame* verified = scene_support::DefaultVerifiedFrame();
  if (verified == nullptr) return;
  const fw::PlayerRef local = PlayerRef.Value();
  // The validity tests come first because PlayDataOf would otherwise index outside the array.
  // Before confirmation the player simply counts as not dead.
  const bool dead = local.IsValid() && local.Slot() < 2 && PlayDataOf(*verified, local).IsDead;
  if (dead && hud != nullptr) hud->ShowLobbyBtn();
  // A dead player has no choice to make, so no popup is reopened even in the ability section.
  if (GetCurrentTurnSection(verified) != sim::EGameTurnSection::SelectAbilitySection || dead) return;
  // The frame does not say which popup the pending choice belongs to; the
  // level-up one is reopened, the boss-clear one only looked for.
  if (auto* popup = Get<AbilitySelectPopup>(); popup == nullptr) {
    engine::LogConsole::LogError("Fail Get AbilityInfoPopup");
  } else if (!popup->gameObject().activeSelf()) {
    // Reopened only while inactive, so a choice already on screen is not restarted.
    popup->ShowRejoin();
  }
  if (Get<AdvancedAbilitySelectPopup>() == nullptr) engine::LogConsole::LogError("Fail Get AdvancedAbilitySelectPopup");
}

void GameScene::CheckCameraResync() {
  const fw::Frame* verified = scene_support::DefaultVerifiedFrame();
  if (verified == nullptr || GetCurrentTurnSection(verified) != sim::EGameTurnSection::ControlSection) return;
  const auto& globals = sim::BattleFrame::Of(*verified).Globals();
  // PlayerTurn is a position in Players; the reference found there gives the slot that Characters
  // is indexed by. The two indexes need not be equal.
  const fw::PlayerRef current = globals.Players[globals.PlayerTurn];
  if (!current.IsValid()) return;
  engine::GameObject* view = GetView(globals.Characters[current.Slot()]);
  auto* camera = Get<CameraController>();
  if (view != nullptr && camera != nullptr) camera->PlayFollow(view);
}

// Takes the result by value, since the coroutine can outlive the event that carried it. The
// request is stored before it is sent, so GoToLobby can send the same one again if no accepted
// answer has arrived.
async::Task<void> GameScene::OnGameResult(sim::GameResult result) {
  scene_support::ShowLoading();
  auto players = ResultPlayers(scene_support::DefaultVerifiedFrame());
  cachedEndRequest_ =
      shell::IUserManager::MakeGameEndRequest(match::RelayStatics::Client.get(), result, std::move(players));
  const engine::ObjectRef<GameScene> self(this);
  auto response = co_await UserManager()->EndGame(*cachedEndRequest_);
  // The answer is kept only if the scene still exists, while the loading popup is closed either
  // way because it does not belong to the scene.
  if (self) cachedEndResponse_ = std::move(response);
  scene_support::HideLoading();
}

// Nothing is cached here, so GoToLobby has no request to repeat for a test mode result.
async::Task<void> GameScene::OnTestModeGameResult(sim::GameResult result) {
  scene_support::ShowLoading();
  co_await UserManager()->EndTestModeGame(GameResultToGameEndResult(result));
  scene_support::HideLoading();
}

void GameScene::OnClickGoToLobby() {
  // TutorialEnd has its own result and shutdown, so leaving the tutorial skips the steps in
  // GoToLobby.
  if (IsRunningTutorial) {
    async::Forget(shell::SceneChanger::MoveScene("LobbyScene", true));
    return;
  }
  async::Forget(GoToLobby());
}

// Leaves in order: unhook, tell the partner, stop the run, make sure the result is accepted,
// change scene. It ends in the title scene instead when there is no result to send or the backend
// refuses it again.
async::Task<void> GameScene::GoToLobby() {
  try {
    scene_support::ShowLoading();
    // Stopping the run below disconnects the relay; still hooked, the scene would treat that as a
    // drop and head for the title.
    RelayCallbackUnSubscribe();
    std::optional<std::int32_t> lastFrame;
    if (fw::Game* game = scene_support::DefaultGame()) {
      // Read while the game still exists and logged after the shutdown.
      if (const fw::Frame* verified = game->VerifiedFrame()) lastFrame = verified->Number;
      sim::CommandPlayerDisconnect leave;
      game->SendCommand(leave);
      // Gives the command time to reach the partner before the run stops.
      co_await async::Delay(async::FromSeconds(kDisconnectCommandWaitSeconds), async::DelayType::DeltaTime);
    }
    co_await match::MatchSessionManager::ShutdownRunners();
    if (lastFrame) engine::LogConsole::Log(core::CompositeFormatOf("frame {0}", *lastFrame));

    // An accepted answer skips the sending. If the first answer was refused or has not arrived,
    // the cached request goes out once more; with no request at all there is no result to settle,
    // and the title scene follows.
    if (!cachedEndResponse_ || !cachedEndResponse_->Accepted()) {
      if (!cachedEndRequest_) {
        scene_support::HideLoading();
        async::Forget(shell::SceneChanger::MoveScene("TitleScene", true));
        co_return;
      }
      cachedEndResponse_ = co_await UserManager()->EndGame(*cachedEndRequest_);
      if (!cachedEndResponse_->Accepted()) {
        scene_support::HideLoading();
        co_await shell::ErrorSystem::Throw(shell::GameErrorCode::NetworkConnectError);
        async::Forget(shell::SceneChanger::MoveScene("TitleScene", true));
        co_return;
      }
    }
    scene_support::HideLoading();
    co_await shell::SceneChanger::MoveScene("LobbyScene", true);
  } catch (const std::exception& e) {
    // OnClickGoToLobby forgets this task, so an error is logged here instead of being passed to a
    // caller.
    backend::NimLog::Error(e.what());
  } catch (...) {
    backend::NimLog::Error("unknown error");
  }
}

void GameScene::OnRelayDisconnectEvent(relay::DisconnectCause cause) {
  // The cause is copied into the closure, because the posted work runs after this call has
  // returned. Nothing of the scene is touched on the calling thread.
  async::MainThreadContext::Instance().Post([cause] { async::Forget(OnRelayDisconnectEventMainThreadMethod(cause)); });
}

// Static, so it can finish after the scene is gone: the scene pointer is used only before the
// first wait.
async::Task<void> GameScene::OnRelayDisconnectEventMainThreadMethod(relay::DisconnectCause cause) {
  engine::LogConsole::Log(core::CompositeFormatOf("OnRelayDisconnectEvent : {0}", core::EnumToString(cause)));
  // Stopping the run disconnects the relay client, which reports again: a
  // drop is handled once, by the scene still hooked to it.
  GameScene* scene = Instance();
  if (scene == nullptr || !scene->relayDisconnectHandler_) co_return;
  // Done before the shutdown, so the report that the shutdown causes finds no handler and returns
  // at the test above.
  scene->RelayCallbackUnSubscribe();
  match::SimulationHelper::Initialize();
  try {
    co_await match::MatchSessionManager::ShutdownRunners();
  } catch (const std::exception& e) {
    // A failed shutdown is logged and the flow goes on, so the player still gets the popup and the
    // move to the title.
    engine::LogConsole::LogError(e.what());
  }
  shell::ErrorSystem::RemoveConnectionHandlers();
  shell::Managers* root = shell::Managers::I();
  if (auto* login = root != nullptr ? dynamic_cast<shell::ILoginManager*>(root->login) : nullptr) {
    async::Forget(login->CloseCheck());
  }
  co_await shell::ErrorSystem::Throw(shell::GameErrorCode::NeedToTitle);
  co_await shell::SceneChanger::MoveScene("TitleScene", true);
}

// Closes the tutorial: reports it finished, sends a game end, shows the result popup, then stops
// the run. The handler is removed first, so the shutdown at the end is not taken for a relay drop.
async::Task<void> GameScene::TutorialEnd() {
  RelayCallbackUnSubscribe();
  scene_support::ShowLoading();
  // Runs alongside the game end request below; neither waits for the other.
  SendTutorialEnd();

  // A fixed result, not read from the battle: wave 0, mode 1, lost. What marks it as a tutorial is
  // the isTutorial flag set on the request further down.
  sim::GameResult result;
  result.lastWave = 0;
  result.ModeId = 1;
  result.resultType = sim::GameResultType::Lose;
  result.playerRef = PlayerRef.Value();
  const auto& client = match::RelayStatics::Client;
  // The relay client is registered under the backend account id.
  if (client) result.uuid = client->UserId();

  std::vector<shell::PlayDataForServer> players;
  if (const fw::Frame* verified = scene_support::DefaultVerifiedFrame()) {
    // Unlike ResultPlayers, takes all entries, ready or not, and sends an empty checksum and frame
    // number 0.
    for (const sim::PlayData& data : sim::BattleFrame::Of(*verified).Globals().PlayData) {
      players.push_back({data.PlayerName.ToString(), data.Uuid.ToString(), std::string(), 0});
    }
  }
  auto request = shell::IUserManager::MakeGameEndRequest(client.get(), result, std::move(players));
  request.gameResult.isTutorial = true;
  const engine::ObjectRef<GameScene> self(this);
  co_await UserManager()->EndGame(std::move(request));
  // The popup is looked up through this scene's views, so a scene destroyed during the request
  // ends the flow here.
  if (!self) co_return;

  if (auto* resultPopup = Get<GameResultPopup>()) co_await resultPopup->ForceGameResultPopup(false);
  if (fw::Game* game = scene_support::DefaultGame()) {
    sim::CommandTutorialEnd end;
    // Has to precede the shutdown, since the command needs a game that is still running.
    game->SendCommand(end);
  }
  co_await match::MatchSessionManager::ShutdownRunners();
  scene_support::HideLoading();
}

void GameScene::SendTutorialEnd() { async::Forget(SendTutorialEndFlow()); }

async::Task<void> GameScene::SendTutorialEndFlow() {
  shell::TutorialEndRequest request;
  request.tutorialType = data::ETutorialType::Main;
  // The callback discards the exception, so a failed call raises nothing from here. A response
  // that is not Ok ends the flow before any local data changes.
  const shell::ITutorialEndRpc::ExceptionCallback ignore = [](const std::exception_ptr&) {};
  const shell::TutorialEndResponse response =
      co_await shell::TutorialEndRpcPort::Get()->Start_Noloading(std::move(request), ignore);
  if (!response.Ok()) co_return;
  backend::NimLog::Info(core::CompositeFormatOf("[Tutorial End] {0}", core::EnumToString(data::ETutorialType::Main)));
  shell::Managers* root = shell::Managers::I();
  if (root == nullptr || root->data == nullptr) co_return;
  // Local data is updated from the backend's answer, not from assumed values; the quest entry is
  // touched only when the answer carries one.
  root->data->Tutorial().SetOrAddTutorialInfo(response.EndTutorialInfo);
  root->data->ApplyChangeItemData(response.ChangedItems, true);
  if (response.WeaponLevelQeustInfo) root->data->Quest().SetInfo(response.WeaponLevelQeustInfo);
}

}  // namespace bc::battle
