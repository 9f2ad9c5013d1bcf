/*
 * Runs the tutorial's weapon figure: each enable restarts its animation, and SetWeaponSprite puts
 * a weapon row's picture on its renderer. Templates supply the two references through the
 * registered reader, and copies made by CloneInto get theirs redirected by RemapReferences.
 */
#include "battle/scene/character_tutorial_controller.h"

#include <string>

#include "platform/engine/scene/prefab.h"

namespace bc::battle {

void CharacterTutorialController::OnEnable() {
  PSObject::OnEnable();
  // Played on each enable rather than once at creation, since a pooled figure is shown again
  // without being rebuilt.
  if (engine::Animator* a = animator.Get()) a->Play(std::string(kShowState));
}

void CharacterTutorialController::SetWeaponSprite(const data::WeaponTable& row) {
  if (engine::SpriteRenderer* w = weapon.Get()) w->sprite = row.GetHideSprite();
}

engine::Component& CharacterTutorialController::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<CharacterTutorialController>();
  // These still point at the source's objects; RemapReferences has to run afterwards to move them
  // to the copy's own.
  copy.animator = animator;
  copy.weapon = weapon;
  return copy;
}

void CharacterTutorialController::RemapReferences(const engine::CloneMap& map) {
  animator = engine::ObjectRef<engine::Animator>(map.Map(animator.Get()));
  weapon = engine::ObjectRef<engine::SpriteRenderer>(map.Map(weapon.Get()));
}

void RegisterCharacterTutorialControllerComponent() {
  engine::PrefabComponents::Register(std::string(CharacterTutorialController::kTypeName),
                                     [](engine::GameObject& o, const core::Json& j) {
                                       auto& figure = o.AddComponent<CharacterTutorialController>();
                                       figure.LinkField(j, "animator", figure.animator);
                                       figure.LinkField(j, "weapon", figure.weapon);
                                     });
}

}  // namespace bc::battle
