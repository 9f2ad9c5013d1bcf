#pragma once

#include <cstdint>
#include <memory>

#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::game_services {

using shell::RecordList;

struct DBWeaponInfo {
  std::int32_t Id = 0;
  std::int32_t Level = 1;

  DBWeaponInfo() = default;
  explicit DBWeaponInfo(std::int32_t id) : Id(id) {}

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("Id", self.Id);
    v("Level", self.Level);
  }
};

// The player's owned weapons.
class DBWeapon : public shell::ISaveData {
 public:
  static constexpr std::int32_t kStartingWeaponId = 8;

  RecordList<DBWeaponInfo> infos = shell::EmptyRecordList<DBWeaponInfo>();

  // A new player owns the starting weapon at level 1.
  void OnCreate() override;

  // The new entry at level 1, appended; none when the weapon is already owned.
  std::shared_ptr<DBWeaponInfo> AddWeaponInfo(std::int32_t id);
  std::shared_ptr<DBWeaponInfo> GetWeaponInfo(std::int32_t id) const;
  // The owned entry, or a level-1 entry that is not stored.
  std::shared_ptr<DBWeaponInfo> GetOrNewWeaponInfo(std::int32_t tableDataId) const;
  // Drops the held entry of the same id and appends the given object itself,
  // so a replaced weapon moves to the end. None is ignored.
  void SetWeaponInfo(const std::shared_ptr<DBWeaponInfo>& info);

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("infos", self.infos);
  }
};

}  // namespace bc::game_services
