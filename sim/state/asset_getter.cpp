#include "sim/state/asset_getter.h"

#include "platform/core/errors.h"
#include "sim/state/battle_rules.h"
#include "sim/state/json_fields.h"

namespace bc::sim {
namespace {

constexpr std::string_view kAssetRoot = "Resources/AssetObject/";
constexpr std::string_view kPrefabRoot = "Resources/EntityPrefab/";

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

const fw::AssetObject* Find(const fw::Frame& f, const std::string& path) { return path.empty() ? nullptr : f.FindAsset(path); }

const fw::EntityPrototype* FindPrototype(const fw::Frame& f, const std::string& path) {
  return path.empty() ? nullptr : f.FindAsset<fw::EntityPrototype>(path);
}

template <typename T>
void Read(const core::Json& body, const char* key, T& out) {
  ReadJsonField(body, TwinTovikGameConfig::kTypeName, key, out);
}

}  // namespace

std::unique_ptr<fw::AssetObject> TwinTovikGameConfig::FromJson(const core::Json& body) {
  auto c = std::make_unique<TwinTovikGameConfig>();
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

std::string AssetGetter::PathPlayerSkillData(std::string_view id, data::EPlayerSkillType type) {
  const auto kind = static_cast<int>(type);
  if (kind < 1 || kind > 4) return {};
  return Join(kAssetRoot, "Ability/", id);
}

std::string AssetGetter::PathEnemyData(std::int32_t id) { return ByRow(BattleTable::Enemy, id, Join(kAssetRoot, "Enemy/")); }
std::string AssetGetter::PathEnemyData(std::string_view stringId) { return Join(kAssetRoot, "Enemy/", stringId); }
std::string AssetGetter::PathAoeData(std::int32_t id) { return ByRow(BattleTable::Aoe, id, Join(kAssetRoot, "AOE/")); }
std::string AssetGetter::PathAoeData(std::string_view stringId) { return Join(kAssetRoot, "AOE/", stringId); }
std::string AssetGetter::PathWeaponData(std::int32_t id) { return ByRow(BattleTable::Weapon, id, Join(kAssetRoot, "Weapon/")); }
std::string AssetGetter::PathWeaponData(std::string_view stringId) { return Join(kAssetRoot, "Weapon/", stringId); }
std::string AssetGetter::PathStatusData(std::int32_t id) { return ByRow(BattleTable::Status, id, Join(kAssetRoot, "StatusData/")); }
std::string AssetGetter::PathStatusData(std::string_view stringId) { return Join(kAssetRoot, "StatusData/", stringId); }
std::string AssetGetter::PathProjectileData(std::int32_t id) {
  return ByRow(BattleTable::Projectile, id, Join(kAssetRoot, "Projectile/"));
}
std::string AssetGetter::PathProjectileData(std::string_view stringId) { return Join(kAssetRoot, "Projectile/", stringId); }
std::string AssetGetter::PathMinionData(std::int32_t id) { return ByRow(BattleTable::Minion, id, Join(kAssetRoot, "Minion/")); }
std::string AssetGetter::PathMinionData(std::string_view stringId) { return Join(kAssetRoot, "Minion/", stringId); }
std::string AssetGetter::PathTurnSectionData(std::string_view className) { return Join(kAssetRoot, "TurnSection/", className); }
std::string AssetGetter::PathPatternSpawner() { return Join(kAssetRoot, "SpawnPattern/Pattern_Spawn"); }
std::string AssetGetter::PathCharacterPrototype(std::int32_t weaponId) {
  return ByRow(BattleTable::Weapon, weaponId, Join(kPrefabRoot, "Character/"), "EntityPrototype");
}
std::string AssetGetter::PathEnemyPrototype(std::int32_t id) {
  return ByRow(BattleTable::Enemy, id, Join(kPrefabRoot, "Enemy/"), "EntityPrototype");
}
std::string AssetGetter::PathAoeEntityPrototype(std::int32_t id) {
  return ByRow(BattleTable::Aoe, id, Join(kPrefabRoot, "AOE/"), "EntityPrototype");
}
std::string AssetGetter::PathProjectileEntityPrototype(std::int32_t id) {
  return ByRow(BattleTable::Projectile, id, Join(kPrefabRoot, "Projectile/"), "EntityPrototype");
}
std::string AssetGetter::PathMinionEntityPrototype(std::string_view id) { return Join(kPrefabRoot, "Minion/", id) + "EntityPrototype"; }
std::string AssetGetter::PathBossPatternNotifyPrototype() { return Join(kPrefabRoot, "Etc/BossPatternNotifyEntityPrototype"); }
std::string AssetGetter::PathPatternNotifyPrototype() { return Join(kPrefabRoot, "Etc/PatternNotifyEntityPrototype"); }
std::string AssetGetter::PathCharacterRangePrototype() { return Join(kPrefabRoot, "Character/Range/CharacterRangeEntityPrototype"); }

const fw::AssetObject* AssetGetter::GetPlayerSkillData(const fw::Frame& f, std::string_view id, data::EPlayerSkillType type) {
  return Find(f, PathPlayerSkillData(id, type));
}
const fw::AssetObject* AssetGetter::GetEnemyData(const fw::Frame& f, std::int32_t id) { return Find(f, PathEnemyData(id)); }
const fw::AssetObject* AssetGetter::GetAoeData(const fw::Frame& f, std::int32_t id) { return Find(f, PathAoeData(id)); }
const fw::AssetObject* AssetGetter::GetWeaponData(const fw::Frame& f, std::int32_t id) { return Find(f, PathWeaponData(id)); }
const fw::AssetObject* AssetGetter::GetStatusData(const fw::Frame& f, std::int32_t id) { return Find(f, PathStatusData(id)); }
const fw::AssetObject* AssetGetter::GetProjectileData(const fw::Frame& f, std::int32_t id) { return Find(f, PathProjectileData(id)); }
const fw::AssetObject* AssetGetter::GetMinionData(const fw::Frame& f, std::int32_t id) { return Find(f, PathMinionData(id)); }
const fw::AssetObject* AssetGetter::GetPatternSpawner(const fw::Frame& f) { return Find(f, PathPatternSpawner()); }
const fw::EntityPrototype* AssetGetter::GetCharacterPrototype(const fw::Frame& f, std::int32_t weaponId) {
  return FindPrototype(f, PathCharacterPrototype(weaponId));
}
const fw::EntityPrototype* AssetGetter::GetEnemyPrototype(const fw::Frame& f, std::int32_t id) {
  return FindPrototype(f, PathEnemyPrototype(id));
}
const fw::EntityPrototype* AssetGetter::GetAoeEntityPrototype(fw::Frame& f, std::int32_t id) {
  const std::string path = PathAoeEntityPrototype(id);
  const auto* prototype = FindPrototype(f, path);
  f.Log(fw::LogLevel::Info, path + " " + (prototype != nullptr ? prototype->Path() : std::string("null")));
  return prototype;
}
const fw::EntityPrototype* AssetGetter::GetProjectileEntityPrototype(const fw::Frame& f, std::int32_t id) {
  return FindPrototype(f, PathProjectileEntityPrototype(id));
}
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
const TwinTovikGameConfig* AssetGetter::GetTovikGameConfig(const fw::Frame& f) {
  return f.FindAsset<TwinTovikGameConfig>(TwinTovikGameConfig::kPath);
}

}  // namespace bc::sim
