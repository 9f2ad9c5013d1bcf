#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/core/protocol/record_json.h"
#include "backend/core/protocol/rpc_marker.h"
#include "backend/core/protocol/rpc_method_information.h"
#include "platform/async/task.h"
#include "platform/core/errors.h"

namespace bc::backend {

// The transport of remote calls. Local failures of the transport come back
// as replies whose errorCode is set, never as errors.
class IMessageRequester {
 public:
  virtual ~IMessageRequester() = default;

  // Sends one call with its request as JSON text and answers the reply's JSON
  // text; none, an empty text or "null" mean no response.
  virtual async::Task<std::optional<std::string>> RequestJsonAsync(RpcMethodInformation info,
                                                                   std::string request_json) = 0;

  // Sends `request` on the route `info` of contract I and reads the reply as
  // a Resp; none when the reply holds no response. A reply that is not JSON
  // raises FormatException naming the route.
  template <RpcContract I, typename Req, typename Resp>
  async::Task<std::optional<Resp>> RequestAsync(RpcMethodInformation info, Req request) {
    auto request_json = ToJsonText(request);
    // Named before the await: GCC 12 may destroy temporaries inside a co_await twice.
    auto pending = RequestJsonAsync(info, std::move(request_json));
    auto reply = co_await pending;
    co_return ReadReply<Resp>(info, reply);
  }

  // How RequestAsync reads a reply.
  template <typename Resp>
  static std::optional<Resp> ReadReply(const RpcMethodInformation& info, const std::optional<std::string>& reply) {
    if (!reply || reply->empty()) return std::nullopt;
    auto json = TryParseJson(*reply);
    if (!json) ThrowUnreadableReply(info);
    if (json->is_null()) return std::nullopt;
    Resp response{};
    from_json(*json, response);
    return response;
  }

 private:
  [[noreturn]] static void ThrowUnreadableReply(const RpcMethodInformation& info);
};

}  // namespace bc::backend
