#pragma once

#include <memory>
#include <vector>

#include "battle/scene/base_view.h"
#include "battle/ui/battle_alerts.h"
#include "battle/ui/boss_health_bar.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/async/task.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"

namespace bc::battle {

// The battle HUD: stage turns left, shared experience and level, the
// players' nicknames, boss bars, the dead player's lobby button, the
// almost-out-of-time marker, and the alerts the simulation's events start.
class MainUI : public BaseView, public shell::TemplateLinked {
 public:
  engine::ObjectRef<engine::CanvasGroup> mainUICanvasGroup;
  engine::ObjectRef<engine::GameObject> objLeftStageTurn;
  engine::ObjectRef<engine::TextLabel> textLeftStageTurn;
  engine::ObjectRef<engine::GameObject> objExpGroup;
  engine::ObjectRef<engine::Image> characterExpBar_L;
  engine::ObjectRef<engine::Image> characterExpBar_R;
  engine::ObjectRef<engine::TextLabel> textCharacterLevel;
  engine::ObjectRef<engine::TextLabel> player1NickName;
  engine::ObjectRef<engine::Button> player1Btn;
  engine::ObjectRef<engine::TextLabel> player2NickName;
  engine::ObjectRef<engine::Button> player2Btn;
  engine::ObjectRef<engine::Button> lobbyBtn;
  std::vector<engine::ObjectRef<BossHealthBar>> bossHpBarList;
  engine::ObjectRef<TimeOutAlert> timeOutAlert;
  engine::ObjectRef<HitAlert> hitCountAlert;
  engine::ObjectRef<PlayerTurnAlert> playerTurnAlert;
  engine::ObjectRef<AbilityAlert> abilityAlert;
  engine::ObjectRef<BossAlert> bossAlert;
  engine::ObjectRef<engine::GameObject> noTimeAlert;

  // The lobby button opens the result screen.
  void Awake() override;
  // The name buttons open the weapon info of their player.
  void Init() override;
  void EnRollEvent() override;

  // Experience and level from the verified frame; `game` is not read.
  virtual void OnUpdateVerifiedFrame(fw::Game* game);
  // The stage turns left, from the verified frame.
  virtual void OnUpdateStageTurnText();
  // The players' nicknames.
  virtual void SetDefaultSetting();
  // The return-to-lobby button, shown once the local player is dead.
  virtual void ShowLobbyBtn();
  // Fades the whole HUD out while the player aims (0.2 s, only on change).
  bool IsMainUIFade() const { return isMainUIFade_; }
  virtual void IsMainUIFade(bool fade);
  // Opens the weapon info popup for the player in slot 0 or 1.
  virtual void ShowWeaponInfo(int slot);
  // The marker of a turn timer that is almost out.
  virtual void SetNoTimeAlert(bool show);
  // Forwards a boss's health to every boss bar (each shows only its own).
  virtual void SetBossHpBar(fw::EntityRef boss, float current, float maximum);
  virtual void OpenGameResultPopup();

 protected:
  // The simulation's events.
  void CheckStageStart(const fw::Frame& frame, const sim::EventSendStageStart& e);
  void SetPlayerTurnText(const fw::Frame& frame, const sim::EventSendCurrentTurnPlayer& e);
  void BossStageEnd(const fw::Frame& frame, const sim::EventBossStageEnd& e);
  void EnemyHitCount(const fw::Frame& frame, const sim::EventEnemyHitCount& e);
  void SetTurnTimeOut(const fw::Frame& frame, const sim::EventTurnTimeout& e);
  void Test_SkillBoxArea(const fw::Frame& frame, const sim::EventTest_SkillBoxArea& e);
  void Test_SkillCircleArea(const fw::Frame& frame, const sim::EventTest_SkillCircleArea& e);
  void AbilityToast(const fw::Frame& frame, const sim::EventAbilityToast& e);
  void StartBossSpawn(const fw::Frame& frame, const sim::EventStartBossSpawn& e);
  void AddBossHpBar(const fw::Frame& frame, const sim::EventSetBossHpBar& e);

  // The alert flows, each run on unawaited.
  async::Task<void> CheckCurTurnPlayerEffect(fw::PlayerRef player);
  async::Task<void> ShowBossWarning(sim::EventStartBossSpawn e);
  async::Task<void> ShowLobbyBtnAfterDelay();

  bool isMainUIFade_ = false;
  // The fade running now; a change of mind stops it where it is.
  std::shared_ptr<engine::tween::Tween> fadeTween_;
};

}  // namespace bc::battle
