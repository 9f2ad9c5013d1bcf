#pragma once

#include "battle/scene/base_view.h"
#include "platform/sim_runner/game.h"

namespace bc::battle {

// The battle HUD.
class MainUI : public BaseView {
 public:
  // Experience and level from the verified frame; `game` is not read.
  virtual void OnUpdateVerifiedFrame(fw::Game* /*game*/) {}
  // The stage turns left, from the verified frame.
  virtual void OnUpdateStageTurnText() {}
  // The players' nicknames.
  virtual void SetDefaultSetting() {}
  // The return-to-lobby button, shown once the local player is dead.
  virtual void ShowLobbyBtn() {}
  // Fades the HUD while the player drags.
  virtual void IsMainUIFade(bool /*fade*/) {}
};

}  // namespace bc::battle
