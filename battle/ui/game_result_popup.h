#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/base_view.h"
#include "platform/async/task.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "shell/UI/Popup/reward_slot.h"
#include "shell/UI/timer.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"

namespace bc::data {
struct ItemTable;
}

namespace bc::battle {

// The end-of-battle result: clear or defeat, the wave reached, the local
// player's figures and the mode's rewards for those waves, one button back
// to the lobby and a ten-second countdown that leaves by itself.
class GameResultPopup : public BaseView, public shell::TemplateLinked {
 public:
  // Seconds the popup waits before it leaves for the lobby by itself.
  static constexpr std::int32_t kAutoExitSeconds = 10;
  // The rewards in the mode's order, each item once.
  using Rewards = std::vector<std::pair<std::shared_ptr<const data::ItemTable>, std::int64_t>>;

  engine::ObjectRef<engine::TextLabel> titleText;
  engine::ObjectRef<engine::TextLabel> curWaveText;
  engine::ObjectRef<engine::GameObject> overIcon;
  engine::ObjectRef<engine::GameObject> clearIcon;
  engine::ObjectRef<engine::TextLabel> p1NickNameText;
  engine::ObjectRef<engine::TextLabel> p1DamageText;
  engine::ObjectRef<engine::TextLabel> p1KillText;
  engine::ObjectRef<engine::Image> p1Image;
  engine::ObjectRef<engine::Button> lobbyBtn;
  // Optional: the countdown still runs and leaves without it.
  engine::ObjectRef<engine::TextLabel> spectateMessage;
  engine::ObjectRef<engine::GameObject> rewardContents;
  // Resource path of the RewardSlot template copied for each reward.
  std::string rewardSlot;

  // Binds the button; the countdown text shows only outside the tutorial.
  // Runs at the battle's start, before any opening, once the scene knows
  // whether it is the tutorial.
  void Init() override;
  void EnRollEvent() override;

  // The simulation's result for a player: opens one second later for the
  // local player, outside the tutorial, when not already open or opening.
  void ShowGameResultPopup(const sim::EventShowGameResult& event);
  // Opens the popup as a loss for the local player; unless `immediately`,
  // after one second of game time.
  virtual async::Task<void> ForceGameResultPopup(bool immediately);
  // Fills and shows the popup with the local player's figures from the
  // verified frame; `win` picks the icon, `player` is not read.
  void OpenGameResultPopup(bool win, fw::PlayerRef player);
  void SetInfo(bool cleared, std::int32_t wave, const std::string& nickname, float damage, std::int32_t weaponId,
               std::int32_t killCount, const Rewards& rewards);
  // On the room's master client tells the backend the room's code may
  // expire soon; then starts the countdown.
  void CheckLeaveTimer();
  // Starts the one countdown of the battle; a later call does nothing.
  void OnStartAutoExitTimer();
  void SetActiveSpectate(bool active);
  void SetSpectateMessage(const std::string& message);
  // Stops the countdown, then takes the scene's lobby exit.
  void OnClickReturnToLobby();

  // The reward count of a mode's item value for the last wave reached:
  // once per started block of five waves.
  static std::int64_t RewardCount(std::int32_t itemValue, std::int32_t lastWave);
  // The mode's rewards for the last wave reached; positions without an item
  // row or without a value are skipped.
  static Rewards ModeRewards(std::int32_t modeId, std::int32_t lastWave);

 private:
  async::Task<void> OpenAfterDelay(bool win, fw::PlayerRef player);
  async::Task<void> RunAutoExitTimer();
  void ShowCountdown(std::int32_t secondsLeft);

  shell::RewardSlot* AddRewardSlot();

  std::unique_ptr<shell::Timer> _timer;
  // Between the result event and the opening a second event is ignored too.
  bool opening_ = false;
};

// Lets the battle scene's template carry "GameResultPopup" with its fields.
void RegisterGameResultPopupComponents();

}  // namespace bc::battle
