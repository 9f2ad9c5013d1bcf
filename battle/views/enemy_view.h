#pragma once

#include <cstdint>

#include "battle/effects/ps_object.h"
#include "battle/views/base_entity_view_component.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/image.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"

namespace bc::battle {

// Shows one enemy: its health slider (and a boss's HUD bar), damage and
// heal numbers, the stun mark, the hit flash, which way it faces, death,
// attack and casting animations, a boss's teleport trail and the aimed
// projectile's preview line. Derived views for enemy kinds that need more
// override the four virtual handlers. Every handler also reaches an
// inactive view, so each checks that the event names this view's entity.
class EnemyView : public BaseEntityViewComponent, public shell::TemplateLinked {
 public:
  // Seconds the body shows the hit material.
  static constexpr double kHitFlashSeconds = 0.2;
  // Length of the preview line's wall probe, in world units.
  static constexpr float kPathProbeLength = 100.0f;
  // Width of the preview line's sprite.
  static constexpr float kPathWidth = 0.33f;

  engine::ObjectRef<engine::Animator> anim;
  engine::MaterialHandle defaultMaterial;
  engine::MaterialHandle damageEffectMaterial;
  engine::ObjectRef<engine::SpriteRenderer> monsterBodySprite;
  // Also the parent of the floating numbers.
  engine::ObjectRef<engine::GameObject> objHpSliderGroup;
  // Shown while a boss is not teleporting.
  engine::ObjectRef<engine::GameObject> objTrailEffect;
  engine::ObjectRef<engine::Image> hpSlider;
  // The pooled stun mark shown now, or none.
  engine::ObjectRef<PSObject> objStun;
  // The pooled preview line shown now, or none.
  engine::ObjectRef<PSObject> objProjectilePath;

  void OnInitialize() override;
  void OnActivate(const fw::Frame& frame) override;
  void OnDeactivate() override;

  void SetSpriteOrder(std::int32_t order);

  // Spawns a pooled "ProjectilePath" with its up axis along `direction` and
  // stretches its sprite to the first wall within the probe length in
  // `frame` (left as it is without a wall). `parent` may be none; the line
  // starts at `position` (world). Used by the projectile view too.
  static PSObject* SpawnPathLine(const fw::Frame& frame, fw::FPVector2 direction, engine::GameObject* parent,
                                 const engine::Vector3& position);

 protected:
  // Derived views replace these reactions; the base's are the plain ones.
  virtual void EnemyAttack(const fw::Frame& frame, const sim::EventEnemyAttack& event);
  virtual void EnemyCasting(const fw::Frame& frame, const sim::EventEnemyCasting& event);
  virtual void EnemySkillRangeOn(const fw::Frame& frame, const sim::EventEnemySkillRangeOn& event);
  virtual void EnemySkillRangeOff(const fw::Frame& frame, const sim::EventEnemySkillRangeOff& event);

  // The event names this view's entity.
  bool IsOwn(fw::EntityRef entity) const { return entity == entityRef(); }
  // Puts a pooled object away so its pool can hand it out again.
  static void PutAway(engine::ObjectRef<PSObject>& pooled);

 private:
  void EnemyTakeDamage(const fw::Frame& frame, const sim::EventEnemyTakeDamage& event);
  void SetStatusStun(const fw::Frame& frame, const sim::EventSetStatus_Stun& event);
  void EnemyHit(const fw::Frame& frame, const sim::EventEnemyHit& event);
  void EnemyDeath(const fw::Frame& frame, const sim::EventEnemyDeath& event);
  void EnemyProjectilePathOn(const fw::Frame& frame, const sim::EventEnemyProjectilePathOn& event);
  void EnemyProjectilePathOff(const fw::Frame& frame, const sim::EventEnemyProjectilePathOff& event);
  void EnemyHeal(const fw::Frame& frame, const sim::EventEnemyHeal& event);
  void EnemyAttackEnd(const fw::Frame& frame, const sim::EventEnemyAttackEnd& event);
  void EnemySetTargetDirection(const fw::Frame& frame, const sim::EventEnemySetTargetDirection& event);
  void BossTeleport(const fw::Frame& frame, const sim::EventBossTeleport& event);

  // Health slider and a boss's HUD bar from the verified frame.
  void RefreshHealth();
  void SpawnFloatingNumber(bool heal, float amount, bool critical);
};

}  // namespace bc::battle
