#include "backend/core/protocol/rpc_envelopes.h"

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string NimWebSocketRpcRequest::ToString() const {
  return core::RecordText("NimWebSocketRpcRequest").Member("methodInfo", methodInfo).Member("requestJson", requestJson).Finish();
}

std::string NimWebSocketRpcResponse::ToString() const {
  return core::RecordText("NimWebSocketRpcResponse").Member("type", type).Member("responseJson", responseJson).Finish();
}

void to_json(core::Json& json, const NimWebSocketRpcRequest& request) {
  json = core::Json::object();
  WriteMember(json, "methodInfo", request.methodInfo);
  WriteMember(json, "requestJson", request.requestJson);
}

void from_json(const core::Json& json, NimWebSocketRpcRequest& request) {
  ReadMember(json, "methodInfo", request.methodInfo);
  ReadMember(json, "requestJson", request.requestJson);
}

void to_json(core::Json& json, const NimWebSocketRpcResponse& response) {
  json = core::Json::object();
  WriteMember(json, "type", response.type);
  WriteMember(json, "responseJson", response.responseJson);
}

void from_json(const core::Json& json, NimWebSocketRpcResponse& response) {
  ReadMember(json, "type", response.type);
  ReadMember(json, "responseJson", response.responseJson);
}

std::optional<NimWebSocketRpcResponse> ParseRpcResponse(std::string_view text) {
  const auto json = TryParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  NimWebSocketRpcResponse response;
  from_json(*json, response);
  return response;
}

}  // namespace bc::backend
