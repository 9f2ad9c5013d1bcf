/*
 * Connects the HUD to the simulation and to the popups. Awake and Init wire the buttons, and
 * EnRollEvent subscribes the event handlers and the view update. Experience and level are polled
 * from the verified frame on each view update, while turn changes and alerts arrive as events.
 * Delays and alerts run as unawaited tasks, so the handlers return without waiting for them.
 */
#include "battle/ui/main_ui.h"

#include <string>

#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/scene_support.h"
#include "battle/ui/game_result_popup.h"
#include "battle/ui/ui_joystick.h"
#include "battle/ui/weapon_info_popup.h"
#include "battle/views/character_view.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/engine/tween/tweens.h"
#include "platform/sim_runner/session_events.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {
namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kLobbyButtonDelaySeconds = 1;

// Null while there is no verified frame; callers then leave the labels and bars as they are.
const sim::BattleFrame* VerifiedBattleFrame() {
  const fw::Frame* frame = scene_support::DefaultVerifiedFrame();
  return frame != nullptr ? &sim::BattleFrame::Of(*frame) : nullptr;
}

template <typename T>
void SetText(const engine::ObjectRef<T>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MainUI::Awake() {
  if (lobbyBtn) lobbyBtn->onClick.Add([this] { OpenGameResultPopup(); });
}

void MainUI::Init() {
  BaseView::Init();
  // Each run of Init adds listeners, so it should run once per view.
  if (player1Btn) player1Btn->onClick.Add([this] { ShowWeaponInfo(0); });
  if (player2Btn) player2Btn->onClick.Add([this] { ShowWeaponInfo(1); });
}

void MainUI::EnRollEvent() {
  BaseView::EnRollEvent();
  using fw::Frame;
  using fw::SessionEvents;
  // Each handler is a member taking (frame, event); the view is the listener.
  auto on = [this]<typename E>(void (MainUI::*handler)(const Frame&, const E&)) {
    // The event type is deduced from the handler's signature, so changing a handler's parameter
    // also changes what it subscribes to.
    SessionEvents::Subscribe<E>(*this, [this, handler](const Frame& f, const E& e) { (this->*handler)(f, e); });
  };
  on(&MainUI::CheckStageStart);
  on(&MainUI::SetPlayerTurnText);
  on(&MainUI::BossStageEnd);
  on(&MainUI::EnemyHitCount);
  on(&MainUI::SetTurnTimeOut);
  on(&MainUI::Test_SkillBoxArea);
  on(&MainUI::Test_SkillCircleArea);
  on(&MainUI::AbilityToast);
  on(&MainUI::StartBossSpawn);
  on(&MainUI::AddBossHpBar);
  SessionEvents::OnUpdateView(*this, [this](fw::Game& game) { OnUpdateVerifiedFrame(&game); });
}

void MainUI::OnUpdateVerifiedFrame(fw::Game* /*game*/) {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  if (frame == nullptr) return;
  const sim::_globals_& g = frame->Globals();
  if (g.MaxExp <= fw::FP::_0) return;  // nothing to divide by: the bar stays as it was
  // Divided in fixed point and converted afterwards; both halves of the bar get the same fill, so
  // 30 of 120 experience shows 0.25 on each.
  const float fill = ToFloat(g.CurExp / g.MaxExp);
  if (characterExpBar_L) characterExpBar_L->set_fillAmount(fill);
  if (characterExpBar_R) characterExpBar_R->set_fillAmount(fill);
  SetText(textCharacterLevel, "Lv." + g.Level.ToString());
}

void MainUI::OnUpdateStageTurnText() {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  if (frame == nullptr) return;
  SetText(textLeftStageTurn, std::to_string(frame->Globals().StageTurn));
}

void MainUI::SetDefaultSetting() {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  if (frame == nullptr) return;
  const sim::_globals_& g = frame->Globals();
  const engine::ObjectRef<engine::TextLabel>* labels[] = {&player1NickName, &player2NickName};
  for (int slot = 0; slot < 2; ++slot) {
    // Ends the loop instead of skipping the slot: with one player, slot 0 is filled and the second
    // label is left alone.
    const auto data = frame->GetPlayerData(g.Players[slot]);
    if (!data) return;  // a missing first player leaves both names as they are
    SetText(*labels[slot], data->playerNickname);
    GameScene* scene = GameScene::Instance();
    engine::GameObject* view = scene != nullptr ? scene->GetView(g.Characters[slot]) : nullptr;
    if (auto* character = view != nullptr ? view->GetComponent<CharacterView>() : nullptr) {
      // The name on the character comes from the frame's PlayData, while the HUD label uses the
      // nickname in the player data.
      character->SetPlayerName(g.PlayData[slot].PlayerName.ToString());
    }
  }
}

void MainUI::ShowLobbyBtn() { async::Forget(ShowLobbyBtnAfterDelay()); }

async::Task<void> MainUI::ShowLobbyBtnAfterDelay() {
  // The view may be destroyed during the wait, so this reference is tested before a member is
  // touched again.
  const engine::ObjectRef<MainUI> self(this);
  co_await async::Delay(async::FromSeconds(kLobbyButtonDelaySeconds), async::DelayType::DeltaTime,
                        GetCancellationTokenOnDestroy());
  if (!self) co_return;
  GameScene* scene = GameScene::Instance();
  // The joystick is hidden as the button appears; without a scene or joystick the button is still
  // shown.
  if (auto* joystick = scene != nullptr ? scene->Get<UIJoyStick>() : nullptr) joystick->gameObject().SetActive(false);
  if (lobbyBtn) lobbyBtn->gameObject().SetActive(true);
}

void MainUI::IsMainUIFade(bool fade) {
  if (fade == isMainUIFade_) return;
  // Recorded before the canvas group is checked, so the getter reports the requested state even on
  // a HUD without one.
  isMainUIFade_ = fade;
  if (!mainUICanvasGroup) return;
  // Two running tweens would both write the alpha. The new one starts from the current value:
  // turned back at 0.4, it goes from 0.4 to 1 in the full 0.2 s.
  if (fadeTween_) fadeTween_->Kill();
  engine::CanvasGroup* group = mainUICanvasGroup.Get();
  fadeTween_ = engine::tween::To<float>([group] { return group->alpha(); }, [group](float a) { group->set_alpha(a); },
                                        fade ? 0.0f : 1.0f, kFadeSeconds, group);
  fadeTween_->SetEase(engine::tween::Ease::Linear);
}

void MainUI::ShowWeaponInfo(int slot) {
  fw::Game* game = scene_support::DefaultGame();
  const fw::Frame* frame = game != nullptr ? game->PredictedFrame() : nullptr;
  GameScene* scene = GameScene::Instance();
  auto* popup = scene != nullptr ? scene->Get<WeaponInfoPopup>() : nullptr;
  // The slot is checked before it indexes Players below. This reads the predicted frame, not the
  // verified one the labels use.
  if (frame == nullptr || popup == nullptr || slot < 0 || slot > 1) return;
  popup->Show(*frame, sim::BattleFrame::Of(*frame).Globals().Players[slot]);
}

void MainUI::SetNoTimeAlert(bool show) { SetShown(noTimeAlert, show); }

void MainUI::OpenGameResultPopup() {
  GameScene* scene = GameScene::Instance();
  if (auto* popup = scene != nullptr ? scene->Get<GameResultPopup>() : nullptr) {
    // True skips the one-second wait, so the button opens the result at once.
    async::Forget(popup->ForceGameResultPopup(true));
  }
}

void MainUI::CheckStageStart(const fw::Frame& /*frame*/, const sim::EventSendStageStart& /*e*/) {
  // A placeholder until the turn event brings the real number.
  SetText(textLeftStageTurn, "0");
  SetDefaultSetting();
}

void MainUI::SetPlayerTurnText(const fw::Frame& /*frame*/, const sim::EventSendCurrentTurnPlayer& e) {
  async::Forget(CheckCurTurnPlayerEffect(e.CurrentPlayer));
  // The number is taken from the event itself, not from the verified frame as in
  // OnUpdateStageTurnText.
  SetText(textLeftStageTurn, e.LeftStageTurn.ToString());
}

void MainUI::SetTurnTimeOut(const fw::Frame& /*frame*/, const sim::EventTurnTimeout& /*e*/) {
  // Time has run out, so the almost-out marker goes before the time-out alert starts.
  SetShown(noTimeAlert, false);
  if (timeOutAlert) async::Forget(timeOutAlert->ShowAlert());
}

}  // namespace bc::battle
