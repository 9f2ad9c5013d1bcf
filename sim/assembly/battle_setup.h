#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "sim/state/battle_systems.h"

namespace bc::sim {

// Where a battle's authored data lives: the sample CSV tables, the
// simulation assets and the entity templates (paths below the last two
// are the asset paths).
struct BattleContent {
  std::filesystem::path Tables;
  std::filesystem::path Assets;
  std::filesystem::path Templates;
  // The families' own asset folders (paths below them are asset paths).
  std::vector<std::filesystem::path> FamilyAssets;

  // The folders "tables", "sim" and "sim_templates" below a content root,
  // and the family folders "upgrades", "waves", "passives" and "abilities".
  static BattleContent Below(const std::filesystem::path& contentRoot);
};

// The steps that make a battle ready to run, each usable on its own.
struct BattleSetup {
  // Reads every table of a folder of CSV files into the table loader.
  // Raises when a file cannot be read or a table does not load.
  static void LoadTables(const std::filesystem::path& tablesDir);
  // Installs the battle's rule compositions for every family.
  static void InstallRules();
  // Every component, event and command of the battle, family by family.
  static std::shared_ptr<fw::Schema> CreateSchema();
  // The authored assets and templates, with every asset type known and
  // every enemy of the tables bound to its kind.
  static std::unique_ptr<fw::AssetStore> LoadAssets(const BattleContent& content);
  // Every system in its place of the tick order.
  static BattleSystems CreateSystems();
};

// Everything a battle runs on, made by BattleSetup: the schema, the assets
// and the simulation over the systems, with the rules installed and the
// tables loaded.
class BattleAssembly {
 public:
  static std::unique_ptr<BattleAssembly> Create(const BattleContent& content);

  const fw::Simulation& Simulation() const { return *simulation_; }
  const fw::Schema& Schema() const { return *schema_; }

 private:
  BattleAssembly() = default;
  std::shared_ptr<fw::Schema> schema_;
  std::unique_ptr<fw::AssetStore> assets_;
  std::unique_ptr<fw::Simulation> simulation_;
};

}  // namespace bc::sim
