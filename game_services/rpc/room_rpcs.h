/*
 * Declares the calls that reserve a relay room and manage a private room's code. A code is passed
 * back as text to extend or give it up. The three contracts pass true, so each may be sent again
 * after a timeout, even though the first request may have been carried out.
 */
#pragma once

#include "data/tables/record_enums.h"
#include "game_services/rpc/game_rpc.h"

namespace bc::game_services {

// Reserves a relay room on the server; its id goes into the room's properties.
struct ICreateRoomRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(ICreateRoomRpc, true);
  struct Request : shell::OriginRequest {
    // Value-initialised to the enumerator value 0, so the caller should set the mode explicitly.
    data::EGameMode gameMode{};
    bool isPrivate = false;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, gameMode), BC_JSON_MEMBER(Request, isPrivate)};
    }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    Text roomId;
    // If the call was retried, these texts come from the last attempt, because each new answer
    // replaces the one before it.
    Text roomName;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Response, roomId), BC_JSON_MEMBER(Response, roomName)};
    }
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(ICreateRoomRpc, CreateRoomRpcSender);

// Gives up a private room's code.
struct IDeleteRoomCodeRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IDeleteRoomCodeRpc, true);
  struct Request : shell::OriginRequest {
    Text code;
    static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Request, code)}; }
  };
  // With no fields of its own, the answer reports success or failure only through the inherited
  // errorCode.
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IDeleteRoomCodeRpc, DeleteRoomCodeRpcSender);

// Keeps a private room's code alive for `time` more.
struct IRefreshRoomCodeSessionTimeRpc : backend::IRpcMarker {
  BC_GAME_RPC_CONTRACT(IRefreshRoomCodeSessionTimeRpc, true);
  struct Request : shell::OriginRequest {
    Text code;
    // The default of 0 asks for no extension, so a caller has to fill in time as well as code.
    std::int32_t time = 0;
    static constexpr auto JsonFields() {
      return std::tuple{BC_JSON_MEMBER(Request, code), BC_JSON_MEMBER(Request, time)};
    }
  };
  struct Response : ResponseOf<Response> {
    BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response)
    BC_JSON_NO_MEMBERS
  };
  virtual async::Task<std::optional<Response>> GetResponse(Request request) = 0;
};
BC_GAME_RPC_SENDER(IRefreshRoomCodeSessionTimeRpc, RefreshRoomCodeSessionTimeRpcSender);

}  // namespace bc::game_services
