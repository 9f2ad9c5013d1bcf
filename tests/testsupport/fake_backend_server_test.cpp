// The loopback backend stand-in, driven by a bare WebSocket client so that
// its behaviour is pinned down before any connector relies on it.
#include "testsupport/fake_backend_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_future.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "backend/core/crypto/frame_messages.h"
#include "backend/core/protocol/login_records.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "platform/compress/compress_error.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/net/websocket_client.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/test_certificates.h"

namespace bc::testsupport {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using backend::FrameKind;
using backend::NimWebSocketResponseType;
using namespace std::chrono_literals;

constexpr auto kBound = 5s;

// Waits for an asynchronous client step, bounded so that a fake that never
// answers fails the test instead of hanging it.
template <class T>
T Bounded(std::future<T> future, std::chrono::milliseconds bound = kBound) {
  if (future.wait_for(bound) != std::future_status::ready) throw std::runtime_error("no answer in time");
  return future.get();
}

struct RawMessage {
  FrameKind kind = FrameKind::Text;
  crypto::Bytes content;
};

// A plain WebSocket client with its own I/O thread.
class TestClient {
 public:
  explicit TestClient(std::uint16_t port, std::string target = "/websocket/connect",
                      std::chrono::milliseconds handshake_bound = kBound) {
    thread_ = std::thread([this] { io_.run(); });
    try {
      Bounded(ws_.next_layer().async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
                                             OnIo()));
      Bounded(ws_.async_handshake("127.0.0.1", target, OnIo()), handshake_bound);
    } catch (...) {
      Stop();
      throw;
    }
  }
  ~TestClient() { Stop(); }

  websocket::stream<tcp::socket>& Stream() { return ws_; }
  // A future whose completion runs on this client's I/O thread. A bare
  // use_future completes on Asio's system thread, where the operation could
  // drop the last hold on the stream after this client and its context are
  // gone.
  asio::executor_binder<asio::use_future_t<>, asio::io_context::executor_type> OnIo() {
    return asio::bind_executor(io_.get_executor(), asio::use_future);
  }

  void Call(const std::string& interface_name, const std::string& method,
            std::optional<std::string> request_json = std::nullopt, FrameKind kind = FrameKind::Text) {
    const core::Json envelope = backend::NimWebSocketRpcRequest{{interface_name, method}, std::move(request_json)};
    const std::string json = envelope.dump();
    crypto::Bytes content;
    if (kind == FrameKind::Text) {
      const std::string text = backend::EncodeTextFrame(json);
      content.assign(text.begin(), text.end());
    } else {
      content = backend::EncodeBinaryFrameAsync(json).Result();
    }
    SendRaw(kind, content);
  }
  void SendRaw(FrameKind kind, const crypto::Bytes& content) {
    ws_.binary(kind == FrameKind::Binary);
    Bounded(ws_.async_write(asio::buffer(content), OnIo()));
  }

  RawMessage ReadRaw() {
    beast::flat_buffer buffer;
    Bounded(ws_.async_read(buffer, OnIo()));
    const auto data = buffer.cdata();
    const auto* begin = static_cast<const std::uint8_t*>(data.data());
    return {ws_.got_binary() ? FrameKind::Binary : FrameKind::Text, crypto::Bytes(begin, begin + data.size())};
  }
  backend::NimWebSocketRpcResponse Read() { return Decode(ReadRaw()); }
  // The error that ends the next read.
  boost::system::error_code ReadError() {
    try {
      ReadRaw();
    } catch (const boost::system::system_error& error) {
      return error.code();
    }
    return {};
  }

  static backend::NimWebSocketRpcResponse Decode(const RawMessage& message) {
    const std::string json = message.kind == FrameKind::Binary
                                 ? backend::DecodeBinaryFrameAsync(message.content).Result()
                                 : backend::DecodeTextFrame(message.content).value_or("");
    return *backend::ParseRpcResponse(json);
  }

