#pragma once

#include <string>
#include <string_view>

#include "battle/effects/ps_object.h"
#include "data/tables/rows/weapon_rows.h"
#include "platform/core/json.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"

namespace bc::battle {

// A pooled figure that stands in for a character (dead or hidden): an
// animator and a renderer that shows the character's weapon. Each time it
// is taken from its pool it plays its state from the start, not while its
// pool makes it.
class CharacterFigure : public PSObject {
 public:
  engine::ObjectRef<engine::Animator> animator;
  engine::ObjectRef<engine::SpriteRenderer> weapon;
  // Where a template names them: child paths, the own object when empty.
  std::string animatorPath;
  std::string weaponPath;

  void Awake() override;
  void OnEnable() override;
  // The weapon shows in its hidden-state picture.
  void SetWeaponSprite(const data::WeaponTable& row);

  void RemapReferences(const engine::CloneMap& map) override;
  // Reads "animator" and "weapon" of a template.
  void ReadFigureFields(const core::Json& fields);

 protected:
  // What the figure does as it comes out of its pool.
  virtual void OnTaken() = 0;
  void PlayFromStart(const std::string& state);
  // Copies the figure's parts into `copy`, a clone of this one.
  void CopyFigureInto(CharacterFigure& copy) const;
};

}  // namespace bc::battle
