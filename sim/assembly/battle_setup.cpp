/*
 * Builds a battle that is ready to run from a content folder. BattleAssembly::Create loads the
 * tables, installs the rules, loads the assets, and then joins schema, systems and assets into a
 * simulation. Tables and rules go in through static calls and are not held by the assembly, while
 * assets, schema and simulation are. A table file that cannot be read or a failed table load
 * throws, so no half-built assembly is returned.
 */
#include "sim/assembly/battle_setup.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/service/data_service.h"
#include "data/sources/data_loader_factory.h"
#include "data/sources/in_memory_data_loader.h"
#include "data/tables/game_data_center.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/errors.h"
#include "sim/areas/aoe_model.h"
#include "sim/assembly/battle_asset_types.h"
#include "sim/assembly/game_battle_rules.h"
#include "sim/assembly/game_section_rules.h"
#include "sim/assembly/skill_wiring.h"
#include "sim/enemies/enemy_control_system.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/standard_enemy_kind.h"
#include "sim/heroes/character_control_system.h"
#include "sim/heroes/player_spawn.h"
#include "sim/minions/minion_model.h"
#include "sim/minions/minion_system.h"
#include "sim/projectiles/projectile_break_rules.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/projectiles/projectile_system.h"
#include "sim/sections/closing_sections.h"
#include "sim/sections/turn_system.h"
#include "sim/skills/player_skill_data.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_schema.h"

namespace bc::sim {
namespace {

data::Bytes ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends and other bytes as they are in the file. An empty file gives empty
  // bytes; one that cannot be opened throws.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw core::IOException("cannot read " + path.string());
  return data::Bytes(std::istreambuf_iterator<char>(file), {});
}

// An enemy of the tables without a kind of its own plays the standard
// kind, so that every sample enemy moves, strikes and can be killed.
void BindEnemyKinds(fw::AssetStore& store) {
  const auto enemies = data::TableLoader::GetTableList<data::EnemyTable>();
  // Without an enemy table there is nothing to bind, and the store stays as loaded.
  if (!enemies) return;
  for (const auto& row : *enemies) {
    const std::string path = AssetGetter::PathEnemyData(row->StringId);
    // Fills gaps alone: an enemy whose path already has an asset keeps it.
    if (store.Find(path) == nullptr) store.Add(path, std::make_unique<E_000001>());
  }
}

// Puts a section system into the slot that its name has in SectionSystemOrder, so the third name
// goes to index 2. An unknown name is dropped without an error, and the system is destroyed with
// it.
void PutSection(BattleSystems& s, std::string_view name, std::unique_ptr<fw::SystemBase> system) {
  const auto& order = SectionSystemOrder();
  const auto at = std::find(order.begin(), order.end(), name);
  if (at == order.end()) return;
  // Grows the list to full length and does not shrink it; slots not yet filled hold null.
  if (s.Sections.size() < order.size()) s.Sections.resize(order.size());
  s.Sections[static_cast<std::size_t>(at - order.begin())] = std::move(system);
}

}  // namespace

BattleContent BattleContent::Below(const std::filesystem::path& contentRoot) {
  // The values are matched to fields by position. Swapping two of these paths would still compile
  // and would load the wrong folder.
  return {contentRoot / "tables", contentRoot / "sim", contentRoot / "sim_templates",
          {contentRoot / "upgrades", contentRoot / "waves", contentRoot / "passives", contentRoot / "abilities"}};
}

void BattleSetup::LoadTables(const std::filesystem::path& tablesDir) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(tablesDir)) {
    // The Localization table is left out of the battle's tables.
    if (entry.path().extension() == ".csv" && entry.path().stem() != "Localization") paths.push_back(entry.path());
  }
  // A directory walk has no fixed order, so sorting gives the loader the same file order on each
  // machine.
  std::sort(paths.begin(), paths.end());
  std::vector<data::NamedBytes> files;
  for (const auto& path : paths) files.emplace_back("Tables/" + path.filename().string(), ReadBytes(path));
  data::InMemoryDataLoader loader(data::DataLoaderFactory::GetDictionaryFromBytes(files));
  const auto result = data::DataService<data::GameDataCenter>::LoadAll(loader, true);
  // Thrown before SetGameDataCenter, so a failed load is not handed to TableLoader.
  if (!result.Success) throw core::InvalidOperationException("the battle tables did not load: " + result.ErrorMessage);
  data::TableLoader::SetGameDataCenter(data::DataService<data::GameDataCenter>::GetDataCenter());
}