 private:
  void Stop() {
    asio::post(io_, [this] {
      beast::error_code ignored;
      beast::get_lowest_layer(ws_).close(ignored);
    });
    work_.reset();
    thread_.join();
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  websocket::stream<tcp::socket> ws_{io_};
  std::thread thread_;
};

std::string LoginJson(const std::string& token) {
  backend::LoginRequest login;
  login.context.accountId = "account-7";
  login.context.credentials = token;
  const core::Json json = login;
  return json.dump();
}

backend::AccountResult AccountResultOf(const backend::NimWebSocketRpcResponse& response) {
  return core::Json::parse(response.responseJson.value()).get<backend::AccountResult>();
}

TEST(FakeBackendServerTest, AnswersEachRequestInArrivalOrderByRoute) {
  FakeBackendServer fake;
  fake.AcceptToken("good");
  fake.On("IFooRpc/Echo", [](const std::optional<std::string>& request) {
    return std::string(R"({"errorCode":0,"echo":)") + request.value_or("null") + "}";
  });
  TestClient client(fake.Port());

  client.Call("builtin", "ping");
  client.Call("IAccountRpc", "Login", LoginJson("good"));
  client.Call("IAccountRpc", "Login", LoginJson("stale"));
  client.Call("IFooRpc", "Echo", "41", FrameKind::Binary);
  client.Call("IBarRpc", "Unscripted", "{}");

  const auto pong = client.Read();
  EXPECT_EQ(pong.type, NimWebSocketResponseType::Pong);
  EXPECT_EQ(pong.responseJson, std::nullopt);
  const auto accepted = AccountResultOf(client.Read());
  EXPECT_EQ(accepted.response.errorCode, 0);
  EXPECT_EQ(accepted.context.accountId, "account-7");
  EXPECT_EQ(AccountResultOf(client.Read()).response.errorCode, 8);
  const auto echoed = client.Read();
  EXPECT_EQ(echoed.type, NimWebSocketResponseType::RpcResponse);
  EXPECT_EQ(echoed.responseJson, R"({"errorCode":0,"echo":41})");
  EXPECT_EQ(client.Read().responseJson, R"({"errorCode":0})");

  EXPECT_EQ(fake.Connections(), 1);  // counted before the first answer went out
  EXPECT_EQ(fake.Logins(), 2);
  EXPECT_EQ(fake.LoginTokens(), (std::vector<std::string>{"good", "stale"}));
}

TEST(FakeBackendServerTest, ScriptsLoginOutcomes) {
  struct Case {
    const char* name;
    int refuse;
    std::int32_t scripted_code;
    std::vector<std::int32_t> codes;  // of three logins with an accepted token
  };
  const Case cases[] = {
      {"accepted", 0, 0, {0, 0, 0}},
      {"scripted code", 0, 12, {12, 12, 12}},
      {"two refused", 2, 0, {8, 8, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeBackendServer fake;
    fake.AcceptToken("good");
    fake.SetLoginErrorCode(c.scripted_code);
    fake.RefuseLogins(c.refuse);
    TestClient client(fake.Port());
    for (std::size_t i = 0; i < c.codes.size(); ++i) client.Call("IAccountRpc", "Login", LoginJson("good"));
    for (const std::int32_t code : c.codes) EXPECT_EQ(AccountResultOf(client.Read()).response.errorCode, code);
  }
}

TEST(FakeBackendServerTest, RecordsKindLengthAndEnvelopeAndSkipsWhatDoesNotDecode) {
  FakeBackendServer fake;
  TestClient client(fake.Port());
  client.Call("IFooRpc", "First", "{}", FrameKind::Text);
  const std::string garbage = "not a frame";
  client.SendRaw(FrameKind::Text, crypto::Bytes(garbage.begin(), garbage.end()));
  client.Call("IFooRpc", "Second", "{}", FrameKind::Binary);
  client.Read();
  client.Read();  // the garbage gets no answer: this one is the second call's

  ASSERT_TRUE(fake.WaitUntil([&] { return fake.Received().size() == 3; }));
  const auto received = fake.Received();
  EXPECT_EQ(received[0].kind, FrameKind::Text);
  ASSERT_TRUE(received[0].envelope);
  EXPECT_EQ(received[0].envelope->methodInfo.ToString(), "IFooRpc/First");
  EXPECT_EQ(received[1].length, garbage.size());
  EXPECT_FALSE(received[1].envelope);
  EXPECT_FALSE(received[1].error.empty());
  EXPECT_EQ(received[2].kind, FrameKind::Binary);
  ASSERT_TRUE(received[2].envelope);
  EXPECT_EQ(received[2].envelope->requestJson, "{}");
}

TEST(FakeBackendServerTest, WithheldAndDelayedAnswersKeepArrivalOrder) {
  FakeBackendServer fake;
  fake.On("IFooRpc/Echo", [](const std::optional<std::string>& request) { return request.value_or(""); });
  fake.DelayAnswer(1, 200ms);
  fake.WithholdAnswer(2);
  TestClient client(fake.Port());
  client.Call("IFooRpc", "Echo", "1");
  client.Call("builtin", "ping");  // pings are not numbered
  client.Call("IFooRpc", "Echo", "2");
  client.Call("IFooRpc", "Echo", "3");

  EXPECT_EQ(client.Read().responseJson, "1");
  EXPECT_EQ(client.Read().type, NimWebSocketResponseType::Pong);
  EXPECT_EQ(client.Read().responseJson, "3");
}

TEST(FakeBackendServerTest, StopsPongingOnRequest) {
  FakeBackendServer fake;
  fake.StopPonging(true);
  TestClient client(fake.Port());
  client.Call("builtin", "ping");
  client.Call("IFooRpc", "Any");
  EXPECT_EQ(client.Read().type, NimWebSocketResponseType::RpcResponse);
}

TEST(FakeBackendServerTest, FramesAnswersByThresholdOrForcedForm) {
  struct Case {
    const char* name;
    AnswerForm form;
    std::int32_t threshold;
    FrameKind expected;
  };
  // The default answer's envelope is 44 characters long.
  const Case cases[] = {
      {"short under the client's rule", AnswerForm::ClientRule, 400, FrameKind::Text},
      {"long under the client's rule", AnswerForm::ClientRule, 10, FrameKind::Binary},
      {"forced text", AnswerForm::Text, 10, FrameKind::Text},
      {"forced binary", AnswerForm::Binary, 400, FrameKind::Binary},
      {"finished Brotli stream", AnswerForm::CompleteBrotli, 400, FrameKind::Binary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeBackendServer fake;
    fake.SetAnswerForm(c.form);
    fake.SetThreshold(c.threshold);
    TestClient client(fake.Port());
    client.Call("IFooRpc", "Any");
    const RawMessage message = client.ReadRaw();
    EXPECT_EQ(message.kind, c.expected);
    EXPECT_EQ(TestClient::Decode(message).responseJson, R"({"errorCode":0})");
  }
}

TEST(FakeBackendServerTest, FragmentsLargeAnswersIntoOneMessage) {
  FakeBackendServer fake;
  std::string big = R"({"errorCode":0,"blob":")";
  big.append(10'000, 'x').append("\"}");
  fake.On("IFooRpc/Big", [&](const std::optional<std::string>&) { return big; });
  fake.SetAnswerForm(AnswerForm::Text);
  fake.SetFragmentSize(4'000);
  TestClient client(fake.Port());
  client.Call("IFooRpc", "Big");

  beast::flat_buffer first;
  Bounded(client.Stream().async_read_some(first, 1 << 20, client.OnIo()));
  EXPECT_LE(first.size(), 4'000u);
  EXPECT_FALSE(client.Stream().is_message_done());
  beast::flat_buffer rest;
  Bounded(client.Stream().async_read(rest, client.OnIo()));
  crypto::Bytes whole(static_cast<const std::uint8_t*>(first.cdata().data()),
                      static_cast<const std::uint8_t*>(first.cdata().data()) + first.size());
  const auto* tail = static_cast<const std::uint8_t*>(rest.cdata().data());
  whole.insert(whole.end(), tail, tail + rest.size());
  EXPECT_EQ(TestClient::Decode({FrameKind::Text, whole}).responseJson, big);
}

TEST(FakeBackendServerTest, PushesEnvelopesOfAnyType) {
  FakeBackendServer fake;
  TestClient client(fake.Port());
  ASSERT_TRUE(fake.WaitUntil([&] { return fake.Connections() == 1; }));
  fake.PushNotify(R"({"event":"hello"})");
  fake.PushEnvelope(7, "unknown");
  const auto notify = client.Read();
  EXPECT_EQ(notify.type, NimWebSocketResponseType::Notify);
  EXPECT_EQ(notify.responseJson, R"({"event":"hello"})");
  EXPECT_EQ(static_cast<std::int32_t>(client.Read().type), 7);
}

TEST(FakeBackendServerTest, CorruptFramesFailTheClientDecoders) {
  // Each check returns normally only when the decoder rejects the message.
  struct Case {
    const char* name;
    FrameCorruption corruption;
  };
  const Case decoding_cases[] = {
      {"bad Base64", FrameCorruption::BadBase64},
      {"wrong key", FrameCorruption::WrongKey},
      {"not Brotli", FrameCorruption::NotBrotli},
  };
  FakeBackendServer fake;
  TestClient client(fake.Port());
  ASSERT_TRUE(fake.WaitUntil([&] { return fake.Connections() == 1; }));
  for (const Case& c : decoding_cases) {
    SCOPED_TRACE(c.name);
    fake.PushCorrupt(c.corruption);
    const RawMessage message = client.ReadRaw();
    EXPECT_ANY_THROW(TestClient::Decode(message));
  }
  fake.PushCorrupt(FrameCorruption::Oversize);
  EXPECT_EQ(client.ReadError(), websocket::error::message_too_big);
}

TEST(FakeBackendServerTest, ReportsClosesFromEitherSideAndDrops) {
  {
    FakeBackendServer fake;
    TestClient client(fake.Port());
    ASSERT_TRUE(fake.WaitUntil([&] { return fake.Connections() == 1; }));
    fake.CloseWith("DuplicateLogin");
    EXPECT_EQ(client.ReadError(), websocket::error::closed);
    EXPECT_EQ(client.Stream().reason().code, 1000);
    EXPECT_EQ(std::string(client.Stream().reason().reason.c_str()), "DuplicateLogin");
    EXPECT_FALSE(fake.LastClientClose());
  }
  {
    FakeBackendServer fake;
    TestClient client(fake.Port());
    Bounded(client.Stream().async_close(websocket::close_reason(websocket::close_code::normal, ""), client.OnIo()));
    ASSERT_TRUE(fake.WaitUntil([&] { return fake.LastClientClose().has_value(); }));
    EXPECT_EQ(fake.LastClientClose()->code, 1000);
    EXPECT_EQ(fake.LastClientClose()->description, "");
  }
  {
    FakeBackendServer fake;
    TestClient client(fake.Port());
    ASSERT_TRUE(fake.WaitUntil([&] { return fake.Connections() == 1; }));
    fake.DropConnection();
    const auto error = client.ReadError();
    EXPECT_TRUE(error);
    EXPECT_NE(error, websocket::error::closed);
  }
}

TEST(FakeBackendServerTest, UpgradesOnlyAtTheConnectPath) {
  FakeBackendServer fake;
  EXPECT_THROW(TestClient(fake.Port(), "/other"), boost::system::system_error);
  TestClient with_query(fake.Port(), "/websocket/connect?region=1");
  EXPECT_TRUE(fake.WaitUntil([&] { return fake.Connections() == 1; }));
  EXPECT_EQ(fake.UpgradeTargets(), (std::vector<std::string>{"/other", "/websocket/connect?region=1"}));
}

TEST(FakeBackendServerTest, StalledHandshakeGetsNoAnswer) {
  FakeBackendServer fake;
  fake.StallHandshakes(true);
  EXPECT_THROW(TestClient(fake.Port(), "/websocket/connect", 300ms), std::runtime_error);
  EXPECT_EQ(fake.Connections(), 0);
}

TEST(FakeBackendServerTest, ServesWssWithTheGivenCertificate) {
  const TestCertificates certificates = MakeTestCertificates();
  struct Case {
    const char* name;
    std::optional<TestCertificate> leaf;
    std::string scheme;
    bool connects;
  };
  const Case cases[] = {
      {"plain", std::nullopt, "ws://", true},
      {"loopback certificate", certificates.loopback, "wss://", true},
      {"certificate for another name", certificates.other_name, "wss://", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeBackendServer fake(FakeBackendOptions{c.leaf});
    EXPECT_EQ(fake.Host(), c.scheme + "127.0.0.1:" + std::to_string(fake.Port()));
    net::WebSocketOptions options;
    options.tls = ClientTlsTrusting(certificates.authority.certificate_pem);
    net::WebSocketClient client(std::move(options));
    auto connect = client.ConnectAsync(fake.Host() + "/websocket/connect", {});
    ASSERT_TRUE(PumpMainThreadUntilComplete(connect));
    if (!c.connects) {
      EXPECT_THROW(connect.Result(), net::WebSocketException);
      EXPECT_EQ(fake.Connections(), 0);
      continue;
    }
    connect.Result();
    const core::Json ping = backend::NimWebSocketRpcRequest{{"builtin", "ping"}, std::nullopt};
    const std::string frame = backend::EncodeTextFrame(ping.dump());
    auto send = client.SendAsync({reinterpret_cast<const std::byte*>(frame.data()), frame.size()},
                                 net::WebSocketMessageType::Text, {});
    ASSERT_TRUE(PumpMainThreadUntilComplete(send));
    send.Result();
    std::vector<std::byte> buffer(4096);
    auto receive = client.ReceiveAsync(buffer, {});
    ASSERT_TRUE(PumpMainThreadUntilComplete(receive));
    const auto part = receive.Result();
    ASSERT_TRUE(part.end_of_message);
    const auto* begin = reinterpret_cast<const std::uint8_t*>(buffer.data());
    const auto pong = TestClient::Decode({FrameKind::Text, crypto::Bytes(begin, begin + part.count)});
    EXPECT_EQ(pong.type, NimWebSocketResponseType::Pong);
    EXPECT_EQ(fake.Connections(), 1);
  }
}

}  // namespace
}  // namespace bc::testsupport
