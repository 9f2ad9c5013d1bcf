/*
 * Keeps a player's item counts and recharge times in two lists that are searched by id before
 * anything is appended, which keeps ids from being entered twice. Creation fills in the starting
 * items and then runs the load step, which adds the missing charge records from the tables.
 * Entries from outside are merged by overwriting, while local grants add to the count. The charge
 * calculation reads the count but advances only the charge record, so its caller has to add the
 * amount.
 */
#include "game_services/records/db_item.h"

#include <fmt/format.h>

#include "backend/core/log/nim_log.h"
#include "data/tables/item_id.h"
#include "data/tables/record_enums.h"
#include "data/tables/rows/item_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/device_clock.h"
#include "shell/Common/time_wrapper.h"

namespace bc::game_services {

using shell::GameErrorCode;
using shell::shared::TimeWrapper;

// A record read from a reply that lacks the time keeps this one.
DBItemResourcesInfo::DBItemResourcesInfo() : ChargeTime(core::DeviceClock::UtcNow()) {}

void DBItem::OnCreate() {
  AddItemInfo(static_cast<std::int32_t>(data::ItemId::GOLD), 0, nullptr);
  AddItemInfo(static_cast<std::int32_t>(data::ItemId::DIA), 0, nullptr);
  // A new player starts with full energy.
  const auto maxStamina = data::TableLoader::GetTable<data::CommonTable>(data::CommonId::MAX_STAMINA);
  // A zero amount still creates the entry, so the item exists even when the maximum is not in the
  // table.
  AddItemInfo(static_cast<std::int32_t>(data::ItemId::STAMINA), maxStamina ? maxStamina->Value : 0, nullptr);
  OnLoad();
}

void DBItem::OnLoad() {
  const auto rows = data::TableLoader::GetTableList<data::ItemResourcesTable>();
  if (!rows) return;
  // Ids already held are skipped, so repeated loads keep their charge times.
  for (const auto& row : *rows) AddItemResourcesInfo(row->Id);
}

void DBItem::AddItemInfo(std::int32_t id, std::int64_t count, const std::shared_ptr<ItemBox>& parent) {
  const auto row = data::TableLoader::GetTable<data::ItemTable>(id);
  if (!row) {
    backend::NimLog::Error(fmt::format("ItemId={0} is not in ItemTable.csv.", id));
    return;
  }
  auto entry = GetItemInfo(id);
  if (!entry) {
    // Starts at 0 because the shared addition at the end supplies the amount: granting 5 gives 5
    // for a new entry and 12 for one holding 7.
    entry = std::make_shared<DBItemInfo>(id, 0);
    entry->Level = row->Level;
    entry->ItemType = row->Type;
    entry->RemainTime = TimeWrapper::UtcNow();
    // Set only on creation; a held entry keeps its own box whatever the caller passes.
    entry->parentBox = parent;
    if (!infos) infos.emplace();
    infos->push_back(entry);
  }
  entry->Count += count;
}

void DBItem::AddItemResourcesInfo(std::int32_t id) {
  if (GetItemResourcesInfo(id)) return;
  if (!resourcesInfos) resourcesInfos.emplace();
  resourcesInfos->push_back(std::make_shared<DBItemResourcesInfo>(id, TimeWrapper::UtcNow()));
}

std::shared_ptr<DBItemInfo> DBItem::GetItemInfo(std::int32_t itemId) const {
  return shell::FindRecord(infos, &DBItemInfo::Id, itemId);
}

std::shared_ptr<DBItemResourcesInfo> DBItem::GetItemResourcesInfo(std::int32_t itemResoucesId) const {
  return shell::FindRecord(resourcesInfos, &DBItemResourcesInfo::Id, itemResoucesId);
}

void DBItem::SetOrAddItemInfo(const std::shared_ptr<DBItemInfo>& targetItemInfo) {
  // A reply without the changed entry passes none; appending it would leave
  // a hole that every later lookup steps on.
  if (!targetItemInfo) return;
  if (const auto held = GetItemInfo(targetItemInfo->Id)) {
    // Replaces the count instead of adding: held 7 and target 5 leave 5.
    held->Count = targetItemInfo->Count;
    return;
  }
  if (!infos) infos.emplace();
  // The list shares this object with the caller, so later changes through either pointer show in
  // both.
  infos->push_back(targetItemInfo);
}

void DBItem::SetOrAddItemResourcesInfo(const std::shared_ptr<DBItemResourcesInfo>& dBItemResourcesInfo) {
  if (!dBItemResourcesInfo) return;
  if (const auto held = GetItemResourcesInfo(dBItemResourcesInfo->Id)) {
    held->ChargeTime = dBItemResourcesInfo->ChargeTime;
    return;
  }
  if (!resourcesInfos) resourcesInfos.emplace();
  resourcesInfos->push_back(dBItemResourcesInfo);
}

bool DBItem::HasItem(std::int32_t itemId) const { return GetItemInfo(itemId) != nullptr; }

bool DBItem::IsEnoughItem(std::int32_t itemId, std::int64_t value) const {
  const auto entry = GetItemInfo(itemId);
  return entry && entry->Count >= value;
}

namespace {

template <typename F>
void ForEachOfType(const RecordList<DBItemInfo>& infos, data::EItemType type, F&& f) {
  if (!infos) return;
  for (const auto& entry : *infos) {
    if (entry && entry->ItemType == static_cast<std::int32_t>(type)) f(*entry);
  }
}

}  // namespace

std::int64_t DBItem::TotalMastery() const {
  std::int64_t total = 0;
  ForEachOfType(infos, data::EItemType::Mastery, [&](const DBItemInfo& entry) { total += entry.Count; });
  return total;
}

// Pairs with GetMasteryStatValueList by position: both walk the same list with the same filter, so
// the list must not change between the two calls.
std::vector<std::int32_t> DBItem::GetMasteryStatKeyList() const {
  std::vector<std::int32_t> keys;
  ForEachOfType(infos, data::EItemType::MasteryStat, [&](const DBItemInfo& entry) { keys.push_back(entry.Id); });
  return keys;
}

std::vector<std::int32_t> DBItem::GetMasteryStatValueList() const {
  std::vector<std::int32_t> values;
  ForEachOfType(infos, data::EItemType::MasteryStat, [&](const DBItemInfo& entry) {
    // The low 32 bits, as a narrowing cast of the count always gave.
    values.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.Count)));
  });
  return values;
}

