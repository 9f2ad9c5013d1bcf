/*
 * Checks that the weapon components can be built from a JSON template and then cloned. Names in
 * the template are turned into references to child objects or to materials, and a clone's
 * references must lead to its own children. A field of the wrong shape must make instantiation
 * throw.
 */
#include "battle/views/weapon_prefab_components.h"

#include <gtest/gtest.h>

#include "battle/views/weapon_character.h"
#include "battle/views/weapon_shifter.h"
#include "platform/core/errors.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/shell_prefab_components.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

class WeaponPrefabTest : public PoolFixture {
 protected:
  // The component types must be registered before a template that names them is instantiated.
  WeaponPrefabTest() { RegisterWeaponPrefabComponents(); }
};

TEST_F(WeaponPrefabTest, CopiesOfAHeroTemplatePointIntoThemselves) {
  const auto prefab = shell::InstantiateShellTemplate(core::ParseJson(R"({
    "name": "Hero",
    "components": [
      {"type": "WeaponCharacter", "characterBodySpriteList": ["Head", "Arm"], "manaFullMaterial": "Glow",
       "obj_TrailEffect": ["Trail"]},
      {"type": "WeaponShifter", "weaponSprite": "Arm", "skillRangeGroup": "Range",
       "weaponSpriteList": ["Arm"]}],
    "children": [
      {"name": "Head", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Arm", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Trail"}, {"name": "Range"}]})"));
  // Two copies are made from the same prefab, so a reference still leading to the prefab or to the
  // earlier copy would show up as a wrong parent.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& copy = engine::Instantiate(*prefab);
    const auto& hero = *copy.GetComponent<WeaponCharacter>();
    const auto& shifter = *copy.GetComponent<WeaponShifter>();
    ASSERT_EQ(hero.characterBodySpriteList.size(), 2u);
    EXPECT_EQ(hero.characterBodySpriteList[1]->gameObject().parent(), &copy);
    EXPECT_EQ(hero.obj_TrailEffect.at(0)->parent(), &copy);
    // A material is not a child of the hero, so it is looked up by name and both copies share the
    // same one.
    EXPECT_EQ(hero.manaFullMaterial, engine::Material::Named("Glow"));
    // Both components name "Arm", so within a copy they must end up at the same sprite.
    EXPECT_EQ(shifter.weaponSprite.Get(), hero.characterBodySpriteList[1].Get());
    EXPECT_EQ(shifter.skillRangeGroup->parent(), &copy);
    EXPECT_EQ(shifter.weaponSpriteList.at(0).Get(), shifter.weaponSprite.Get());
  }
}

TEST_F(WeaponPrefabTest, AListFieldMustBeAList) {
  // The child "Trail" does exist, so the bare string in place of a list is what makes this throw.
  EXPECT_THROW(shell::InstantiateShellTemplate(core::ParseJson(R"({
    "name": "Hero", "components": [{"type": "WeaponCharacter", "obj_TrailEffect": "Trail"}],
    "children": [{"name": "Trail"}]})")),
               core::FormatException);
}

}  // namespace
}  // namespace bc::battle
