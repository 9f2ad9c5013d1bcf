/*
 * Declares the calls that delete an account and fetch the summary of another one. Each contract
 * pairs a request and a response with a sender that forwards to the backend requester.
 */
#pragma once

#include "game_services/rpc/game_rpc.h"

namespace bc::game_services {

// Deletes the player's game account on the server.
struct IDeleteAccountRpc : backend::IRpcMarker {
  // The macro turns the struct's name into the route's interface name, so renaming the struct
  // changes the route.
  BC_GAME_RPC_CONTRACT(IDeleteAccountRpc, true);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
// The sender takes Request and Response from its base interface, so both nested names are
// required.
BC_GAME_RPC_SENDER(IDeleteAccountRpc, DeleteAccountRpcSender);

// The summary of the other account offered in the account choice.
struct IGetUserTransferDataRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IGetUserTransferDataRpc, true);
  struct Request : shell::OriginRequest {
    BC_JSON_NO_MEMBERS
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    Text name;
    std::int64_t totalMastery = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, name), BC_JSON_MEMBER(Response, totalMastery)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IGetUserTransferDataRpc, GetUserTransferDataRpcSender);

}  // namespace bc::game_services
