/*
 * Keeps the shops, their reset counters and the lifetime purchase counts as three lists of shared
 * records. A lookup returns the stored object itself, so changing it changes the saved state.
 * Shops are replaced whole, while counters and product states already held are updated in place.
 * Each method that appends first creates a list that is still absent.
 */
#include "game_services/records/db_shop.h"

#include <algorithm>

#include "shell/Common/time_wrapper.h"

namespace bc::game_services {

DBShopInfo::DBShopInfo() : ResetTime(shell::shared::TimeWrapper::UtcNow()) {}

// Delegating first gives ResetTime its value from the shared clock; only then is the id stored.
DBShopInfo::DBShopInfo(std::int32_t shopId) : DBShopInfo() { ShopId = shopId; }

std::shared_ptr<DBProductInfo> DBShopInfo::GetProduct(std::int32_t productId) const {
  return shell::FindRecord(Products, &DBProductInfo::ProductId, productId);
}

std::shared_ptr<DBShopInfo> DBShop::GetOrShopData(std::int32_t shopId) {
  if (auto held = shell::FindRecord(ListShopData, &DBShopInfo::ShopId, shopId)) return held;
  auto made = std::make_shared<DBShopInfo>(shopId);
  // SetShopInfo searches again, finds no entry with this id and appends, creating the list if
  // needed.
  SetShopInfo(made);
  return made;
}

void DBShop::SetShopInfo(const std::shared_ptr<DBShopInfo>& dbShopInfo) {
  if (!dbShopInfo) return;
  if (!ListShopData) ListShopData.emplace();
  const auto held = std::find_if(ListShopData->begin(), ListShopData->end(),
                                 [&](const auto& entry) { return entry && entry->ShopId == dbShopInfo->ShopId; });
  // A replaced shop moves to the end: with shops 1, 2, 3, setting shop 1 leaves 2, 3, 1. That also
  // changes the order in which GetProductInfo searches. Pointers to the old entry no longer refer
  // to stored state.
  if (held != ListShopData->end()) ListShopData->erase(held);
  ListShopData->push_back(dbShopInfo);
}

std::shared_ptr<DBShopResetInfo> DBShop::GetResetData(std::int32_t shopId, data::ShopResetType resetType) const {
  if (!ListShopResetData) return nullptr;
  for (const auto& entry : *ListShopResetData) {
    if (entry && entry->ShopId == shopId && entry->ResetType == resetType) return entry;
  }
  return nullptr;
}

void DBShop::SetShopResetInfo(const std::shared_ptr<DBShopResetInfo>& resetInfo) {
  if (!resetInfo) return;
  if (const auto held = GetResetData(resetInfo->ShopId, resetInfo->ResetType)) {
    // The stored object stays in place, so pointers obtained earlier from GetResetData see the new
    // count.
    held->ResetCount = resetInfo->ResetCount;
    return;
  }
  if (!ListShopResetData) ListShopResetData.emplace();
  ListShopResetData->push_back(resetInfo);
}

std::shared_ptr<DBProductInfo> DBShop::GetProductInfo(std::int32_t id) const {
  if (!ListShopData) return nullptr;
  for (const auto& shop : *ListShopData) {
    if (!shop) continue;
    // When two shops hold the same product id, the shop nearer the front wins, and
    // ChangeProductInfo then updates that one alone.
    if (auto product = shop->GetProduct(id)) return product;
  }
  return nullptr;
}

void DBShop::ChangeProductInfo(const RecordList<DBProductInfo>& listProductData) {
  if (!listProductData) return;
  for (const auto& product : *listProductData) ChangeProductInfoInternal(product, false);
}

void DBShop::ChangeProductInfo(const std::shared_ptr<DBProductInfo>& product) { ChangeProductInfoInternal(product, true); }

void DBShop::ChangeProductInfoInternal(const std::shared_ptr<DBProductInfo>& product, bool /*refresh*/) {
  if (!product) return;
  const auto held = GetProductInfo(product->ProductId);
  // An unknown product is not added, since DBProductInfo does not say which shop it belongs to.
  if (!held) return;
  held->BuyCount = product->BuyCount;
  held->IsSoldOut = product->IsSoldOut;
}

std::int32_t DBShop::GetTotalBuyCount(std::int32_t productDataProductId) const {
  const auto held = shell::FindRecord(ListTotalBuyHistory, &DBProductInfo::ProductId, productDataProductId);
  return held ? held->BuyCount : 0;
}

void DBShop::AddTotalBuyCount(std::int32_t productDataProductId) {
  // The first purchase appends a record with count 1; a third call for the same product leaves 3.
  if (const auto held = shell::FindRecord(ListTotalBuyHistory, &DBProductInfo::ProductId, productDataProductId)) {
    ++held->BuyCount;
    return;
  }
  if (!ListTotalBuyHistory) ListTotalBuyHistory.emplace();
  auto made = std::make_shared<DBProductInfo>();
  made->ProductId = productDataProductId;
  made->BuyCount = 1;
  ListTotalBuyHistory->push_back(std::move(made));
}

}  // namespace bc::game_services
