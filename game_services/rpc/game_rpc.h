#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/core/protocol/message_requester.h"
#include "backend/core/protocol/rpc_marker.h"
#include "backend/core/protocol/rpc_method_information.h"
#include "backend/core/protocol/rpc_sender_registry.h"
#include "game_services/json/binding.h"
#include "platform/async/task.h"
#include "shell/Common/game_error_code.h"
#include "shell/Common/origin_request.h"
#include "shell/Common/origin_response.h"
#include "shell/Common/record_types.h"

namespace bc::game_services {

// Text that may be absent: written as null when it is.
using Text = shell::RecordText;

// A list member of records: absent, or a list that shares its records.
using shell::RecordList;

// The initial value of a list or record member that the constructors create
// empty, so that a reply without it still carries an empty one.
inline constexpr std::in_place_t kCreatedEmpty = std::in_place;

// The base of every contract's response: its log form shows every member.
template <typename Self>
class ResponseOf : public shell::OriginResponse {
 public:
  ResponseOf() = default;
  explicit ResponseOf(shell::GameErrorCode code) : OriginResponse(code) {}
  core::Json ToJson() const override { return json::Write(static_cast<const Self&>(*this)); }
};

// Whether a request of contract I that timed out (18) may be sent again.
// A timed-out request still reaches the server, which applies it and sends
// a late answer nobody reads; repeating one that spends or grants would
// spend or grant twice.
template <backend::RpcContract I>
inline constexpr bool kRetrySafeOnTimeout = I::kRetrySafeOnTimeout;

}  // namespace bc::game_services

// The route name and the time-out retry rule of a contract, inside its interface.
#define BC_GAME_RPC_CONTRACT(Interface, retrySafeOnTimeout)          \
  static constexpr std::string_view InterfaceName = #Interface;      \
  static constexpr bool kRetrySafeOnTimeout = (retrySafeOnTimeout)

// The two constructors of a response: both create the same members; the
// second then stores its code.
#define BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Response) \
  Response() = default;                             \
  explicit Response(::bc::shell::GameErrorCode code) { errorCode = static_cast<std::int32_t>(code); }

// The sender of a contract: hands each request to the backend requester on
// the contract's route, adding no check, retry or log of its own. Registered
// where the header is included, so the backend client finds it by the
// contract; the registration is one however many files include it.
#define BC_GAME_RPC_SENDER(Interface, Sender)                                                            \
  class Sender final : public Interface {                                                                \
   public:                                                                                               \
    explicit Sender(::bc::backend::IMessageRequester& requester) : requester(requester) {}               \
    static const ::bc::backend::RpcMethodInformation& GetResponseInfo() {                                \
      static const ::bc::backend::RpcMethodInformation info(std::string(Interface::InterfaceName),       \
                                                            "GetResponse");                              \
      return info;                                                                                       \
    }                                                                                                    \
    ::bc::async::Task<std::optional<Response>> GetResponse(Request request) override {                   \
      return requester.RequestAsync<Interface, Request, Response>(GetResponseInfo(), std::move(request)); \
    }                                                                                                    \
                                                                                                         \
   private:                                                                                              \
    ::bc::backend::IMessageRequester& requester;                                                         \
  };                                                                                                     \
  inline const ::bc::backend::RpcSenderRegistration<Interface, Sender> Sender##Registration { #Sender }

// A request or response with no members of its own.
#define BC_JSON_NO_MEMBERS \
  static constexpr auto JsonFields() { return std::tuple<>{}; }
