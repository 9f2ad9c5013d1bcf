/*
 * Shows the local player's battle result and leads back to the lobby. A result event or
 * ForceGameResultPopup ends in OpenGameResultPopup, after a one-second wait unless it is forced
 * immediately. Opening starts the exit countdown, clears the old reward slots, shows the object
 * and then reads the verified frame, whose figures go through ModeRewards and SetInfo to the
 * labels and slots. The countdown and the lobby button share one way out, OnClickReturnToLobby.
 */
#include "battle/ui/game_result_popup.h"

#include <algorithm>
#include <vector>

#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/scene_support.h"
#include "battle/scene/sound_controller.h"
#include "data/tables/rows/item_rows.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "match/join_game_manager.h"
#include "match/relay_statics.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/relay/relay_client.h"
#include "platform/sim_runner/session_events.h"
#include "shell/Manager/sound_manager.h"
#include "shell/UI/localization_text.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {
namespace {

constexpr double kOpenDelaySeconds = 1;

// No scene counts as no tutorial.
bool IsTutorial() {
  const GameScene* scene = GameScene::Instance();
  return scene != nullptr && scene->IsRunningTutorial;
}

// Without a scene this is a default reference, which is why OpenGameResultPopup tests IsValid
// before it uses the slot.
fw::PlayerRef LocalPlayer() {
  const GameScene* scene = GameScene::Instance();
  return scene != nullptr ? scene->PlayerRef.Value() : fw::PlayerRef{};
}

bool IsMasterClient() {
  const auto& client = match::RelayStatics::Client;
  const relay::RelayPlayer* local = client ? client->LocalPlayer() : nullptr;
  return local != nullptr && local->IsMasterClient;
}

// A missing text gives an empty message.
std::string AutoReturnText(std::int32_t secondsLeft) {
  const core::FormatArg args[] = {secondsLeft};
  return shell::LocalizationText::GetLocalText("AutoReturnLobby", args).value_or(std::string());
}

}  // namespace

void GameResultPopup::Init() {
  BaseView::Init();
  if (lobbyBtn) lobbyBtn->onClick.Add([this] { OnClickReturnToLobby(); });
  SetActiveSpectate(false);
  SetActiveSpectate(!IsTutorial());
}

void GameResultPopup::EnRollEvent() {
  BaseView::EnRollEvent();
  fw::SessionEvents::Subscribe<sim::EventShowGameResult>(
      *this, [this](const fw::Frame&, const sim::EventShowGameResult& event) { ShowGameResultPopup(event); });
}

void GameResultPopup::ShowGameResultPopup(const sim::EventShowGameResult& event) {
  // The event names the player it is for, so a client ignores the partner's result.
  if (IsTutorial() || event.TargetPlayerRef != LocalPlayer()) return;
  // Two tests cover the two stages of an opening: opening_ holds during the wait, while the object
  // is still inactive, and activeSelf holds once the popup is up. A repeated event in either stage
  // starts no second opening.
  if (opening_ || gameObject().activeSelf()) return;
  async::Forget(OpenAfterDelay(static_cast<bool>(event.IsWin), event.TargetPlayerRef));
}

async::Task<void> GameResultPopup::ForceGameResultPopup(bool immediately) {
  if (immediately) {
    // A forced result counts as lost for the icons, while the title still follows IsClear in the
    // frame.
    OpenGameResultPopup(false, LocalPlayer());
    co_return;
  }
  co_await OpenAfterDelay(false, LocalPlayer());
}

async::Task<void> GameResultPopup::OpenAfterDelay(bool win, fw::PlayerRef player) {
  const engine::ObjectRef<GameResultPopup> self(this);
  opening_ = true;
  co_await async::Delay(async::FromSeconds(kOpenDelaySeconds), async::DelayType::DeltaTime,
                        GetCancellationTokenOnDestroy());
  // The popup may be gone after the wait, so no member is touched before this test.
  if (!self) co_return;
  opening_ = false;
  OpenGameResultPopup(win, player);
}

void GameResultPopup::OpenGameResultPopup(bool win, fw::PlayerRef /*player*/) {
  // This comes before the frame and player checks below, so a popup that ends up without figures
  // can still count down to the exit.
  CheckLeaveTimer();
  if (rewardContents) {
    // Copied out first: destroying a child changes the list.
    const auto cells = rewardContents->children();
    // The old slots have to go at once, because SetInfo adds new ones to the same parent later in
    // this call.
    for (const auto& cell : cells) engine::SceneManager::DestroyImmediate(*cell);
  }
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect("ingame_ui_result");
  gameObject().SetActive(true);
  if (overIcon) overIcon->SetActive(!win);
  if (clearIcon) clearIcon->SetActive(win);

  const fw::Frame* verified = scene_support::DefaultVerifiedFrame();
  const fw::PlayerRef local = LocalPlayer();
  // The slot indexes the per-player arrays below, so only slots 0 and 1 pass. Otherwise the popup
  // stays up with its icon but keeps the texts it had.
  if (verified == nullptr || !local.IsValid() || local.Slot() >= 2) return;
  // Every figure is the local player's, whoever the result was for.
  const sim::_globals_& g = sim::BattleFrame::Of(*verified).Globals();
  const sim::PlayData& data = g.PlayData[local.Slot()];
  const Rewards rewards = IsTutorial() ? Rewards{} : ModeRewards(g.ModeId, data.LastWave);
  SetInfo(static_cast<bool>(data.IsClear), data.LastWave, data.PlayerName.ToString(), ToFloat(data.DamageAmount),
          g.PlayerWeaponStats[local.Slot()].WeaponId, g.PlayerQuestStats[local.Slot()].NormalKillCount.AsInt(),
          rewards);
}

