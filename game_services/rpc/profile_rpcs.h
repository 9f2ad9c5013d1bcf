/*
 * Declares the calls that finish a tutorial and rename the player. Both change the player's state
 * on the server and answer with the items that changed, so the caller can update its copy without
 * reloading everything. Both pass false: RpcContext returns a timeout to the caller at once, while
 * NotConnected and TryAgain are still retried.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// Marks a tutorial done.
struct ITutorialEndRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ITutorialEndRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t tutorialType = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, tutorialType)}; }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> ChangedItems{kCreatedEmpty};
    std::shared_ptr<rec::DBTutorialInfo> EndTutorialInfo;
    // The identifier is handed to the JSON binding below in this same spelling, so renaming the
    // member also changes what the binding receives.
    std::shared_ptr<rec::DBQuestInfo> WeaponLevelQeustInfo;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, ChangedItems), BC_JSON_MEMBER(Response, EndTutorialInfo),
                        BC_JSON_MEMBER(Response, WeaponLevelQeustInfo)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ITutorialEndRpc, TutorialEndRpcSender);

// Renames the player.
struct IChangeUserNickNameRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IChangeUserNickNameRpc, false);
  struct Request : shell::OriginRequest {
    Text nickName;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, nickName)}; }
  };
  // ChangedItems is default-constructed here, without the kCreatedEmpty used in ITutorialEndRpc.
  // Code that handles both answers must not assume the same initial state.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    RecordList<rec::DBItemInfo> ChangedItems;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Response, ChangedItems)}; }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IChangeUserNickNameRpc, ChangeUserNickNameRpcSender);

}  // namespace bc::game_services
