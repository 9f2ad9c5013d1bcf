/*
 * Turns ids into resource paths and finds the battle's authored assets and entity templates at
 * them. An int id is first translated to its row's StringId by the current BattleRules, then set
 * between a folder and an optional suffix. Most lookups by row go through RowAssetMemo under a
 * family, a table and an id, while fixed paths and string ids are looked up in the frame directly.
 * An empty path stands for "no such asset" throughout, and the lookups turn it into nullptr. The
 * test configuration is also read from JSON here.
 */
#include "sim/state/asset_getter.h"

#include "platform/core/errors.h"
#include "sim/state/battle_rules.h"
#include "sim/state/json_fields.h"
#include "sim/state/row_asset_memo.h"

namespace bc::sim {
namespace {

constexpr std::string_view kAssetRoot = "Resources/AssetObject/";
constexpr std::string_view kPrefabRoot = "Resources/EntityPrefab/";
// The folders of the assets found through a table row, root included.
constexpr std::string_view kEnemyFolder = "Resources/AssetObject/Enemy/";
constexpr std::string_view kAoeFolder = "Resources/AssetObject/AOE/";
constexpr std::string_view kWeaponFolder = "Resources/AssetObject/Weapon/";
constexpr std::string_view kStatusFolder = "Resources/AssetObject/StatusData/";
constexpr std::string_view kProjectileFolder = "Resources/AssetObject/Projectile/";
constexpr std::string_view kMinionFolder = "Resources/AssetObject/Minion/";
constexpr std::string_view kCharacterPrefabFolder = "Resources/EntityPrefab/Character/";
constexpr std::string_view kEnemyPrefabFolder = "Resources/EntityPrefab/Enemy/";
constexpr std::string_view kAoePrefabFolder = "Resources/EntityPrefab/AOE/";
constexpr std::string_view kProjectilePrefabFolder = "Resources/EntityPrefab/Projectile/";
// Follows the StringId with no separator: an enemy row with StringId "Slime" gives
// "Resources/EntityPrefab/Enemy/SlimeEntityPrototype".
constexpr std::string_view kPrototypeSuffix = "EntityPrototype";

// The path families of the row memo (one table may have two).
enum RowFamily : int { kEnemyData, kAoeData, kWeaponData, kStatusData, kProjectileData, kMinionData, kCharacterPrototype, kEnemyPrototype, kProjectilePrototype };

// Adds no separators, so each folder passed in has to end with its own slash.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s(a);
  s.append(b);
  s.append(c);
  return s;
}

// "" when the table has no row of that id.
std::string ByRow(BattleTable table, std::int32_t id, std::string_view prefix, std::string_view suffix = {}) {
  const auto stringId = BattleRules::Current().StringIdOf(table, id);
  if (!stringId) return {};
  return Join(prefix, *stringId, suffix);
}

// An empty path is answered here, so the frame is never asked for an asset named "".
const fw::AssetObject* Find(const fw::Frame& f, const std::string& path) { return path.empty() ? nullptr : f.FindAsset(path); }

const fw::EntityPrototype* FindPrototype(const fw::Frame& f, const std::string& path) {
  return path.empty() ? nullptr : f.FindAsset<fw::EntityPrototype>(path);
}

// The family tells apart two paths built from the same table and id. Weapon row 3, for example,
// leads to a weapon asset under kWeaponData and to a hero template under kCharacterPrototype. A
// family therefore has to be used with one folder and suffix only, and a new kind of path needs a
// family of its own.
const fw::AssetObject* FindByRow(const fw::Frame& f, RowFamily family, BattleTable table, std::int32_t id, std::string_view folder,
                                 std::string_view suffix = {}) {
  return RowAssetMemo::Find(f.Context().Assets, family, table, id, folder, suffix);
}

// The memo hands out plain AssetObject pointers, so the type is checked here. An asset of another
// type at the path gives nullptr, as does a missing one.
const fw::EntityPrototype* PrototypeByRow(const fw::Frame& f, RowFamily family, BattleTable table, std::int32_t id, std::string_view folder) {
  return dynamic_cast<const fw::EntityPrototype*>(FindByRow(f, family, table, id, folder, kPrototypeSuffix));
}

template <typename T>
void Read(const core::Json& body, const char* key, T& out) {
  ReadJsonField(body, TwinTovikGameConfig::kTypeName, key, out);
}

}  // namespace

