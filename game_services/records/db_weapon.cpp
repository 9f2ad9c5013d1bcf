/*
 * Keeps the owned weapons as a list of shared records with one entry per id, which AddWeaponInfo
 * and SetWeaponInfo preserve by searching before they append.
 */
#include "game_services/records/db_weapon.h"

#include <algorithm>

namespace bc::game_services {

void DBWeapon::OnCreate() { AddWeaponInfo(kStartingWeaponId); }

std::shared_ptr<DBWeaponInfo> DBWeapon::AddWeaponInfo(std::int32_t id) {
  // Null tells the caller that nothing was added; GetWeaponInfo returns the entry already held.
  if (GetWeaponInfo(id)) return nullptr;
  auto made = std::make_shared<DBWeaponInfo>(id);
  if (!infos) infos.emplace();
  infos->push_back(made);
  return made;
}

std::shared_ptr<DBWeaponInfo> DBWeapon::GetWeaponInfo(std::int32_t id) const {
  return shell::FindRecord(infos, &DBWeaponInfo::Id, id);
}

std::shared_ptr<DBWeaponInfo> DBWeapon::GetOrNewWeaponInfo(std::int32_t tableDataId) const {
  if (auto held = GetWeaponInfo(tableDataId)) return held;
  // Changes to this entry are lost unless the caller passes it to SetWeaponInfo.
  return std::make_shared<DBWeaponInfo>(tableDataId);
}

void DBWeapon::SetWeaponInfo(const std::shared_ptr<DBWeaponInfo>& info) {
  if (!info) return;
  if (!infos) infos.emplace();
  const auto held =
      std::find_if(infos->begin(), infos->end(), [&](const auto& entry) { return entry && entry->Id == info->Id; });
  if (held != infos->end()) infos->erase(held);
  infos->push_back(info);
}

}  // namespace bc::game_services
