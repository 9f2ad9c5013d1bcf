#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/record_enums.h"
#include "platform/core/date_time.h"
#include "shell/Common/record_types.h"
#include "shell/Common/save_data.h"

namespace bc::game_services {

using shell::RecordList;

// A product's purchase state in one shop, or a lifetime purchase count.
struct DBProductInfo {
  std::int32_t ProductId = 0;
  std::int32_t BuyCount = 0;
  bool IsSoldOut = false;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("ProductId", self.ProductId);
    v("BuyCount", self.BuyCount);
    v("IsSoldOut", self.IsSoldOut);
  }
};

// One shop with the state of its products.
struct DBShopInfo {
  std::int32_t ShopId = 0;
  // UTC; the shared clock's now at construction.
  core::DateTime ResetTime;
  RecordList<DBProductInfo> Products = shell::EmptyRecordList<DBProductInfo>();

  DBShopInfo();
  explicit DBShopInfo(std::int32_t shopId);

  std::shared_ptr<DBProductInfo> GetProduct(std::int32_t productId) const;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("ShopId", self.ShopId);
    v("ResetTime", self.ResetTime);
    v("Products", self.Products);
  }
};

// How often a shop was reset by one means.
struct DBShopResetInfo {
  std::int32_t ShopId = 0;
  data::ShopResetType ResetType = data::ShopResetType::Ad;
  std::int32_t ResetCount = 0;

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("ShopId", self.ShopId);
    v("ResetType", self.ResetType);
    v("ResetCount", self.ResetCount);
  }
};

// The shop state: the shops, their reset counters and lifetime purchases;
// each list is absent until first set.
class DBShop : public shell::ISaveData {
 public:
  RecordList<DBShopInfo> ListShopData;
  RecordList<DBShopResetInfo> ListShopResetData;
  RecordList<DBProductInfo> ListTotalBuyHistory;

  // The shop's entry, made and stored when missing.
  std::shared_ptr<DBShopInfo> GetOrShopData(std::int32_t shopId);
  // Drops the held entry of the same shop and appends the given object. None is ignored.
  void SetShopInfo(const std::shared_ptr<DBShopInfo>& dbShopInfo);
  std::shared_ptr<DBShopResetInfo> GetResetData(std::int32_t shopId, data::ShopResetType resetType) const;
  // A held counter of the same shop and type takes only the count; otherwise
  // the given object is appended. None is ignored.
  void SetShopResetInfo(const std::shared_ptr<DBShopResetInfo>& resetInfo);
  // The first product with that id, searching the shops in order.
  std::shared_ptr<DBProductInfo> GetProductInfo(std::int32_t id) const;
  // Copies count and sold-out flag onto each stored product found; others
  // (and none) are skipped.
  void ChangeProductInfo(const RecordList<DBProductInfo>& listProductData);
  void ChangeProductInfo(const std::shared_ptr<DBProductInfo>& product);
  // The refresh flag has no effect.
  void ChangeProductInfoInternal(const std::shared_ptr<DBProductInfo>& product, bool refresh);
  // Lifetime purchases of a product; 0 when none are recorded.
  std::int32_t GetTotalBuyCount(std::int32_t productDataProductId) const;
  void AddTotalBuyCount(std::int32_t productDataProductId);

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("ListShopData", self.ListShopData);
    v("ListShopResetData", self.ListShopResetData);
    v("ListTotalBuyHistory", self.ListTotalBuyHistory);
  }
};

}  // namespace bc::game_services
