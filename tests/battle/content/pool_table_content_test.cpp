/*
 * Checks the authored pool table against the keys the battle asks for. The constructor loads the
 * data tables, AuthoredManager() wakes a manager on the authored pool table, and the tests then
 * look up or spawn keys gathered from fixed lists and from the weapon and enemy rows. The manual
 * clock is stepped to see which instances come back by themselves and when.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/effects/self_return.h"
#include "battle/scene/game_scene_builder.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/resources.h"
#include "sim/assembly/battle_setup.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

// A loaded table's rows (none when the table is missing).
template <typename Row>
std::vector<std::shared_ptr<const Row>> Rows() {
  return data::TableLoader::GetTableList<Row>().value_or(std::vector<std::shared_ptr<const Row>>{});
}

constexpr const char* kTablePath = "battle/PoolTable";

// Every key the battle's views, controllers and effects spawn by name.
const char* const kNamedKeys[] = {
    "DamageFont", "NotifyFont", "Test_BoxArea", "Test_CircleArea",
    "Character_dead", "Character_hide", "Character_tutorial", "FX_Ch_LevelUp", "FX_Ch_SkillTransition",
    "FX_Ch_ManaGet", "FX_Shield_Effect", "PlumSword_Skill", "OceanSword_Skill", "FireSword_Skill", "OniSword_Skill",
    "BrushSword_Skill",
    "NormalAttackRange", "Plum_Range", "Plum_Range_Child", "Ocean_Range", "Fire_Range", "Elec_Range", "Oni_Range",
    "Fan_Range", "Brush_Range", "Wood_Range", "Range_Brush", "Range_Ocean", "Range_Fire",
    "FX_Status_Stun", "ProjectilePath", "Enemy_BoxSkillRange", "E_000013_BoxSkillRange", "Fx_RottenToad_Floor",
    "FX_Notify_RottenToadSkill_Destroy", "Fx_Boss_StatUp", "Fx_FrustEye_Hit",
    "FX_SummonEffect", "FX_ExecutionEffect", "FX_EnemyDeath", "FX_ChainLightning", "FX_ChainLightning_Hit",
    "FX_CriticalWaveEffect", "FX_RangeOni_FireProjecilte_Hit", "FX_HomingOni_HomingProjecilte_Hit",
    "FX_PoisonOni_PoisonProjectile_End", "FX_FireBall_Hit", "FX_Meteor_Hit",
};

class PoolTableContentTest : public PoolFixture {
 protected:
  PoolTableContentTest() {
    // The tables have to be in place before TableKeys() and SelfReturningKeys() read them; without
    // them Rows() gives an empty list and the tests would check fewer keys.
    sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
    RegisterBattleSceneComponents();
  }

  // The keys the weapon and enemy tables name, and which the director
  // never gives back (they return by themselves).
  static std::vector<std::string> TableKeys() {
    std::vector<std::string> keys;
    for (const auto& weapon : Rows<data::WeaponTable>()) {
      keys.push_back(weapon->AttackEffect);
      keys.push_back(weapon->RangePoolId);
    }
    for (const auto& enemy : Rows<data::EnemyTable>()) keys.push_back(enemy->AttackEffectId);
    return keys;
  }
  static std::vector<std::string> SelfReturningKeys() {
    std::vector<std::string> keys;
    for (const char* key : {"Fx_Boss_StatUp", "Fx_FrustEye_Hit"}) keys.emplace_back(key);
    for (const auto& enemy : Rows<data::EnemyTable>()) keys.push_back(enemy->AttackEffectId);
    return keys;
  }

  // The manager of the authored table, awake in the test's scene.
  PSObjectPoolManager& AuthoredManager() {
    auto root = engine::GameObject::Create("PoolManager");
    auto& manager = root->AddComponent<PSObjectPoolManager>();
    // Set before the object joins the scene, because the manager wakes on joining and builds its
    // pools from this path.
    manager.tablePath = kTablePath;
    scene.AddRootGameObject(root);
    return manager;
  }
};

TEST_F(PoolTableContentTest, EveryKeyTheBattleSpawnsHasAPoolWithATemplateThatLoads) {
  engine::LogCapture log;
  PSObjectPoolManager& manager = AuthoredManager();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();
  std::vector<std::string> keys(std::begin(kNamedKeys), std::end(kNamedKeys));
  for (const auto& key : TableKeys()) keys.push_back(key);
  for (const auto& key : keys) {
    const PSObjectPool* pool = manager.GetPool(key);
    ASSERT_NE(pool, nullptr) << key;
    // Having a pool is not enough: at least one instance must have been made in advance from the
    // template.
    EXPECT_GT(pool->FreeCount(), 0u) << key;
  }
}

TEST_F(PoolTableContentTest, EffectsNobodyGivesBackReturnByThemselvesAndOthersStayOut) {
  PSObjectPoolManager& manager = AuthoredManager();
  const auto spawn = [&manager](const std::string& key) {
    return manager.SpawnObject(key, {0, 0, 0}, kNoRotation, nullptr, 0, false);
  };
  std::vector<PSObject*> selfReturning;
  // The test runs no frame between the spawns, so these effects are all out at the same time.
  for (const auto& key : SelfReturningKeys()) {
    PSObject* effect = spawn(key);
    ASSERT_NE(effect, nullptr) << key;
    EXPECT_NE(effect->gameObject().GetComponent<PSObjectSelfReturn>(), nullptr) << key;
    selfReturning.push_back(effect);
  }
  PSObject* font = spawn("DamageFont");
  ASSERT_NE(font, nullptr);
  // 300 frames, so an effect passes only if its own return time is no more than about five
  // seconds.
  RunSeconds(5);
  for (PSObject* effect : selfReturning) EXPECT_TRUE(effect->inPool) << effect->gameObject().name();
  EXPECT_FALSE(font->inPool) << "its view gives the floating text back";
}

TEST_F(PoolTableContentTest, AnEffectReturnedEarlyIsNotReturnedAgainWhileOutOnceMore) {
  PSObjectPoolManager& manager = AuthoredManager();
  PSObject* first = manager.SpawnObject("Fx_Boss_StatUp", {0, 0, 0}, kNoRotation, nullptr, 0, false);
  ASSERT_NE(first, nullptr);
  // With a time of 2 s, the second spawn comes at 1 s, the first check at 2.5 s and the last at
  // 3.5 s. A timer left over from the first spawn would end at 2 s and the second's own ends at 3
  // s, so the first check tells them apart.
  const double seconds = first->gameObject().GetComponent<PSObjectSelfReturn>()->seconds;
  first->Return();
  RunSeconds(seconds / 2);
  PSObject* again = manager.SpawnObject("Fx_Boss_StatUp", {0, 0, 0}, kNoRotation, nullptr, 0, false);
  // A different instance would have no earlier timer to upset it, and the checks below would prove
  // nothing.
  ASSERT_EQ(again, first) << "the pool hands the returned instance out again";
  RunSeconds(seconds * 0.75);  // past the first spawn's time, not the second's
  EXPECT_FALSE(again->inPool);
  RunSeconds(seconds * 0.5);
  EXPECT_TRUE(again->inPool);
}

}  // namespace
}  // namespace bc::battle
