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

namespace {

constexpr auto request_fields = std::tuple{JsonField("methodInfo", &NimWebSocketRpcRequest::methodInfo),
                                       JsonField("requestJson", &NimWebSocketRpcRequest::requestJson)};
constexpr auto response_fields = std::tuple{JsonField("type", &NimWebSocketRpcResponse::type),
                                        JsonField("responseJson", &NimWebSocketRpcResponse::responseJson)};

}  // namespace

void to_json(core::Json& json, const NimWebSocketRpcRequest& request) { WriteFields(json, request, request_fields); }
void from_json(const core::Json& json, NimWebSocketRpcRequest& request) { ReadFields(json, request, request_fields); }
void to_json(core::Json& json, const NimWebSocketRpcResponse& response) { WriteFields(json, response, response_fields); }
void from_json(const core::Json& json, NimWebSocketRpcResponse& response) {
  ReadFields(json, response, response_fields);
}

std::optional<NimWebSocketRpcResponse> ParseRpcResponse(std::string_view text) {
  const auto json = TryParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  NimWebSocketRpcResponse response;
  from_json(*json, response);
  return response;
}

}  // namespace bc::backend