void BattleSetup::InstallRules() {
  BattleRules::Install(std::make_shared<GameBattleRules>());
  SectionRules::Install(std::make_shared<GameSectionRules>());
  InstallSkillWiring();
  WeaponHitRules::Install(std::make_shared<ProjectileBreakRules>());
}

std::shared_ptr<fw::Schema> BattleSetup::CreateSchema() {
  auto schema = std::make_shared<fw::Schema>();
  // The lower layers register first; the area state expects the state below it to be there
  // already.
  AddBattleState(*schema);
  AddEnemyState(*schema);
  AddSkillComponents(*schema);
  AddAreaState(*schema);
  AddProjectileState(*schema);
  AddSpawnState(*schema);
  AddMinionState(*schema);
  return schema;
}

std::unique_ptr<fw::AssetStore> BattleSetup::LoadAssets(const BattleContent& content) {
  auto store = std::make_unique<fw::AssetStore>();
  // Types come before the directories, since building a content file needs its type to be known.
  RegisterBattleAssetTypes(*store);
  store->LoadDirectory(content.Assets);
  store->LoadDirectory(content.Templates);
  for (const auto& family : content.FamilyAssets) store->LoadDirectory(family);
  // Has to follow the directory loads. Run earlier, it would find no enemy assets and give the
  // standard kind to enemies that have their own.
  BindEnemyKinds(*store);
  return store;
}

BattleSystems BattleSetup::CreateSystems() {
  BattleSystems systems;
  systems.PlayerSpawn = std::make_unique<PlayerSpawnSystem>();
  systems.EnemyControl = std::make_unique<EnemyControlSystem>();
  systems.CharacterControl = std::make_unique<CharacterControlSystem>();
  systems.MapControl = std::make_unique<MapControlSystem>();
  systems.Projectile = std::make_unique<ProjectileSystem>();
  systems.Minion = std::make_unique<MinionSystem>();
  AddTurnSectionSystems(systems);
  // The order of the PutSection calls does not matter, because the name picks the slot.
  PutSection(systems, "LevelUpSection", std::make_unique<LevelUpSection>());
  PutSection(systems, "SelectAbilitySection", std::make_unique<SelectAbilitySection>());
  PutSection(systems, "EndTurnSection", std::make_unique<EndTurnSection>());
  PutSection(systems, "ResultSection", std::make_unique<ResultSection>());
  PutSection(systems, "MoveTutorialSection", std::make_unique<MoveTutorialSection>());
  PutSection(systems, "AttackTutorialSection", std::make_unique<AttackTutorialSection>());
  PutSection(systems, "SkillTutorialSection", std::make_unique<SkillTutorialSection>());
  PutSection(systems, "EndTutorialSection", std::make_unique<EndTutorialSection>());
  return systems;
}

std::unique_ptr<BattleAssembly> BattleAssembly::Create(const BattleContent& content) {
  // Comes first because LoadAssets reads the enemy table to bind the standard kind; without the
  // tables those enemies would be left without an asset.
  BattleSetup::LoadTables(content.Tables);
  BattleSetup::InstallRules();
  std::unique_ptr<BattleAssembly> a(new BattleAssembly());
  a->assets_ = BattleSetup::LoadAssets(content);
  a->schema_ = BattleSetup::CreateSchema();
  // The simulation gets a plain pointer to the asset store. The assembly owns both, and the store
  // has to live as long as the simulation uses it.
  a->simulation_ = CreateBattleSimulation(a->schema_, CreateBattleSystemList(BattleSetup::CreateSystems()), a->assets_.get());
  return a;
}

}  // namespace bc::sim
