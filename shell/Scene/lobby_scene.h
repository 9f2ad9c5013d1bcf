#pragma once

#include "data/tables/behaviour_singleton.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

// The lobby's main screen. For now it only counts its redraws, which is
// what the screens that change a lobby choice (the mode) rely on.
class LobbyUI : public engine::Component {
 public:
  // Redraws the lobby after one of its choices changed.
  void RefreshUI();
  int RefreshCount() const { return refreshCount_; }

 private:
  int refreshCount_ = 0;
};

// The lobby scene's controller, found in the loaded scenes.
class LobbyScene : public data::BehaviourSingleton<LobbyScene> {
 public:
  static LobbyScene* Instance() { return I(); }

  engine::ObjectRef<LobbyUI> lobby;
};

}  // namespace bc::shell
