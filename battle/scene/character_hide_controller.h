#pragma once

#include "battle/scene/character_figure.h"
#include "platform/engine/render/material.h"

namespace bc::battle {

// The pooled figure a character turns into while hidden: each time it is
// taken from its pool it plays the "Hide" state from the start; its weapon
// glows while the active skill is charged.
class CharacterHideController : public CharacterFigure {
 public:
  static constexpr const char* kHideState = "Hide";

  engine::MaterialHandle defaultMaterial;
  engine::MaterialHandle manaFullMaterial;

  // The weapon draws with the charged material while `active`, else with the default one.
  void SetManaFullMaterial(bool active);

  engine::Component& CloneInto(engine::GameObject& copy) const override;

 protected:
  void OnTaken() override;
};

// Lets object templates carry "CharacterHideController": fields "animator"
// and "weapon" as for the dead figure, "defaultMaterial" and
// "manaFullMaterial" (shared materials by name).
void RegisterCharacterHideControllerComponent();

}  // namespace bc::battle
