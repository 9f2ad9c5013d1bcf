#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/column_enums.h"
#include "data/tables/record_enums.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::sim {

// Test-battle settings, an authored asset. Read only while the battle's
// test flag is set, which no rule sets.
class TwinTovikGameConfig : public fw::AssetObject {
 public:
  static constexpr const char* kTypeName = "TwinTovikGameConfig";
  static constexpr const char* kPath = "Resources/TwinTovikGameConfig";

  bool IsTestMode = false;
  std::int32_t ModeIdx = 1;
  data::EWeaponType _p1Weapon{};
  data::EWeaponType _p2Weapon{};
  std::vector<std::int32_t> test_Player_1_upgradeList;
  std::vector<std::int32_t> test_Player_2_upgradeList;
  std::int32_t test_Player_1_WeaponLevel = 0;
  std::int32_t test_Player_2_WeaponLevel = 0;
  bool IsUnDeadMode = false;

  void test_Player_1_Weapon(data::EWeaponType weapon) { _p1Weapon = weapon; }
  void test_Player_2_Weapon(data::EWeaponType weapon) { _p2Weapon = weapon; }

  static std::unique_ptr<fw::AssetObject> FromJson(const core::Json& body);
};

// Where the authored assets of the battle are found. An int id becomes the
// StringId of that id's row in the named table (no row: no path, no asset);
// a string id is used as it is. Each Path* gives the path ("" for none) and
// each Get* the asset at it, or nullptr.
struct AssetGetter {
  static std::string PathPlayerSkillData(std::string_view id, data::EPlayerSkillType type);
  static std::string PathEnemyData(std::int32_t id);
  static std::string PathEnemyData(std::string_view stringId);
  static std::string PathAoeData(std::int32_t id);
  static std::string PathAoeData(std::string_view stringId);
  static std::string PathWeaponData(std::int32_t id);
  static std::string PathWeaponData(std::string_view stringId);
  static std::string PathStatusData(std::int32_t id);
  static std::string PathStatusData(std::string_view stringId);
  static std::string PathProjectileData(std::int32_t id);
  static std::string PathProjectileData(std::string_view stringId);
  static std::string PathMinionData(std::int32_t id);
  static std::string PathMinionData(std::string_view stringId);
  static std::string PathTurnSectionData(std::string_view className);
  static std::string PathPatternSpawner();
  static std::string PathCharacterPrototype(std::int32_t weaponId);
  static std::string PathEnemyPrototype(std::int32_t id);
  static std::string PathAoeEntityPrototype(std::int32_t id);
  static std::string PathProjectileEntityPrototype(std::int32_t id);
  static std::string PathMinionEntityPrototype(std::string_view id);
  static std::string PathBossPatternNotifyPrototype();
  static std::string PathPatternNotifyPrototype();
  static std::string PathCharacterRangePrototype();

  static const fw::AssetObject* GetPlayerSkillData(const fw::Frame& f, std::string_view id, data::EPlayerSkillType type);
  static const fw::AssetObject* GetEnemyData(const fw::Frame& f, std::int32_t id);
  static const fw::AssetObject* GetAoeData(const fw::Frame& f, std::int32_t id);
  static const fw::AssetObject* GetWeaponData(const fw::Frame& f, std::int32_t id);
  static const fw::AssetObject* GetStatusData(const fw::Frame& f, std::int32_t id);
  static const fw::AssetObject* GetProjectileData(const fw::Frame& f, std::int32_t id);
  static const fw::AssetObject* GetMinionData(const fw::Frame& f, std::int32_t id);
  // The timing asset of a section class T (T::kClassName).
  template <typename T>
  static const T* GetTurnSectionData(const fw::Frame& f) {
    return f.FindAsset<T>(PathTurnSectionData(T::kClassName));
  }
  static const fw::AssetObject* GetPatternSpawner(const fw::Frame& f);
  static const fw::EntityPrototype* GetCharacterPrototype(const fw::Frame& f, std::int32_t weaponId);
  static const fw::EntityPrototype* GetEnemyPrototype(const fw::Frame& f, std::int32_t id);
  // Also writes the path and whether a template was found to the log.
  static const fw::EntityPrototype* GetAoeEntityPrototype(fw::Frame& f, std::int32_t id);
  static const fw::EntityPrototype* GetProjectileEntityPrototype(const fw::Frame& f, std::int32_t id);
  static const fw::EntityPrototype* GetMinionEntityPrototype(const fw::Frame& f, std::string_view id);
  static const fw::EntityPrototype* GetBossPatternNotifyPrototype(const fw::Frame& f);
  static const fw::EntityPrototype* GetPatternNotifyPrototype(const fw::Frame& f);
  static const fw::EntityPrototype* GetCharacterRangePrototype(const fw::Frame& f);
  static const TwinTovikGameConfig* GetTovikGameConfig(const fw::Frame& f);
};

}  // namespace bc::sim
