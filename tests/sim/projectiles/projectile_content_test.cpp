/*
 * Loads the projectile kinds and their entity templates from the content directories into two
 * separate stores and checks that ids 1 to 9 pair up by name. Each template is then instantiated
 * in the fixture's frame, so the collider and state checks run on a real entity and not on the
 * JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/sim/projectiles/projectile_fixture.h"

namespace bc::sim::projectile_test {
namespace {

const std::filesystem::path kContent = std::filesystem::path(BC_SOURCE_DIR) / "content";

TEST(ProjectileContent, EveryKindHasItsAssetAndATriggerTemplate) {
  ProjectileFixture t;
  fw::AssetStore kinds;
  RegisterProjectileAssetTypes(kinds);
  // The exact count matches the loop bound below; a tenth asset fails here before it could go
  // unchecked.
  ASSERT_EQ(kinds.LoadDirectory(kContent / "sim/Resources/AssetObject/Projectile"), 9);
  fw::AssetStore templates;
  ASSERT_EQ(templates.LoadDirectory(kContent / "sim_templates/Resources/EntityPrefab/Projectile"), 9);
  for (int k = 1; k <= 9; ++k) {
    const std::string name = "PT_00000" + std::to_string(k);
    EXPECT_NE(kinds.Find<ProjectileBase>(name), nullptr) << name;
    const auto* prototype = templates.Find<fw::EntityPrototype>(name + "EntityPrototype");
    ASSERT_NE(prototype, nullptr) << name;
    const EntityRef e = t.F().Create(*prototype);
    const auto* collider = t.F().TryGet<fw::PhysicsCollider2D>(e);
    ASSERT_NE(collider, nullptr) << name;
    EXPECT_TRUE(collider->Trigger()) << name;
    EXPECT_GT(collider->Radius, FP::_0) << name;
    ASSERT_TRUE(t.F().Has<ProjectileComp>(e)) << name;
    const auto& comp = t.F().Get<ProjectileComp>(e);
    EXPECT_FALSE(comp.IsMoveState || comp.IsContact || comp.IsCloseToCharacter) << name;
  }
  // The loop looks kinds up through their base class; this lookup also requires the concrete type.
  EXPECT_NE(kinds.Find<PT_000008>("PT_000008"), nullptr);
}

}  // namespace
}  // namespace bc::sim::projectile_test
