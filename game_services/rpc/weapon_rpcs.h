/*
 * Declares the calls that unlock a weapon and level it up. Both take just the weapon's id, so the
 * cost is not part of the request, and both answer with changed items and quest progress. Both
 * pass false, because an upgrade repeated after a timeout could be paid for twice.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// Unlocks a weapon for its cost.
struct IUnLockWeaponRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IUnLockWeaponRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t weaponId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, weaponId)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBWeaponInfo> WeaponInfo;
    RecordList<rec::DBItemInfo> ChangedItems{kCreatedEmpty};
    // Starts as a default-constructed record and not as null, so even the fresh Response built for
    // a Fatal answer has one. A non-null pointer therefore does not prove that a quest changed.
    std::shared_ptr<rec::DBQuestInfo> UnlockQuest = std::make_shared<rec::DBQuestInfo>();
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, WeaponInfo), BC_JSON_MEMBER(Response, ChangedItems),
                        BC_JSON_MEMBER(Response, UnlockQuest)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IUnLockWeaponRpc, UnLockWeaponRpcSender);

// Levels a weapon up for its cost.
struct IWeaponUpgradeRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IWeaponUpgradeRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t weaponId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, weaponId)}; }
  };
  // WeaponLevel is 0 in a Fatal answer, because the wrapper builds a new Response and sets only
  // its errorCode. Check the code before storing the level.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::int32_t WeaponLevel = 0;
    RecordList<rec::DBItemInfo> ChangedItems{kCreatedEmpty};
    RecordList<rec::DBQuestInfo> DBQuestInfoList{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, WeaponLevel), BC_JSON_MEMBER(Response, ChangedItems),
                        BC_JSON_MEMBER(Response, DBQuestInfoList)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IWeaponUpgradeRpc, WeaponUpgradeRpcSender);

}  // namespace bc::game_services