// Each check that can fail comes before the loop, the only place that writes the charge time, so a
// refused call leaves the record as it was.
GameErrorCode DBItem::CheckChargeAmount(DBItemResourcesInfo& info, std::int32_t& chargeAmount) const {
  chargeAmount = 0;
  const auto charge = data::TableLoader::GetTable<data::ItemResourcesTable>(info.Id);
  if (!charge) return GameErrorCode::InvalidTable;
  const auto entry = GetItemInfo(info.Id);
  if (!entry) return GameErrorCode::NotFoundDB;
  if (!data::TableLoader::GetTable<data::ItemTable>(info.Id)) return GameErrorCode::InvalidTable;
  const core::DateTime now = TimeWrapper::UtcNow();
  if (now < info.ChargeTime) return GameErrorCode::InValidRequest;
  const std::int64_t max = charge->ChargeMax;
  if (max != 0 && entry->Count >= max) return GameErrorCode::InValidRequest;
  // A step that does not move the charge time would never reach now.
  if (charge->ChargeTime <= 0) return GameErrorCode::InvalidTable;

  const core::TimeSpan step = core::TimeSpan::FromSeconds(charge->ChargeTime);
  std::int64_t amount = 0;
  // The charge time is when the next step falls due, so a step is counted before the time moves.
  // With 300-second steps worth 1, a time of 10:00 and now 10:12, the steps due at 10:00, 10:05
  // and 10:10 give 3 and leave 10:15.
  while (true) {
    amount += charge->ChargeValue;
    info.ChargeTime = info.ChargeTime + step;
    if (max != 0 && entry->Count + amount > max) {
      // Trims the last step to the room left: a count of 98, a maximum of 100 and a step of 5
      // yield 2.
      amount = max - entry->Count;
      break;
    }
    if (info.ChargeTime > now) break;
    if (amount >= max) break;
  }
  chargeAmount = static_cast<std::int32_t>(amount);
  return GameErrorCode::Success;
}

}  // namespace bc::game_services
