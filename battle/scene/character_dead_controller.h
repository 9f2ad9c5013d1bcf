#pragma once

#include "battle/scene/character_figure.h"

namespace bc::battle {

// The pooled figure left where a character dies: each time it is taken from
// its pool it plays the death sound and the "Dead" state from the start.
class CharacterDeadController : public CharacterFigure {
 public:
  static constexpr const char* kDeathSound = "ingame_tovik_die";
  static constexpr const char* kDeadState = "Dead";

  engine::Component& CloneInto(engine::GameObject& copy) const override;

 protected:
  void OnTaken() override;
};

// Lets object templates carry "CharacterDeadController": fields "animator"
// and "weapon", child paths of the objects holding them (the own object for
// an empty path).
void RegisterCharacterDeadControllerComponent();

}  // namespace bc::battle
