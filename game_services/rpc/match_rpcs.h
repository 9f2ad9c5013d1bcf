/*
 * Declares the calls around a match: checking stamina, starting, reporting a result and collecting
 * the reward of a match missed while away. The usual path is ICheckStaminaRpc, then IGameStartRpc,
 * then IGameResultRpc, with the room name given at the start and again with the result. Replies
 * carry changed items and quests as lists of shared records. The retry flag differs by call,
 * depending on whether a repeat could charge or grant twice.
 */
#pragma once

#include "game_services/json/match_record_fields.h"
#include "game_services/records/db_item.h"
#include "game_services/rpc/game_rpc.h"
#include "shell/Common/db_item_info.h"
#include "shell/Common/db_quest.h"
#include "shell/Common/db_user.h"
#include "shell/Common/game_end_records.h"

// Only the records these calls carry: the playing-room record holds a game
// result, so this header cannot include every record.
namespace bc::game_services::rec {
using game_services::DBItemResourcesInfo;
using shell::DBItemInfo;
using shell::DBQuestInfo;
using shell::DBUser;
}  // namespace bc::game_services::rec

namespace bc::game_services {

// Tells the server a match starts; the server charges the mode's entry item.
struct IGameStartRpc : backend::IRpcMarker {
  // A timed-out start may already have charged the entry item, so a repeat could charge it again.
  BC_GAME_RPC_CONTRACT(IGameStartRpc, false);
  struct Request : shell::OriginRequest {
    float matchTime = 0;
    Text roomName;
    Text region;
    std::int32_t gameMode = 0;
    Text appVersion;
    Text roomId;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, matchTime), BC_JSON_MEMBER(Request, roomName),
                        BC_JSON_MEMBER(Request, region),    BC_JSON_MEMBER(Request, gameMode),
                        BC_JSON_MEMBER(Request, appVersion), BC_JSON_MEMBER(Request, roomId)};
    }
  };
  // Both lists begin empty and can be walked even if the reply omits them, but
  // ChangeItemResourcesInfo begins null and needs a check.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> ChangeItems{kCreatedEmpty};
    std::shared_ptr<rec::DBItemResourcesInfo> ChangeItemResourcesInfo;
    RecordList<rec::DBQuestInfo> StaminaQuestList{kCreatedEmpty};
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangeItems), BC_JSON_MEMBER(Response, ChangeItemResourcesInfo),
                        BC_JSON_MEMBER(Response, StaminaQuestList)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IGameStartRpc, GameStartRpcSender);

// Reports a match's result. The server keeps each room's result, so a
// repeat is answered CachedEndGameData, which the caller takes as success.
struct IGameResultRpc : backend::IRpcMarker {
  // Repeating is allowed because the server answers from the result it kept for the room instead
  // of applying the report again.
  BC_GAME_RPC_CONTRACT(IGameResultRpc, true);
  struct Request : shell::OriginRequest {
    Text roomName;
    shell::GameEndResult gameResult;
    // An absent list is distinct from an empty one here, so test the optional before reading it.
    std::optional<std::vector<shell::PlayDataForServer>> listPlayUser;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, roomName), BC_JSON_MEMBER(Request, gameResult),
                        BC_JSON_MEMBER(Request, listPlayUser)};
    }
  };
  // DBPlayingRoomInfo holds a shared pointer to this type as CacheData, so a change to its members
  // also affects the load-all record. The user pointer and both lists begin absent; callers must
  // check each before use.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBUser> DBUser;
    RecordList<rec::DBQuestInfo> DBQuestInfos;
    RecordList<rec::DBItemInfo> ChangedItems;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, DBUser), BC_JSON_MEMBER(Response, DBQuestInfos),
                        BC_JSON_MEMBER(Response, ChangedItems)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IGameResultRpc, GameResultRpcSender);

// Reports the result of a test-mode game.
struct ITestModeResultRpc : backend::IRpcMarker {
  // Unlike IGameResultRpc, the request carries no room name by which a kept result could be found,
  // and a timed-out report must not be sent again.
  BC_GAME_RPC_CONTRACT(ITestModeResultRpc, false);
  struct Request : shell::OriginRequest {
    shell::GameEndResult gameResult;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, gameResult)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    std::shared_ptr<rec::DBUser> DBUser;
    // Begins empty, whereas ChangedItems below begins absent, so only the quest list can be walked
    // without a check.
    RecordList<rec::DBQuestInfo> DBQuestInfos{kCreatedEmpty};
    RecordList<rec::DBItemInfo> ChangedItems;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, DBUser), BC_JSON_MEMBER(Response, DBQuestInfos),
                        BC_JSON_MEMBER(Response, ChangedItems)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ITestModeResultRpc, TestModeResultRpcSender);

// The reward of a match that ended while the player was away.
struct ICheckPrevPlayingRoomInfoRewardRpc : backend::IRpcMarker {
  // The call grants a reward, and a timed-out request may already have done so even though its
  // answer was never read.
  BC_GAME_RPC_CONTRACT(ICheckPrevPlayingRoomInfoRewardRpc, false);
  // No room is named; the server has to work out the earlier match from its own record of the
  // player.
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> ChangedItems;
    RecordList<rec::DBQuestInfo> ChangedQuestInfos;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangedItems), BC_JSON_MEMBER(Response, ChangedQuestInfos)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheckPrevPlayingRoomInfoRewardRpc, CheckPrevPlayingRoomInfoRewardRpcSender);

// Whether the player may enter a mode; the server recharges stamina first.
struct ICheckStaminaRpc : backend::IRpcMarker {
  // Repeating is allowed because this call only checks and recharges; the entry item is charged
  // later by IGameStartRpc.
  BC_GAME_RPC_CONTRACT(ICheckStaminaRpc, true);
  struct Request : shell::OriginRequest {
    std::int32_t gameModeId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, gameModeId)}; }
  };
  // Both members begin absent or null. The recharge can change items even though the call is a
  // check, so a caller should apply what the reply carries.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> ChangedItems;
    // The rec:: qualifier keeps the type distinct from the member, which has the same name.
    std::shared_ptr<rec::DBItemResourcesInfo> DBItemResourcesInfo;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangedItems), BC_JSON_MEMBER(Response, DBItemResourcesInfo)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICheckStaminaRpc, CheckStaminaRpcSender);

}  // namespace bc::game_services
