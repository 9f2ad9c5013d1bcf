#pragma once

#include <vector>

#include "platform/async/task.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/routine_host.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// The hero's sprite body with its weapon: flashes when hit, glows while the
// weapon skill is charged, trails while travelling, hides in ghost form.
class WeaponCharacter : public engine::RoutineHost, public engine::ICloneableComponent,
                        public shell::TemplateLinked {
 public:
  // One flash's red and white halves, in seconds of game time.
  static constexpr double kFlashHalfSeconds = 0.05;

  std::vector<engine::ObjectRef<engine::SpriteRenderer>> characterBodySpriteList;
  engine::MaterialHandle defaultMaterial;
  engine::MaterialHandle manaFullMaterial;
  std::vector<engine::ObjectRef<engine::GameObject>> obj_TrailEffect;

  // The hit flash, to start on this component: red, white, red, white, a
  // half each, ending white. A second hit starts a second flash.
  engine::Routine DamageEffect();
  // Every body sprite opaque white.
  void SetDefaultMaterial();
  void SetManaFullMaterial(bool manaFull);
  void SetTrailActive(bool active);
  // Turns the trails off after `delayTime` seconds of game time.
  async::Task<void> SetTrailEffect_DelayOff(float delayTime);
  // Hides the hero; showing it again first resets the body colours.
  void SetGhostEffect(bool ghost);

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetBodyColor(const engine::Color& color);
};

}  // namespace bc::battle