std::unique_ptr<fw::AssetObject> TwinTovikGameConfig::FromJson(const core::Json& body) {
  auto c = std::make_unique<TwinTovikGameConfig>();
  // The weapons are stored as enums but read as plain integers, so they pass through these two
  // locals and are cast at the end. The cast does not check that the number names a known weapon.
  std::int32_t p1 = 0;
  std::int32_t p2 = 0;
  Read(body, "IsTestMode", c->IsTestMode);
  Read(body, "ModeIdx", c->ModeIdx);
  Read(body, "_p1Weapon", p1);
  Read(body, "_p2Weapon", p2);
  Read(body, "test_Player_1_upgradeList", c->test_Player_1_upgradeList);
  Read(body, "test_Player_2_upgradeList", c->test_Player_2_upgradeList);
  Read(body, "test_Player_1_WeaponLevel", c->test_Player_1_WeaponLevel);
  Read(body, "test_Player_2_WeaponLevel", c->test_Player_2_WeaponLevel);
  Read(body, "IsUnDeadMode", c->IsUnDeadMode);
  c->_p1Weapon = static_cast<data::EWeaponType>(p1);
  c->_p2Weapon = static_cast<data::EWeaponType>(p2);
  return c;
}

// The type only decides whether there is a path at all; it does not appear in it. Kinds 1 to 4
// share the Ability folder, so id "Dash" with kind 2 gives "Resources/AssetObject/Ability/Dash",
// while kind 0 or 5 gives "".
std::string AssetGetter::PathPlayerSkillData(std::string_view id, data::EPlayerSkillType type) {
  const auto kind = static_cast<int>(type);
  if (kind < 1 || kind > 4) return {};
  return Join(kAssetRoot, "Ability/", id);
}

// In these pairs the int overload depends on the current rules' tables and gives "" for an unknown
// id. The string overload checks nothing, so its path may lead to no asset.
std::string AssetGetter::PathEnemyData(std::int32_t id) { return ByRow(BattleTable::Enemy, id, kEnemyFolder); }
std::string AssetGetter::PathEnemyData(std::string_view stringId) { return Join(kEnemyFolder, stringId); }
std::string AssetGetter::PathAoeData(std::int32_t id) { return ByRow(BattleTable::Aoe, id, kAoeFolder); }
std::string AssetGetter::PathAoeData(std::string_view stringId) { return Join(kAoeFolder, stringId); }
std::string AssetGetter::PathWeaponData(std::int32_t id) { return ByRow(BattleTable::Weapon, id, kWeaponFolder); }
std::string AssetGetter::PathWeaponData(std::string_view stringId) { return Join(kWeaponFolder, stringId); }
std::string AssetGetter::PathStatusData(std::int32_t id) { return ByRow(BattleTable::Status, id, kStatusFolder); }
std::string AssetGetter::PathStatusData(std::string_view stringId) { return Join(kStatusFolder, stringId); }
std::string AssetGetter::PathProjectileData(std::int32_t id) { return ByRow(BattleTable::Projectile, id, kProjectileFolder); }
std::string AssetGetter::PathProjectileData(std::string_view stringId) { return Join(kProjectileFolder, stringId); }
std::string AssetGetter::PathMinionData(std::int32_t id) { return ByRow(BattleTable::Minion, id, kMinionFolder); }
std::string AssetGetter::PathMinionData(std::string_view stringId) { return Join(kMinionFolder, stringId); }
std::string AssetGetter::PathTurnSectionData(std::string_view className) { return Join(kAssetRoot, "TurnSection/", className); }
std::string AssetGetter::PathPatternSpawner() { return Join(kAssetRoot, "SpawnPattern/Pattern_Spawn"); }
// Hero templates are found through the Weapon table: the weapon a player carries decides which
// character prefab is used.
std::string AssetGetter::PathCharacterPrototype(std::int32_t weaponId) {
  return ByRow(BattleTable::Weapon, weaponId, kCharacterPrefabFolder, kPrototypeSuffix);
}
std::string AssetGetter::PathEnemyPrototype(std::int32_t id) { return ByRow(BattleTable::Enemy, id, kEnemyPrefabFolder, kPrototypeSuffix); }
std::string AssetGetter::PathAoeEntityPrototype(std::int32_t id) { return ByRow(BattleTable::Aoe, id, kAoePrefabFolder, kPrototypeSuffix); }
std::string AssetGetter::PathProjectileEntityPrototype(std::int32_t id) {
  return ByRow(BattleTable::Projectile, id, kProjectilePrefabFolder, kPrototypeSuffix);
}
// Join takes three parts at most, so the suffix is added afterwards. The id goes into the path as
// it is, without a table row.
std::string AssetGetter::PathMinionEntityPrototype(std::string_view id) { return Join(kPrefabRoot, "Minion/", id) + std::string(kPrototypeSuffix); }
std::string AssetGetter::PathBossPatternNotifyPrototype() { return Join(kPrefabRoot, "Etc/BossPatternNotifyEntityPrototype"); }
std::string AssetGetter::PathPatternNotifyPrototype() { return Join(kPrefabRoot, "Etc/PatternNotifyEntityPrototype"); }
std::string AssetGetter::PathCharacterRangePrototype() { return Join(kPrefabRoot, "Character/Range/CharacterRangeEntityPrototype"); }

