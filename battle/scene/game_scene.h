#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/scene/base_view.h"
#include "battle/scene/observable_value.h"
#include "platform/async/task.h"
#include "platform/engine/scene/game_object.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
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
  // The view object of an entity; none when the entity has no live view.
  engine::GameObject* GetView(fw::EntityRef entity) const;
  // The frame's current player is the local player.
  bool IsPlayerTurn(const fw::Frame& frame) const;
  // The frame's turn section; None without a frame.
  sim::EGameTurnSection GetCurrentTurnSection(const fw::Frame* frame) const;
  // The local player's character view object; none until it shows.
  engine::GameObject* PlayerEntityView() const { return GetView(PlayerEntityRef); }

  // The lobby exit, bound to the result popup's return button.
  void OnClickGoToLobby();
  // The end of the intro tutorial; awaited by the tutorial controller.
  async::Task<void> TutorialEnd();

  // Game mode of the battle (1 easy, 2 normal).
  int GameModeId = 0;
  bool IsRunningTutorial = false;
  // The local player; the default reference until it is confirmed.
  ObservableValue<fw::PlayerRef> PlayerRef;
  fw::EntityRef PlayerEntityRef{};
  // Set in the scene's data.
  MapController* mapController = nullptr;

 protected:
  std::vector<BaseView*> views_;
  fw::EntityViewUpdater* viewUpdater_ = nullptr;
};

}  // namespace bc::battle
