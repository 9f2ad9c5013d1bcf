/*
 * Declares the contracts of the development calls, each with its request, its response and a
 * registered sender. Every contract here is marked as not to be repeated after a time-out, because
 * the first request may already have changed the player's data or the server's clock. Responses
 * either carry the changed record back or add no members of their own, leaving the outcome to the
 * base response.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// Development calls the server offers; the client never sends them.

struct ICheatGetItemRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatGetItemRpc, false);
  struct Request : shell::OriginRequest {
    // Items [3, 5] with counts [10, 1] ask for ten of item 3 and one of item 5, so both lists need
    // the same length and order.
    std::optional<std::vector<std::int32_t>> itemId;
    // Paired with `itemId` by position.
    std::optional<std::vector<std::int64_t>> count;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, itemId), BC_JSON_MEMBER(Request, count)};
    }
  };
  // DBItem starts null and the quest list starts empty, so a reply without them still leaves the
  // list present but the record pointer null. Check the pointer before using it.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBItem> DBItem;
    RecordList<rec::DBQuestInfo> StaminaQuestInfoList{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, DBItem), BC_JSON_MEMBER(Response, StaminaQuestInfoList)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatGetItemRpc, CheatGetItemRpcSender);

// Addresses quest progress by weapon and quest type rather than by a single quest's id; the reply
// carries the whole quest record, not just the entries that changed.
struct ICheatQuestTypeRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatQuestTypeRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t weaponId = 0;
    std::int32_t questTypeId = 0;
    // An amount to add, not a new total, so sending the request twice would count it twice.
    std::int32_t addValue = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, weaponId), BC_JSON_MEMBER(Request, questTypeId),
                        BC_JSON_MEMBER(Request, addValue)};
    }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBQuest> DBQuest;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, DBQuest)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatQuestTypeRpc, CheatQuestTypeRpcSender);

struct ICheatServerTimeAddRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatServerTimeAddRpc, false);
  struct Request : shell::OriginRequest {
    // Signed seconds: 3600 is one hour, and the 32-bit range reaches about 68 years either way.
    std::int32_t offsetSeconds = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, offsetSeconds)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatServerTimeAddRpc, CheatServerTimeAddRpcSender);

// Takes no offset, unlike ICheatServerTimeAddRpc.
struct ICheatServerTimeResetRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatServerTimeResetRpc, false);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatServerTimeResetRpc, CheatServerTimeResetRpcSender);

struct ICheatTutorialSkipRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatTutorialSkipRpc, false);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  // The tutorial record is null until a reply supplies it, so an error response built from a code
  // alone has none.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBTutorial> DBTutorial;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, DBTutorial)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatTutorialSkipRpc, CheatTutorialSkipRpcSender);

// Neither side has members: the request names no mode, and the response returns no record to show
// what was unlocked.
struct ICheatUnLockModeRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatUnLockModeRpc, false);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatUnLockModeRpc, CheatUnLockModeRpcSender);

struct ICheatWeaponLevelRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICheatWeaponLevelRpc, false);
  struct Request : shell::OriginRequest {
    // No weapon id goes with the level, so the request cannot single out one weapon.
    std::int32_t weaponLevel = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, weaponLevel)}; }
  };
  // The member is spelled DbWeapon, unlike DBItem or DBQuest in the other replies, and JsonFields
  // must use the same spelling.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBWeapon> DbWeapon;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, DbWeapon)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheatWeaponLevelRpc, CheatWeaponLevelRpcSender);

}  // namespace bc::game_services