// The reward grows by one item value for every five waves begun: with a value of 10, wave 5 gives
// 10, wave 6 gives 20 and wave 11 gives 30. The cast comes before the multiplication so that the
// product is formed in 64 bits.
std::int64_t GameResultPopup::RewardCount(std::int32_t itemValue, std::int32_t lastWave) {
  // Integer division truncates toward zero, so waves 0 to 5 all give one block.
  return static_cast<std::int64_t>(itemValue) * ((lastWave - 1) / 5 + 1);
}

GameResultPopup::Rewards GameResultPopup::ModeRewards(std::int32_t modeId, std::int32_t lastWave) {
  Rewards rewards;
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(modeId);
  if (mode == nullptr) return rewards;
  for (std::size_t i = 0; i < mode->ItemId.size(); ++i) {
    // A value list shorter than the item list has no count for the rest.
    if (i >= mode->ItemValue.size()) break;
    auto row = data::TableLoader::GetTable<data::ItemTable>(mode->ItemId[i]);
    // The same index reads both lists, so an id without a row is skipped together with its value
    // and the later pairs still match.
    if (row == nullptr) continue;
    // An item listed twice keeps its first count; the later value is dropped, not added. Rows are
    // compared by pointer.
    const bool listed = std::any_of(rewards.begin(), rewards.end(), [&](const auto& r) { return r.first == row; });
    if (!listed) rewards.emplace_back(std::move(row), RewardCount(mode->ItemValue[i], lastWave));
  }
  return rewards;
}

void GameResultPopup::SetInfo(bool cleared, std::int32_t wave, const std::string& nickname, float damage,
                              std::int32_t weaponId, std::int32_t killCount, const Rewards& rewards) {
  if (titleText) shell::LocalizationText::SetLocal(*titleText.Get(), cleared ? "GameWinTitle" : "GameEndTitle");
  if (curWaveText) curWaveText->text = std::to_string(wave);
  if (p1NickNameText) p1NickNameText->text = nickname;
  if (p1Image) {
    // An id without a weapon row leaves the picture as it was.
    if (const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(weaponId)) {
      p1Image->sprite = weapon->GetCharacterSprite();
    }
  }
  // F0 rounds to a whole number, so 1234.6 reads 1235.
  if (p1DamageText) p1DamageText->text = core::FormatArg(damage).ToString("F0");
  if (p1KillText) p1KillText->text = std::to_string(killCount);
  for (const auto& [row, count] : rewards) {
    shell::RewardSlot* slot = AddRewardSlot();
    // Every slot comes from the same template, so after one failure the remaining rewards are
    // given up instead of logging the same error for each.
    if (slot == nullptr) return;
    slot->SetInfo(*row, count);
  }
}

shell::RewardSlot* GameResultPopup::AddRewardSlot() {
  auto made = shell::LoadShellTemplate(rewardSlot);
  auto* slot = made != nullptr ? made->GetComponent<shell::RewardSlot>() : nullptr;
  if (slot == nullptr) {
    engine::LogConsole::LogError("GameResultPopup : no RewardSlot template at " + rewardSlot);
    return nullptr;
  }
  // Without a reward container the slot hangs directly under the popup.
  made->SetParent(rewardContents ? rewardContents.Get() : &gameObject());
  return slot;
}

void GameResultPopup::CheckLeaveTimer() {
  const fw::Game* game = scene_support::DefaultGame();
  // Without a running game and a verified frame there is no countdown.
  if (game == nullptr || game->VerifiedFrame() == nullptr) return;
  // Both players' clients can open this popup, but only the room's master client refreshes the
  // session time.
  if (IsMasterClient()) {
    if (match::JoinGameManager* join = match::JoinGameManager::Instance()) {
      async::Forget(join->RefreshRoomCodeSessionTime(match::JoinGameManager::RefreshType::ForRoomEnd));
    }
  }
  OnStartAutoExitTimer();
}

void GameResultPopup::OnStartAutoExitTimer() {
  // The timer is kept once made, so a second opening neither restarts the count nor adds another
  // exit.
  if (_timer) return;
  _timer = std::make_unique<shell::Timer>(kAutoExitSeconds);
  // The full time is written by hand, as the callback set next speaks only when the timer reports
  // a second.
  SetSpectateMessage(AutoReturnText(kAutoExitSeconds));
  _timer->OnChangeSec = [this](std::int32_t secondsLeft) { SetSpectateMessage(AutoReturnText(secondsLeft)); };
  SetActiveSpectate(true);
  async::Forget(RunAutoExitTimer());
}

async::Task<void> GameResultPopup::RunAutoExitTimer() {
  const engine::ObjectRef<GameResultPopup> self(this);
  // The popup owns the timer, so after this wait self has to be tested before _timer is read.
  co_await _timer->StartTimer();
  // A stopped count (the button, or the popup's end) leaves no second exit.
  if (!self || _timer->IsCancelled()) co_return;
  OnClickReturnToLobby();
}

void GameResultPopup::SetActiveSpectate(bool active) {
  if (spectateMessage) spectateMessage->gameObject().SetActive(active);
}

void GameResultPopup::SetSpectateMessage(const std::string& message) {
  if (spectateMessage) shell::LocalizationText::SetFont(*spectateMessage.Get(), message);
}

void GameResultPopup::OnClickReturnToLobby() {
  // Stopping the count first matters for the button: RunAutoExitTimer then finds the timer
  // cancelled and does not ask the scene to leave again.
  if (_timer) _timer->StopTimer();
  if (GameScene* scene = GameScene::Instance()) scene->OnClickGoToLobby();
}

}  // namespace bc::battle
