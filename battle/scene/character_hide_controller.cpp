/*
 * Restarts the hide state each time the figure is taken from its pool, and switches the weapon's
 * renderer between two materials on request. Templates give the materials by name, and clones
 * receive them along with the base figure's parts.
 */
#include "battle/scene/character_hide_controller.h"

#include <string>
#include <utility>

#include "platform/engine/scene/prefab.h"

namespace bc::battle {

void CharacterHideController::OnTaken() { PlayFromStart(kHideState); }

// OnTaken does not touch the material, so a caller reusing a figure sets it again.
void CharacterHideController::SetManaFullMaterial(bool active) {
  if (engine::SpriteRenderer* renderer = weapon.Get()) renderer->set_material(active ? manaFullMaterial : defaultMaterial);
}

engine::Component& CharacterHideController::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<CharacterHideController>();
  CopyFigureInto(made);
  made.defaultMaterial = defaultMaterial;
  made.manaFullMaterial = manaFullMaterial;
  return made;
}

void RegisterCharacterHideControllerComponent() {
  engine::PrefabComponents::Register("CharacterHideController", [](engine::GameObject& o, const core::Json& j) {
    auto& made = o.AddComponent<CharacterHideController>();
    made.ReadFigureFields(j);
    for (auto [key, slot] : {std::pair{"defaultMaterial", &made.defaultMaterial},
                             std::pair{"manaFullMaterial", &made.manaFullMaterial}}) {
      std::string name;
      core::ReadField(j, key, name);
      // An empty name skips the lookup and leaves the slot as it was.
      if (!name.empty()) *slot = engine::Material::Named(name);
    }
  });
}

}  // namespace bc::battle