const fw::AssetObject* AssetGetter::GetPlayerSkillData(const fw::Frame& f, std::string_view id, data::EPlayerSkillType type) {
  return Find(f, PathPlayerSkillData(id, type));
}
// The getters by row do not call the matching Path* function; they pass the table and folder to
// the memo themselves. A change of table, folder or suffix in one has to be made in the other too,
// or the path reported and the asset found will differ.
const fw::AssetObject* AssetGetter::GetEnemyData(const fw::Frame& f, std::int32_t id) {
  return FindByRow(f, kEnemyData, BattleTable::Enemy, id, kEnemyFolder);
}
const fw::AssetObject* AssetGetter::GetAoeData(const fw::Frame& f, std::int32_t id) { return FindByRow(f, kAoeData, BattleTable::Aoe, id, kAoeFolder); }
const fw::AssetObject* AssetGetter::GetWeaponData(const fw::Frame& f, std::int32_t id) {
  return FindByRow(f, kWeaponData, BattleTable::Weapon, id, kWeaponFolder);
}
const fw::AssetObject* AssetGetter::GetStatusData(const fw::Frame& f, std::int32_t id) {
  return FindByRow(f, kStatusData, BattleTable::Status, id, kStatusFolder);
}
const fw::AssetObject* AssetGetter::GetProjectileData(const fw::Frame& f, std::int32_t id) {
  return FindByRow(f, kProjectileData, BattleTable::Projectile, id, kProjectileFolder);
}
const fw::AssetObject* AssetGetter::GetMinionData(const fw::Frame& f, std::int32_t id) {
  return FindByRow(f, kMinionData, BattleTable::Minion, id, kMinionFolder);
}
const fw::AssetObject* AssetGetter::GetPatternSpawner(const fw::Frame& f) { return Find(f, PathPatternSpawner()); }
const fw::EntityPrototype* AssetGetter::GetCharacterPrototype(const fw::Frame& f, std::int32_t weaponId) {
  return PrototypeByRow(f, kCharacterPrototype, BattleTable::Weapon, weaponId, kCharacterPrefabFolder);
}
const fw::EntityPrototype* AssetGetter::GetEnemyPrototype(const fw::Frame& f, std::int32_t id) {
  return PrototypeByRow(f, kEnemyPrototype, BattleTable::Enemy, id, kEnemyPrefabFolder);
}
// Builds the path itself instead of using the memo, because the log line needs it. Each call
// therefore repeats the row lookup and writes a line. For an id without a row the path is empty
// and the line reads " null". Logging is also why this getter takes a frame that is not const.
const fw::EntityPrototype* AssetGetter::GetAoeEntityPrototype(fw::Frame& f, std::int32_t id) {
  const std::string path = PathAoeEntityPrototype(id);
  const auto* prototype = FindPrototype(f, path);
  f.Log(fw::LogLevel::Info, path + " " + (prototype != nullptr ? prototype->Path() : std::string("null")));
  return prototype;
}
const fw::EntityPrototype* AssetGetter::GetProjectileEntityPrototype(const fw::Frame& f, std::int32_t id) {
  return PrototypeByRow(f, kProjectilePrototype, BattleTable::Projectile, id, kProjectilePrefabFolder);
}
// The id is already a string, so there is no row to remember and the path is built anew on each
// call.
const fw::EntityPrototype* AssetGetter::GetMinionEntityPrototype(const fw::Frame& f, std::string_view id) {
  return FindPrototype(f, PathMinionEntityPrototype(id));
}
const fw::EntityPrototype* AssetGetter::GetBossPatternNotifyPrototype(const fw::Frame& f) {
  return FindPrototype(f, PathBossPatternNotifyPrototype());
}
const fw::EntityPrototype* AssetGetter::GetPatternNotifyPrototype(const fw::Frame& f) {
  return FindPrototype(f, PathPatternNotifyPrototype());
}
const fw::EntityPrototype* AssetGetter::GetCharacterRangePrototype(const fw::Frame& f) {
  return FindPrototype(f, PathCharacterRangePrototype());
}
// The lookup is typed by TwinTovikGameConfig, so callers need no cast of their own.
const TwinTovikGameConfig* AssetGetter::GetTovikGameConfig(const fw::Frame& f) {
  return f.FindAsset<TwinTovikGameConfig>(TwinTovikGameConfig::kPath);
}

}  // namespace bc::sim
