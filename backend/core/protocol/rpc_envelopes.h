#pragma once

#include <optional>
#include <string>

#include "backend/core/protocol/nim_web_socket_response_type.h"
#include "backend/core/protocol/rpc_method_information.h"
#include "platform/core/json.h"

namespace bc::backend {

// The envelope of one call, client to server: the route and the request
// record as JSON text (none for the keep-alive ping, written as null).
struct NimWebSocketRpcRequest {
  RpcMethodInformation methodInfo;
  std::optional<std::string> requestJson;

  std::string ToString() const;
  friend bool operator==(const NimWebSocketRpcRequest&, const NimWebSocketRpcRequest&) = default;
};

// The envelope of one incoming message: its kind and its payload as JSON text.
struct NimWebSocketRpcResponse {
  NimWebSocketResponseType type = NimWebSocketResponseType::RpcResponse;
  std::optional<std::string> responseJson;

  std::string ToString() const;
  friend bool operator==(const NimWebSocketRpcResponse&, const NimWebSocketRpcResponse&) = default;
};

void to_json(core::Json& json, const NimWebSocketRpcRequest& request);
void from_json(const core::Json& json, NimWebSocketRpcRequest& request);
void to_json(core::Json& json, const NimWebSocketRpcResponse& response);
void from_json(const core::Json& json, NimWebSocketRpcResponse& response);

// Reads a response envelope from a decoded frame's text; none when the text
// is not a JSON object.
std::optional<NimWebSocketRpcResponse> ParseRpcResponse(std::string_view text);

}  // namespace bc::backend
