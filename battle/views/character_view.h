#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object.h"
#include "battle/scene/character_hide_controller.h"
#include "battle/ui/health_bar.h"
#include "battle/views/base_entity_view_component.h"
#include "battle/views/weapon_character.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/tween/playable.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/components.h"
#include "sim/state/events.h"

namespace bc::battle {

class DamageFont;

// Shows one hero: animations, name and bars, floating numbers, the turn
// timer, shield orbs, mana-full, death, ghost and hidden forms, the active
// skill's effect and the aim line the range view draws from it.
class CharacterView : public BaseEntityViewComponent, public shell::TemplateLinked {
 public:
  // The countdown shows from this many seconds left (raw 16.16).
  static constexpr std::int64_t kCountdownFromRaw = 3 * 65536;
  static constexpr float kShieldRingDegreesPerSecond = 15;
  static constexpr double kBarsFadeSeconds = 0.1;
  static constexpr float kTrailOffSeconds = 1.5f;

  engine::ObjectRef<engine::Animator> anim;
  engine::ObjectRef<WeaponCharacter> weaponCharacter;
  engine::ObjectRef<engine::SpriteRenderer> characterSprite;
  engine::ObjectRef<engine::LineRenderer> moveRange;
  engine::ObjectRef<engine::GameObject> objRangeLink;
  engine::ObjectRef<engine::GameObject> nickNameAndHpBarGroup;
  engine::ObjectRef<HealthBar> hpBar;
  engine::ObjectRef<engine::Image> mpBar;
  engine::ObjectRef<engine::GameObject> objTimerCount;
  engine::ObjectRef<engine::TextLabel> textTimerCount;
  engine::ObjectRef<engine::TextLabel> playerName;
  engine::ObjectRef<engine::GameObject> objShield;
  engine::ObjectRef<engine::GameObject> objShieldEffectGroup;
  engine::ObjectRef<engine::GameObject> objManaFull;
  std::vector<engine::ObjectRef<PSObject>> shieldEffectList;
  // The hidden figure shown while the hero is a ghost; none otherwise.
  engine::ObjectRef<CharacterHideController> weaponTransitionController;
  // The whole second the countdown showed last; kept across turns.
  int timeOutCount = 0;

  void OnInitialize() override;
  void OnActivate(const fw::Frame& frame) override;
  void OnDeactivate() override;
  void OnUpdateView() override;

  virtual void SetPlayerName(const std::string& name);
  virtual void SetLinkRangeActivate(bool active);
  // Dims the aim line while a wall is in the way.
  virtual void SetLinkRangeWallCheck_Alpha(bool wallInTheWay);
  // The aim line from the hero's position in `frame` back along the drag.
  virtual void UpdateLinkRange(const fw::Frame& frame, fw::FPVector2 dragDirection);
  // Faces the sprite left for 181..359 degrees, right for 0..180 and 360.
  virtual void SetSpriteFlip(std::int32_t angle);

 private:
  // The event reactions, in the order OnInitialize subscribes them.
  void OnCharacterMove(const fw::Frame& frame, const sim::EventCharacterMove& event);
  void OnCharacterSkillEnd(const fw::Frame& frame, const sim::EventCharacterSkillEnd& event);
  void OnCharacterTakeDamage(const fw::Frame& frame, const sim::EventCharacterTakeDamage& event);
  void OnCharacterHeal(const fw::Frame& frame, const sim::EventCharacterHeal& event);
  void OnCharacterHit(const fw::Frame& frame, const sim::EventCharacterHit& event);
  void OnCharacterEvadeAttack(const fw::Frame& frame, const sim::EventCharacterEvadeAttack& event);
  void OnCharacterBlockAttack(const fw::Frame& frame, const sim::EventCharacterBlockAttack& event);
  void OnCharacterScale(const fw::Frame& frame, const sim::EventCharacterScale& event);
  void OnCharacterAttack(const fw::Frame& frame, const sim::EventCharacterAttack& event);
  void OnCharacterSkill(const fw::Frame& frame, const sim::EventCharacterSkill& event);
  void OnCharacterLevelUp(const fw::Frame& frame, const sim::EventCharacterLevelUp& event);
  void OnCharacterDeath(const fw::Frame& frame, const sim::EventCharacterDeath& event);
  void OnTurnTimeout(const fw::Frame& frame, const sim::EventTurnTimeout& event);
  void OnShieldActivate(const fw::Frame& frame, const sim::EventShieldActivate& event);
  void OnCharacterManaBar(const fw::Frame& frame, const sim::EventCharacterManaBar& event);
  void OnCharacterGhost(const fw::Frame& frame, const sim::EventCharacterGhost& event);
  void OnSetAnimSpeed(const fw::Frame& frame, const sim::EventSetAnimSpeed& event);
  void OnSpawnActiveSkillEffect(const fw::Frame& frame, const sim::EventSpawnActiveSkillEffect& event);
  void OnCharacterHide(const fw::Frame& frame, const sim::EventCharacterHide& event);
  void OnSpawnTutorialWeapon(const fw::Frame& frame, const sim::EventSpawnTutorialWeapon& event);

  // The hero's model in `frame`; none when the entity is not a hero there.
  const sim::CharacterModel* ModelIn(const fw::Frame& frame) const;
  void RefreshHealthBar(const fw::Frame& frame);
  void FadeBars(bool fadeIn);
  // The dead figure with the weapon `player` holds in `frame`.
  void ShowDeathLook(const fw::Frame& frame, fw::PlayerRef player);
  void ReleaseGhostFigure();
  void PutAwayShieldOrbs();
  void SpawnShieldOrbs(int count);
  void UpdateTurnTimer(const fw::Frame& frame);
  void UpdateManaFull(const fw::Frame& frame);
  void PlaySkillCue(std::int32_t weaponId);
  // A floating number over the bars; none without its pool.
  DamageFont* SpawnFloatingText();

  std::vector<std::shared_ptr<engine::tween::Playable>> fades_;
};

}  // namespace bc::battle
