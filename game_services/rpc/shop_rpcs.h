/*
 * Declares the shop's calls: drawing, loading the shop record, buying a product and buying energy.
 * Only loading passes true, as reading the record twice changes nothing. The other three spend or
 * grant something, so a timeout goes back to the caller, who cannot tell from it whether the
 * purchase went through. Their answers carry changed records for the caller to merge, while
 * loading answers with the whole shop record.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// Draws from a draw product of the shop.
struct IRandomGachaRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IRandomGachaRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t shopProductId = 0;
    // A request left at its defaults names product 0 and zero draws, so both fields must be set.
    std::int32_t count = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, shopProductId), BC_JSON_MEMBER(Request, count)};
    }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> RewardItems{kCreatedEmpty};
    // What was drawn and what changed in the stored items are reported apart: the first list is
    // for showing the result, the second for updating the items.
    RecordList<rec::DBItemInfo> ChangeItems{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, RewardItems), BC_JSON_MEMBER(Response, ChangeItems)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IRandomGachaRpc, RandomGachaRpcSender);

// The player's shop record.
struct ILoadShopRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ILoadShopRpc, true);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBShop> dbShop;
    // The same record is called DbShop in ILoadAllUserDataRpc. The two spellings belong to
    // separate contracts, so do not unify them.
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, dbShop)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ILoadShopRpc, LoadShopRpcSender);

// Buys a shop product with in-game currency.
struct IBuyProductRpc : backend::IRpcMarker {
  // With false, a first attempt that times out is also the last, whereas one answered with
  // TryAgain is followed by a two-second wait and another attempt.
  BC_GAME_RPC_CONTRACT(IBuyProductRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t productId = 0;
    Text placement;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, productId), BC_JSON_MEMBER(Request, placement)};
    }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBProductInfo> ChangedProductInfo;
    // The two product lists are default-constructed, unlike the item lists below, which start as
    // created empty lists. Check them before use and do not assume the same initial state.
    RecordList<rec::DBProductInfo> listRemoveProducts;
    RecordList<rec::DBProductInfo> listAddProducts;
    RecordList<rec::DBItemInfo> RewardItems{kCreatedEmpty};
    RecordList<rec::DBItemInfo> ChangeItems{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangedProductInfo), BC_JSON_MEMBER(Response, listRemoveProducts),
                        BC_JSON_MEMBER(Response, listAddProducts), BC_JSON_MEMBER(Response, RewardItems),
                        BC_JSON_MEMBER(Response, ChangeItems)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IBuyProductRpc, BuyProductRpcSender);

// Buys energy: with an advertisement watched or with in-game currency.
struct IChargeEnergyRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IChargeEnergyRpc, false);
  struct Request : shell::OriginRequest {
    // The product id is the only input, so it alone tells the server which way of buying energy is
    // meant.
    std::int32_t productId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, productId)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> ChangedItems{kCreatedEmpty};
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, ChangedItems)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IChargeEnergyRpc, ChargeEnergyRpcSender);

}  // namespace bc::game_services
