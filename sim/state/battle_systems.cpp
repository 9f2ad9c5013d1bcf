/*
 * Builds the battle's system list in tick order and the simulation that runs it. The framework's
 * systems come first, then ten fixed places, then the sections; an empty fixed or section place is
 * filled, so its position and name stay the same whichever families are present.
 */
#include "sim/state/battle_systems.h"

#include "platform/core/errors.h"
#include "platform/sim_framework/physics2d/physics_system2d.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_frame.h"
#include "sim/state/player_command_system.h"

namespace bc::sim {
namespace {

std::unique_ptr<fw::SystemBase> OrNamed(std::unique_ptr<fw::SystemBase> system, std::string name) {
  return system ? std::move(system) : std::make_unique<NamedSystem>(std::move(name));
}

}  // namespace

const std::vector<std::string>& SectionSystemOrder() {
  // Sections are matched to these names by index alone, so moving a name here also means moving
  // the system in BattleSystems::Sections.
  static const std::vector<std::string> order{
      "BattleSection",         "EnemyBattleSection", "SpawnSection",        "BeforeMoveSection",     "ControlSection",
      "EndTurnSection",        "GameStartSection",   "LevelUpSection",      "MoveSection",           "SelectAbilitySection",
      "StartTurnSection",      "EnemyStartTurnSection", "TimeOutSection",   "ResultSection",         "MoveTutorialSection",
      "AttackTutorialSection", "SkillTutorialSection",  "EndTutorialSection"};
  return order;
}

std::shared_ptr<fw::SystemList> CreateBattleSystemList(BattleSystems s) {
  const auto& sectionNames = SectionSystemOrder();
  // Without this check the resize below would silently drop the surplus systems.
  if (s.Sections.size() > sectionNames.size()) throw core::ArgumentException("more section systems than sections");
  auto list = std::make_shared<fw::SystemList>();
  // Any entry, even a null one, turns the default off, so a caller that passes its own framework
  // systems must include physics itself.
  if (s.Framework.empty()) s.Framework.push_back(std::make_unique<fw::PhysicsSystem2D>(BattleLayers()));
  for (auto& system : s.Framework) {
    if (system) list->Add(std::move(system));
  }
  list->Add(OrNamed(std::move(s.PlayerConnection), "PlayerConnectedSystem"));
  list->Add(s.PlayerCommand ? std::move(s.PlayerCommand) : std::make_unique<PlayerCommandSystem>());
  list->Add(OrNamed(std::move(s.PlayerSpawn), "PlayerSpawnSystem"));
  list->Add(OrNamed(std::move(s.EnemyControl), "EnemyControlSystem"));
  list->Add(OrNamed(std::move(s.CharacterControl), "CharacterControlSystem"));
  list->Add(OrNamed(std::move(s.MapControl), "MapControlSystem"));
  list->Add(OrNamed(std::move(s.Projectile), "ProjectileSystem"));
  list->Add(s.EnemyPattern ? std::move(s.EnemyPattern) : std::make_unique<EnemyPatternSystem>());
  list->Add(OrNamed(std::move(s.Minion), "MinionSystem"));
  list->Add(OrNamed(std::move(s.Turn), "TurnSystem"));
  // Pads with null: with 3 systems given, indexes 3 to 17 become named systems without work.
  s.Sections.resize(sectionNames.size());
  for (std::size_t i = 0; i < sectionNames.size(); ++i) list->Add(OrNamed(std::move(s.Sections[i]), sectionNames[i]));
  return list;
}

std::unique_ptr<fw::Simulation> CreateBattleSimulation(std::shared_ptr<const fw::Schema> schema,
                                                       std::shared_ptr<fw::SystemList> systems, const fw::AssetStore* assets) {
  // The factory makes the simulation's frames BattleFrame objects.
  return std::make_unique<fw::Simulation>(std::move(schema), std::move(systems), assets,
                                          [](const fw::SimulationContext& c) { return std::make_unique<BattleFrame>(c); });
}

}  // namespace bc::sim
