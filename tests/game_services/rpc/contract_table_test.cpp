/*
 * Holds each game call's contract to its registered sender, its route, its stored request text and
 * its timeout rule. Contract builds one ContractCase per interface, and the included case list
 * collects them. The first test runs each case against a fake requester and compares what was sent
 * with a golden file. The second compares the calls marked for repeating after a timeout with a
 * fixed list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "backend/core/protocol/rpc_sender_registry.h"
#include "game_services/rpc/all_game_rpcs.h"
#include "testsupport/fake_game_requester.h"

namespace bc::game_services {
namespace {

// A file that cannot be opened gives an empty string, so the comparison fails instead of this
// helper. Line ends at the end of the file are dropped, so a final newline in a golden file does
// not matter.
std::string Golden(const std::string& interfaceName) {
  std::ifstream file(std::string(BC_SOURCE_DIR) + "/tests/game_services/rpc/golden/" + interfaceName + ".json");
  std::stringstream text;
  text << file.rdbuf();
  std::string golden = text.str();
  while (!golden.empty() && (golden.back() == '\n' || golden.back() == '\r')) golden.pop_back();
  return golden;
}

struct ContractCase {
  std::string interfaceName;
  std::string senderName;
  bool retrySafeOnTimeout = false;
  // Sends a filled request through the getter's sender; checks the sender.
  std::function<void(testsupport::FakeGameRequester&, testsupport::FakeRpcGetter&)> send;
};

template <typename I, typename Sender>
ContractCase Contract(const char* senderName, std::function<void(typename I::Request&)> fill = {}) {
  ContractCase c{std::string(I::InterfaceName), senderName, kRetrySafeOnTimeout<I>};
  // Copies fill into the lambda, because the case is run long after Contract has returned.
  c.send = [fill](testsupport::FakeGameRequester& requester, testsupport::FakeRpcGetter& getter) {
    auto sender = getter.Get<I>();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(getter.Get<I>(), sender) << "built once";
    EXPECT_NE(dynamic_cast<Sender*>(sender.get()), nullptr);
    EXPECT_EQ(Sender::GetResponseInfo().ToString(), std::string(I::InterfaceName) + "/GetResponse");
    typename I::Request request;
    // Without a fill function the request goes out with its default values.
    if (fill) fill(request);
    // The answer has to be in place before the call, as the sender's task is expected to be
    // complete at once. An empty object has no errorCode and still counts as Ok.
    requester.Answer(Sender::GetResponseInfo().ToString(), "{}");
    auto sent = sender->GetResponse(request);
    ASSERT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_TRUE(sent.Result().has_value());
    EXPECT_TRUE(sent.Result()->Ok());
  };
  return c;
}

// Reads, charges and resets the server moves on in time, calls that grant
// nothing, and the match result the server keeps per room; in route order.
const std::vector<std::string> kExpectedRetrySafe{
    "IChargeItemRpc",       "IQuestResetRpc",      "ICreateRoomRpc",    "IDeleteRoomCodeRpc",
    "IRefreshRoomCodeSessionTimeRpc", "ILoadShopRpc", "ICheckPlayingRoomRpc", "ICheckStaminaRpc",
    "IDeleteAccountRpc",    "IGameResultRpc",      "IGetUserTransferDataRpc", "ILoadAllUserDataRpc"};

// The included text lands inside the braces of the returned list, so it may hold only ContractCase
// expressions separated by commas.
std::vector<ContractCase> AllContracts() {
  return {
#include "tests/game_services/rpc/contract_cases.inc"
  };
}

TEST(GameRpcContractsTest, EveryContractHasOneRegisteredSenderOnItsRouteAndSendsItsGoldenRequest) {
  const auto contracts = AllContracts();
  // Adding or removing a contract means changing this number along with the case list.
  ASSERT_EQ(contracts.size(), 36u);
  for (const auto& c : contracts) {
    SCOPED_TRACE(c.interfaceName);
    // New for each contract, so the single sent request checked below can only be its own.
    testsupport::FakeGameRequester requester;
    testsupport::FakeRpcGetter getter(requester);
    const auto registered = backend::RpcSenderRegistry::Instance().Find(c.interfaceName);
    ASSERT_TRUE(registered.has_value());
    EXPECT_EQ(registered->name, c.senderName);
    EXPECT_EQ(registered->constructors.size(), 1u);
    c.send(requester, getter);
    ASSERT_EQ(requester.SentRequests().size(), 1u);
    EXPECT_EQ(requester.SentRequests()[0].route, c.interfaceName + "/GetResponse");
    EXPECT_EQ(requester.SentRequests()[0].request, Golden(c.interfaceName));
  }
}

TEST(GameRpcContractsTest, OnlyCallsThatCannotSpendOrGrantTwiceRetryATimeOut) {
  std::vector<std::string> retrySafe;
  for (const auto& c : AllContracts()) {
    if (c.retrySafeOnTimeout) retrySafe.push_back(c.interfaceName);
  }
  // Compares order as well as content, so the expected names must follow the order of the case
  // list.
  EXPECT_EQ(retrySafe, kExpectedRetrySafe);
}

}  // namespace
}  // namespace bc::game_services
