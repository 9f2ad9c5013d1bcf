#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/scene/base_view.h"
#include "battle/scene/observable_value.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/scene/game_object.h"
#include "platform/relay/disconnect_cause.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"
#include "shell/Common/game_end_records.h"
#include "sim/state/game_result.h"
#include "sim/state/state_enums.h"

namespace bc::fw {
class EntityViewUpdater;
}

namespace bc::battle {

class MapController;

// The one controller of the battle scene: collects the scene's views, starts
// the simulation run, follows the local player, saves rejoin snapshots,
// sends the result and leaves for the lobby or the title scene. Every
// battle view reaches the scene through Instance().
class GameScene : public engine::Component {
 public:
  // The live battle scene; none outside a battle.
  static GameScene* Instance();

  // The first view of type T (views of inactive objects included); none
  // when the scene has none.
  template <typename T>
  T* Get() const {
    for (BaseView* view : views_) {
      if (auto* found = dynamic_cast<T*>(view)) return found;
    }
    return nullptr;
  }
  // Every view of the scene, inactive ones included, in the engine's order.
  const std::vector<BaseView*>& Views() const { return views_; }
  // The view object of an entity; none when the entity has no live view.
  engine::GameObject* GetView(fw::EntityRef entity) const;
  // The frame's current player is the local player.
  bool IsPlayerTurn(const fw::Frame& frame) const;
  // The frame's turn section; None without a frame.
  sim::EGameTurnSection GetCurrentTurnSection(const fw::Frame* frame) const;
  // The local player's character view object; none until it shows.
  engine::GameObject* PlayerEntityView() const { return GetView(PlayerEntityRef); }
  // The running game already counts one of its players as this device's.
  bool CheckLocalPlayerValid() const;
  // The backend's end record of a simulation result (not a tutorial).
  static shell::GameEndResult GameResultToGameEndResult(const sim::GameResult& result);

  // The lobby exit, bound to the result popup's return button.
  void OnClickGoToLobby();
  // The end of the intro tutorial; awaited by the tutorial controller.
  async::Task<void> TutorialEnd();
  // Tells the backend the intro tutorial is done; runs on unawaited.
  void SendTutorialEnd();
  // Brings the HUD and the ability choice back in line with the verified
  // frame after a resynchronisation.
  void CheckEnableUIForResync();
  // In the control section, makes the camera follow the current player.
  void CheckCameraResync();
  // While a battle runs, a relay disconnect is this scene's to handle and
  // not the error presenter's.
  void RelayCallbackSubscribe();
  void RelayCallbackUnSubscribe();

  // The application's pause and focus changes, as the host reports them.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);

  // Game mode of the battle (1 easy, 2 normal).
  int GameModeId = 0;
  bool IsRunningTutorial = false;
  // The local player; the default reference until it is confirmed.
  ObservableValue<fw::PlayerRef> PlayerRef;
  fw::EntityRef PlayerEntityRef{};
  // Set in the scene's data.
  MapController* mapController = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  std::vector<BaseView*> views_;
  fw::EntityViewUpdater* viewUpdater_ = nullptr;

 private:
  async::Task<void> StartSequence();
  async::Task<void> FailStart(std::exception_ptr error);
  void SubscribeEvents();
  void CallbackGameResynced(fw::Game& game);
  async::Task<void> CheckOnResyncedInactiveLoadingScreen();
  async::Task<void> CallbackLocalPlayerAddConfirmed(fw::Game& game, fw::PlayerRef player);
  async::Task<void> OnGameResult(sim::GameResult result);
  async::Task<void> OnTestModeGameResult(sim::GameResult result);
  async::Task<void> GoToLobby();
  async::Task<void> SendTutorialEndFlow();
  void OnBackUpRoomInfo(fw::PlayerRef player);
  // May be called from any thread: only posts the reaction.
  static void OnRelayDisconnectEvent(relay::DisconnectCause cause);
  static async::Task<void> OnRelayDisconnectEventMainThreadMethod(relay::DisconnectCause cause);

  std::optional<shell::GameResultRequest> cachedEndRequest_;
  std::optional<shell::GameResultResponse> cachedEndResponse_;
  bool isSceneProcessCompleted_ = false;
  std::optional<core::HandlerId> relayDisconnectHandler_;
};

}  // namespace bc::battle
