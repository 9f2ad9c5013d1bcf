/*
 * Declares the claims on the mastery pass and the wave-clear track, each track having one call
 * that claims a reward and one that chooses its piece. The two calls of a track share a response
 * template, so their answers have the same fields and can be handled by the same code. The
 * templates take the concrete Response as Self and pass it on to ResponseOf. All four contracts
 * pass false, so a claim that timed out is not repeated by the wrapper.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"
#include "game_services/rpc/player_records.h"

namespace bc::game_services {

// What a claim on the mastery pass answers.
template <typename Self>
struct MasteryRewardResponse : ResponseOf<Self> {
  using ResponseOf<Self>::ResponseOf;
  // Named after its type, so the rec:: qualifier has to stay.
  std::shared_ptr<rec::DBMasteryRewardInfo> DBMasteryRewardInfo;
  // ChangedItems and RewardedItems are separate fields: one is for updating the stored items, the
  // other tells what the claim gave. Do not add one to the other.
  RecordList<rec::DBItemInfo> ChangedItems{kCreatedEmpty};
  RecordList<rec::DBItemInfo> RewardedItems{kCreatedEmpty};
  // The concrete responses inherit this function. A Response that declares its own JsonFields
  // hides this one, and must then list these three fields again to keep them in the JSON.
  static constexpr auto JsonFields() {
    return std::tuple{BC_JSON_MEMBER(MasteryRewardResponse, DBMasteryRewardInfo),
                      BC_JSON_MEMBER(MasteryRewardResponse, ChangedItems),
                      BC_JSON_MEMBER(MasteryRewardResponse, RewardedItems)};
  }
};

// What a claim on the wave-clear track answers.
template <typename Self>
struct WaveClearRewardResponse : ResponseOf<Self> {
  using ResponseOf<Self>::ResponseOf;
  std::shared_ptr<rec::DBWaveClearRewardInfo> DBWaveClearRewardInfo;
  RecordList<rec::DBItemInfo> ChangedItems{kCreatedEmpty};
  RecordList<rec::DBItemInfo> RewardedItems{kCreatedEmpty};
  // The tuple has the same shape as the mastery one, but its first field has another name and
  // type, so the two templates cannot stand in for each other.
  static constexpr auto JsonFields() {
    return std::tuple{BC_JSON_MEMBER(WaveClearRewardResponse, DBWaveClearRewardInfo),
                      BC_JSON_MEMBER(WaveClearRewardResponse, ChangedItems),
                      BC_JSON_MEMBER(WaveClearRewardResponse, RewardedItems)};
  }
};

// Claims a mastery pass reward.
struct IGetMasteryRewardRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IGetMasteryRewardRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t MasteryRewardId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, MasteryRewardId)}; }
  };
  // Adds no fields of its own; the base template supplies both the members and their JSON binding.
  struct Response : MasteryRewardResponse<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IGetMasteryRewardRpc, GetMasteryRewardRpcSender);

// Chooses the piece of a mastery pass reward.
struct IChoosePieceRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IChoosePieceRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t MasteryRewardId = 0;
    // Both ids default to 0, so a caller has to set the reward and the piece; nothing in the
    // request marks an id left unset.
    std::int32_t PieceId = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, MasteryRewardId), BC_JSON_MEMBER(Request, PieceId)};
    }
  };
  struct Response : MasteryRewardResponse<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IChoosePieceRpc, ChoosePieceRpcSender);

// Claims a wave-clear reward.
struct IGetWaveClearRewardRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IGetWaveClearRewardRpc, false);
  struct Request : shell::OriginRequest {
    std::int32_t WaveClearRewardId = 0;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, WaveClearRewardId)}; }
  };
  struct Response : WaveClearRewardResponse<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IGetWaveClearRewardRpc, GetWaveClearRewardRpcSender);

// Chooses the piece of a wave-clear reward.
struct IChoosePieceRpc_WaveClear : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IChoosePieceRpc_WaveClear, false);
  struct Request : shell::OriginRequest {
    std::int32_t WaveClearRewardId = 0;
    std::int32_t PieceId = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, WaveClearRewardId), BC_JSON_MEMBER(Request, PieceId)};
    }
  };
  struct Response : WaveClearRewardResponse<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
// The sender's name is passed to the macro by hand and here ends in _WaveClearSender, so it cannot
// be derived from the pattern of the other senders.
BC_GAME_RPC_SENDER(IChoosePieceRpc_WaveClear, ChoosePieceRpc_WaveClearSender);

}  // namespace bc::game_services
