/*
 * Declares two calls that bring the player's records up to date, one fetching the whole set and
 * one performing a single charge step. Each contract pairs a request and a response with the JSON
 * fields they carry, and the macro after it names the sender. RpcContext<T> hands that sender to
 * its callback, which builds the request and awaits GetResponse. Both contracts pass true, so a
 * timed-out attempt may be sent again.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// Every player record at once; the cache is replaced by it.
struct ILoadAllUserDataRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ILoadAllUserDataRpc, true);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBUser> DBUser;
    // The member bears the name of its type, so the type must be written with rec::. Inside
    // Response a plain DBWeapon means the member.
    std::shared_ptr<rec::DBWeapon> DBWeapon;
    std::shared_ptr<rec::DBQuest> DBQuest;
    std::shared_ptr<rec::DBItem> DBItem;
    std::shared_ptr<rec::DBTutorial> DBTutorial;
    std::shared_ptr<rec::DBMasteryReward> DBMasteryReward;
    std::shared_ptr<rec::DBWaveClearReward> DBWaveClearReward;
    std::shared_ptr<rec::DBPlayingRoomInfo> DbPlayingRoomInfo;
    std::shared_ptr<rec::DBShop> DbShop;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, DBUser),           BC_JSON_MEMBER(Response, DBWeapon),
                        BC_JSON_MEMBER(Response, DBQuest),          BC_JSON_MEMBER(Response, DBItem),
                        BC_JSON_MEMBER(Response, DBTutorial),       BC_JSON_MEMBER(Response, DBMasteryReward),
                        BC_JSON_MEMBER(Response, DBWaveClearReward), BC_JSON_MEMBER(Response, DbPlayingRoomInfo),
                        BC_JSON_MEMBER(Response, DbShop)};
    }
  };
  // An empty optional does not count as an answer: RpcContext throws on it and gives its caller a
  // fresh Response with code Fatal, whose record pointers are null. Check errorCode before
  // replacing the cache.
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ILoadAllUserDataRpc, LoadAllUserDataRpcSender);

// One charge step of a rechargeable item that is due; a repeat finds none due.
struct IChargeItemRpc : backend::IRpcMarker {
  // With true, three timeouts in a row use up all three attempts and add six seconds of waiting,
  // since the two-second wait also follows the last one.
  BC_GAME_RPC_CONTRACT(IChargeItemRpc, true);
  struct Request : shell::OriginRequest {
    std::int32_t itemResourcesId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, itemResourcesId)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBItemInfo> ChangedItemInfo;
    std::shared_ptr<rec::DBItemResourcesInfo> ChangedItemResourcesInfo;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangedItemInfo), BC_JSON_MEMBER(Response, ChangedItemResourcesInfo)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IChargeItemRpc, ChargeItemRpcSender);

}  // namespace bc::game_services
