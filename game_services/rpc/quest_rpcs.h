/*
 * Declares the calls that reset due quest groups, claim a quest's reward and advance a quest. Each
 * answers with the quest records it changed, so a caller merges them into what it already holds.
 * The contracts differ in how a timeout is treated: only the reset may be sent again, because a
 * second reset finds nothing left to do.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// Resets the quest groups that are due; a repeat finds none due.
struct IQuestResetRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IQuestResetRpc, true);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBQuestGroupInfo> ChangedQuestGroupList{kCreatedEmpty};
    // Groups and quests travel in separate lists, both starting as created empty lists. A reset
    // that finds nothing due can therefore leave them empty and still be a success.
    RecordList<rec::DBQuestInfo> ChangedQuestList{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangedQuestGroupList), BC_JSON_MEMBER(Response, ChangedQuestList)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IQuestResetRpc, QuestResetRpcSender);

// Claims a quest's reward.
struct IQuestRewardRpc : backend::IRpcMarker {
  // After a timeout the reward may already have been granted, so the wrapper hands the timeout
  // back after that attempt and does not claim again.
  BC_GAME_RPC_CONTRACT(IQuestRewardRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t questId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, questId)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBQuestInfo> DBQuestInfo;
    RecordList<rec::DBItemInfo> ChangeItems{kCreatedEmpty};
    // The element type needs rec:: because the member DBQuestInfo above hides the type's plain
    // name within Response.
    RecordList<rec::DBQuestInfo> ChangeQuestList{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, DBQuestInfo), BC_JSON_MEMBER(Response, ChangeItems),
                        BC_JSON_MEMBER(Response, ChangeQuestList)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IQuestRewardRpc, QuestRewardRpcSender);

// Advances a quest on the server; no client caller.
struct IQuestTypeRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IQuestTypeRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t weaponId = 0;
    std::int32_t questTypeId = 0;
    // This is an amount to add and not a new total. Were a request carried out twice, an addValue
    // of 5 could count as 10, so the contract passes false.
    std::int32_t addValue = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, weaponId), BC_JSON_MEMBER(Request, questTypeId),
                        BC_JSON_MEMBER(Request, addValue)};
    }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBQuestInfo> DBQuestInfoList{kCreatedEmpty};
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, DBQuestInfoList)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IQuestTypeRpc, QuestTypeRpcSender);

}  // namespace bc::game_services
