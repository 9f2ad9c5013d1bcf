/*
 * Checks ViewResolver from two sides. The first test walks the entities of a running multiplayer
 * battle, resolves those that have a Transform2D and loads the template behind each new path. The
 * second builds a bare run without a battle fixture's room, gives one component to each new entity
 * and compares the resolved path with a table. In both, an empty path is a valid answer meaning
 * that the entity has no view.
 */
#include "battle/views/view_resolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "match/run_simulation.h"
#include "platform/engine/resources.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/areas/aoe_model.h"
#include "sim/enemies/enemy_model.h"
#include "sim/minions/minion_model.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/state/components.h"
#include "sim/state/runtime_records.h"
#include "testsupport/battle_fixture.h"

namespace bc::battle {
namespace {

using ViewResolverTest = testsupport::BattleFixture;

// Every entity of a real battle that shows gets a template that loads; the
// rest get none. The multiplayer battle's first wave brings the enemies.
TEST_F(ViewResolverTest, EveryEntityOfARealBattleThatShowsHasATemplateThatLoads) {
  ASSERT_NO_FATAL_FAILURE(EnterMultiplayerRoom());
  ASSERT_NO_FATAL_FAILURE(StartBattle());
  ASSERT_NO_FATAL_FAILURE(AddLocalPlayer());
  std::set<std::string> shown;
  int withoutView = 0;
  for (int checks = 0; checks < 20; ++checks) {
    // Twenty rounds of 30 steps sample the battle over 600 steps, so entities that appear late or
    // live briefly have a chance to be seen.
    Step(30);
    // The cast is there to reach Filter on a frame handed out as const; the loop just reads from
    // it.
    fw::Frame& frame = const_cast<fw::Frame&>(*LocalGame()->PredictedFrame());
    for (auto [entity, transform] : frame.Filter<fw::Transform2D>()) {
      const std::string path = ViewResolver::Resolve(frame, entity);
      if (path.empty()) {
        ++withoutView;
        continue;
      }
      // insert reports true the first time a path turns up, so a template shared by many entities
      // is loaded once.
      if (shown.insert(path).second) {
        EXPECT_NE(engine::Resources::Load<engine::GameObject>(path), nullptr) << path;
      }
    }
  }
  EXPECT_TRUE(shown.contains(std::string(ViewResolver::kCharacter)));
  EXPECT_TRUE(shown.contains(std::string(ViewResolver::kCharacterRange)));
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& p) {
    return p.starts_with(ViewResolver::kEnemyFolder);
  })) << "no enemy showed";
  EXPECT_GT(withoutView, 0) << "the walls have no view";
}

// Each kind by its component, a row id the tables lack giving none.
TEST_F(ViewResolverTest, EachKindMapsToItsRowsTemplate) {
  sim::RuntimeConfig config;
  config.Map = sim::AssetRef{"Resources/Map/Arena"};
  config.gameModeId = data::EGameMode::EASY;
  auto frame = match::RunSimulation::Get()->NewRun({1, 2, 60}, config.ToJson());
  const auto make = [&frame](auto component) {
    const fw::EntityRef e = frame->Create();
    frame->Add(e, component);
    return e;
  };
  // The projectile's row id sits in a nested struct, so it is set here rather than inline in the
  // table below.
  sim::ProjectileComp projectile;
  projectile.MProjectileInfo.Idx = 2;
  // Row ids are padded to six digits, so enemy 13 gives E_000013. Enemy 1 has a row but resolves
  // to the shared EnemyView, while 999 has no row and gives an empty path. The last two cases are
  // an entity with just a position and the none reference.
  const struct {
    fw::EntityRef entity;
    std::string path;
  } cases[] = {
      {make(sim::CharacterModel{}), "battle/Views/Character"},
      {make(sim::RangeComponent{}), "battle/Views/CharacterRange"},
      {make(sim::EnemyModel{.Id = 13}), "battle/Views/Enemy/E_000013"},
      {make(sim::EnemyModel{.Id = 1}), "battle/Views/Enemy/EnemyView"},
      {make(sim::EnemyModel{.Id = 999}), ""},
      {make(sim::MinionModel{.Id = 2}), "battle/Views/Minion/MN_000002"},
      {make(projectile), "battle/Views/Projectile/PT_000002"},
      {make(sim::AOEModel{.Id = 5}), "battle/Views/Area/AOE_000005"},
      {make(fw::Transform2D{}), ""},
      {fw::EntityRef{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ViewResolver::Resolve(*frame, c.entity), c.path) << c.path;
}

}  // namespace
}  // namespace bc::battle
