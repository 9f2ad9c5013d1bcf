/*
 * Covers the JSON around a remote call: the request and response envelopes, the method route, the
 * base response, and the step that writes a typed request and reads the typed reply. Envelopes are
 * read leniently, so a member of the wrong type keeps its default and text that is no JSON object
 * gives nothing. A reply body is stricter: an absent, empty or null one gives no response, but
 * malformed JSON fails the task. CannedRequester takes the place of a connection and records what
 * was sent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/core/protocol/account_constant.h"
#include "backend/core/protocol/base_response.h"
#include "backend/core/protocol/message_requester.h"
#include "backend/core/protocol/record_json.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "backend/core/protocol/rpc_method_information.h"
#include "platform/core/errors.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

TEST(RpcEnvelopes, PingIsWrittenWithANullRequest) {
  const NimWebSocketRpcRequest ping{
      RpcMethodInformation(std::string(AccountConstant::builtInRpcName), std::string(AccountConstant::pingRequestName)),
      std::nullopt};
  EXPECT_EQ(ToJsonText(ping), R"({"methodInfo":{"interfaceName":"builtin","methodName":"ping"},"requestJson":null})");
  // The null must come back as an absent request, not as an empty text, for the two to be equal.
  EXPECT_EQ(core::ParseJson(ToJsonText(ping)).get<NimWebSocketRpcRequest>(), ping);
}

TEST(RpcEnvelopes, ResponseEnvelopeReadsLeniently) {
  struct Row {
    const char* text;
    std::optional<NimWebSocketRpcResponse> expected;
  };
  // The row with "Notify" and 5 has the wrong type in both members and so equals a default
  // response. The number 7 has no named value in these rows and is kept as read. An array, a
  // cut-off object and an empty text give no envelope at all.
  const Row rows[] = {
      {R"({"type":0,"responseJson":"{\"errorCode\":0}"})",
       NimWebSocketRpcResponse{NimWebSocketResponseType::RpcResponse, R"({"errorCode":0})"}},
      {R"({"type":2})", NimWebSocketRpcResponse{NimWebSocketResponseType::Pong, std::nullopt}},
      {R"({"type":"Notify","responseJson":5})", NimWebSocketRpcResponse{}},
      {R"({"type":7,"responseJson":"x"})", NimWebSocketRpcResponse{static_cast<NimWebSocketResponseType>(7), "x"}},
      {"[1]", std::nullopt},
      {"{\"type\":", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(ParseRpcResponse(row.text), row.expected) << row.text;
}

TEST(RpcEnvelopes, InvalidUtf8InATextDumpsWithoutThrowing) {
  // The literal is split before "b" because b is a hex digit and would otherwise be read as part
  // of the \xfe escape.
  const NimWebSocketRpcRequest request{RpcMethodInformation("IShopRpc", "GetResponse"), std::string("a\xff\xfe" "b")};
  std::string text;
  ASSERT_NO_THROW(text = ToJsonText(request));
  // Each of the two invalid bytes turns into its own U+FFFD, which is EF BF BD in UTF-8, and the
  // letters around them stay.
  EXPECT_NE(text.find("\"requestJson\":\"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\""), std::string::npos) << text;
}

TEST(RpcMethodInformation, PrintsAsInterfaceSlashMethodAndInternsTheText) {
  const RpcMethodInformation a("ILoadShopRpc", "GetResponse");
  const RpcMethodInformation b(std::string("ILoad") + "ShopRpc", "GetResponse");
  EXPECT_EQ(a.ToString(), "ILoadShopRpc/GetResponse");
  EXPECT_EQ(a, b);
  // Compares addresses, not texts: both objects hand out the same interned string, although the
  // name in b was joined at run time.
  EXPECT_EQ(&a.ToString(), &b.ToString());
  EXPECT_NE(&a.ToString(), &RpcMethodInformation("ILoadShopRpc", "Other").ToString());
  EXPECT_EQ(RpcMethodInformation("IAccountRpc", "").ToString(), "IAccountRpc/");
  // Equal texts from different parts are different routes.
  EXPECT_NE(RpcMethodInformation("a/b", "c"), RpcMethodInformation("a", "b/c"));
}

// The defaults are neither zero nor empty, so a member missing from the JSON can be told from one
// read as zero.
struct UpgradeResponse : BaseResponse {
  int level = 7;
  std::string name = "none";
};

// The JSON library finds this function by argument-dependent lookup. The cast picks the overload
// for BaseResponse; without it the call would choose this function again and never end.
void from_json(const core::Json& json, UpgradeResponse& response) {
  from_json(json, static_cast<BaseResponse&>(response));
  ReadMember(json, "level", response.level);
  ReadMember(json, "name", response.name);
}

TEST(BaseResponse, AnyResponseReadsFromABareErrorCode) {
  const auto json = core::ParseJson(R"({"errorCode":18})");
  const auto derived = json.get<UpgradeResponse>();
  EXPECT_EQ(derived.errorCode, 18);
  EXPECT_EQ(derived.level, 7);
  EXPECT_EQ(derived.name, "none");
  // The same JSON also reads as the plain base type, and 18 is the number of ResponseTimeout.
  EXPECT_EQ(json.get<BaseResponse>(), BaseResponse(NimbrelErrorCode::ResponseTimeout));
  EXPECT_EQ(BaseResponse().errorCode, 0);
  EXPECT_EQ(ToJsonText(BaseResponse(NimbrelErrorCode::NotConnected)), R"({"errorCode":1})");
}

struct IWeaponUpgradeRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IWeaponUpgradeRpc";
};
// Checked by the compiler, so a name that does not match stops the build.
static_assert(RpcInterfaceName<IWeaponUpgradeRpc>() == "IWeaponUpgradeRpc");

struct UpgradeRequest {
  int weapon = 0;
};
void to_json(core::Json& json, const UpgradeRequest& request) { json = core::Json{{"weapon", request.weapon}}; }

// Records the route and the request text, and answers with the reply it was built with; nullopt
// means that no reply came.
class CannedRequester : public IMessageRequester {
 public:
  explicit CannedRequester(std::optional<std::string> reply) : reply_(std::move(reply)) {}
  // The arguments are taken by value, so they live in the coroutine's frame and do not depend on
  // the caller's objects.
  async::Task<std::optional<std::string>> RequestJsonAsync(RpcMethodInformation info, std::string request_json) override {
    route = info.ToString();
    sent = std::move(request_json);
    co_return reply_;
  }
  std::string route;
  std::string sent;

 private:
  std::optional<std::string> reply_;
};

TEST(MessageRequester, SerialisesTheRequestAndReadsANullableReply) {
  const RpcMethodInformation route(std::string(RpcInterfaceName<IWeaponUpgradeRpc>()), "GetResponse");
  struct Row {
    std::optional<std::string> reply;
    std::optional<int> level;
  };
  // A reply with only an error code is still a response, and its level is the default 7. No reply,
  // an empty text and a JSON null all give no response.
  const Row rows[] = {
      {R"({"errorCode":0,"level":3})", 3}, {R"({"errorCode":16})", 7}, {std::nullopt, std::nullopt},
      {"", std::nullopt},                  {"null", std::nullopt},
  };
  for (const auto& row : rows) {
    CannedRequester requester(row.reply);
    // The requester has to outlive the task, since the coroutine behind it uses its members.
    auto task = requester.RequestAsync<IWeaponUpgradeRpc, UpgradeRequest, UpgradeResponse>(route, UpgradeRequest{4});
    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    const auto response = task.Result();
    EXPECT_EQ(requester.route, "IWeaponUpgradeRpc/GetResponse");
    EXPECT_EQ(requester.sent, R"({"weapon":4})");
    ASSERT_EQ(response.has_value(), row.level.has_value()) << row.reply.value_or("<none>");
    if (response) {
      EXPECT_EQ(response->level, *row.level);
    }
  }

  CannedRequester broken(std::string("{oops"));
  auto task = broken.RequestAsync<IWeaponUpgradeRpc, UpgradeRequest, UpgradeResponse>(route, UpgradeRequest{});
  // The parse error is kept in the task, so pumping ends normally and the exception appears only
  // when Result is read.
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
  EXPECT_THROW(task.Result(), core::FormatException);
}

}  // namespace
}  // namespace bc::backend
