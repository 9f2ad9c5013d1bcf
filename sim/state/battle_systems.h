#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/ecs/system.h"

namespace bc::sim {

// A system of the order whose family has not joined the build: it has a
// name and no work.
class NamedSystem : public fw::SystemBase {
 public:
  explicit NamedSystem(std::string name) : name_(std::move(name)) {}
  std::string_view Name() const override { return name_; }

 private:
  std::string name_;
};

// The per-tick spawn-pattern system: it has no per-tick work.
class EnemyPatternSystem : public fw::SystemBase {
 public:
  std::string_view Name() const override { return "EnemyPatternSystem"; }
};

// The game's systems, one per place of the tick order. A place left empty
// gets a named system with no work.
struct BattleSystems {
  // The framework's systems, run first; empty: the 2D physics system over
  // the battle's layers.
  std::vector<std::unique_ptr<fw::SystemBase>> Framework;
  std::unique_ptr<fw::SystemBase> PlayerConnection;
  std::unique_ptr<fw::SystemBase> PlayerCommand;  // default: PlayerCommandSystem
  std::unique_ptr<fw::SystemBase> PlayerSpawn;
  std::unique_ptr<fw::SystemBase> EnemyControl;
  std::unique_ptr<fw::SystemBase> CharacterControl;
  std::unique_ptr<fw::SystemBase> MapControl;
  std::unique_ptr<fw::SystemBase> Projectile;
  std::unique_ptr<fw::SystemBase> EnemyPattern;  // default: EnemyPatternSystem
  std::unique_ptr<fw::SystemBase> Minion;
  std::unique_ptr<fw::SystemBase> Turn;
  // The 18 section systems in the order BattleSection, EnemyBattleSection,
  // SpawnSection, BeforeMoveSection, ControlSection, EndTurnSection,
  // GameStartSection, LevelUpSection, MoveSection, SelectAbilitySection,
  // StartTurnSection, EnemyStartTurnSection, TimeOutSection, ResultSection,
  // MoveTutorialSection, AttackTutorialSection, SkillTutorialSection,
  // EndTutorialSection; missing ones are named systems with no work.
  std::vector<std::unique_ptr<fw::SystemBase>> Sections;
};

// The names of the section systems in their order.
const std::vector<std::string>& SectionSystemOrder();

// The system list in the tick order.
std::shared_ptr<fw::SystemList> CreateBattleSystemList(BattleSystems systems);

// The battle's simulation: battle frames over the schema and systems.
std::unique_ptr<fw::Simulation> CreateBattleSimulation(std::shared_ptr<const fw::Schema> schema,
                                                       std::shared_ptr<fw::SystemList> systems,
                                                       const fw::AssetStore* assets = nullptr);

}  // namespace bc::sim
