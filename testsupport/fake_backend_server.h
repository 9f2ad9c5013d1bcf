#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "backend/core/crypto/frame_kind.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "testsupport/fake_backend_frames.h"
#include "testsupport/test_certificates.h"

namespace bc::testsupport {

// One message the fake received: its form, its length on the wire and the
// envelope it decoded to (none when it did not decode; `error` says why).
struct ReceivedFrame {
  backend::FrameKind kind = backend::FrameKind::Text;
  std::size_t length = 0;
  std::optional<backend::NimWebSocketRpcRequest> envelope;
  std::string error;
};

// The close frame a client sent of its own accord.
struct ClientClose {
  std::uint16_t code = 0;
  std::string description;
};

struct FakeBackendOptions {
  // Serves wss with this certificate when set, plain ws otherwise.
  std::optional<TestCertificate> tls;
};

// A loopback stand-in for the backend server: WebSocket upgrades only at
// "/websocket/connect" on 127.0.0.1, frames ciphered with the settings in
// force, and every request answered once, in arrival order, without an id.
// Pings get a Pong, the login route checks its credentials against the
// accepted tokens, every other route goes to its handler (by default
// {"errorCode":0}). All I/O runs on the fake's own thread; every member may
// be called from any thread. Requests are numbered from 1 in arrival order
// over the fake's lifetime, pings not counted.
struct FakeBackendAcceptor;

class FakeBackendServer {
 public:
  // The record of a route's answer (the envelope's responseJson) for the
  // record of its request (none for a null requestJson).
  using Handler = std::function<std::string(const std::optional<std::string>& request_json)>;

  FakeBackendServer();
  explicit FakeBackendServer(FakeBackendOptions options);
  ~FakeBackendServer();
  FakeBackendServer(const FakeBackendServer&) = delete;
  FakeBackendServer& operator=(const FakeBackendServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // "ws://127.0.0.1:<port>" ("wss://" with TLS), the host a client is configured with.
  std::string Host() const;

  // --- script: logins
  void AcceptToken(std::string token);
  // Tokens `rule` holds for are accepted too, as a server that checks each
  // token's expiry would. It runs on the fake's thread under its lock, so it
  // must not call the fake.
  using TokenRule = std::function<bool(const std::string& token)>;
  void AcceptTokensWhere(TokenRule rule);
  // The errorCode of an accepted login (0 by default).
  void SetLoginErrorCode(std::int32_t code);
  // The errorCode of a login whose token is not accepted (8 by default).
  void SetRejectedTokenCode(std::int32_t code);
  // The next `count` logins fail with the rejected-token code, whatever token.
  void RefuseLogins(int count);

  // --- script: answers
  // route is "Interface/Method"; a later handler for the route replaces it.
  void On(std::string route, Handler handler);
  // The client's text/binary threshold, used by AnswerForm::ClientRule.
  void SetThreshold(std::int32_t threshold);
  void SetAnswerForm(AnswerForm form);
  // Answers are sent in messages of at most this many bytes each (0: whole).
  void SetFragmentSize(std::size_t bytes);
  // Request k is never answered; later requests are.
  void WithholdAnswer(int k);
  // Request k is answered after `delay`; answers behind it wait their turn.
  void DelayAnswer(int k, std::chrono::milliseconds delay);
  void StopPonging(bool stop);
  // New connections are accepted on TCP but never get a handshake answer.
  void StallHandshakes(bool stall);

  // --- actions on the newest connection (no-ops without one)
  void PushNotify(std::string json);
  void PushEnvelope(std::int32_t type, std::optional<std::string> response_json);
  // Sends this envelope text as it is, framed like an answer: for envelopes
  // a healthy server never writes (a missing or malformed "type").
  void PushRawEnvelope(std::string envelope_json);
  void PushCorrupt(FrameCorruption corruption);
  void CloseWith(std::string description, std::uint16_t code = 1000);
  // Ends the TCP connection without a close frame.
  void DropConnection();

  // --- reports
  int Connections() const;  // completed WebSocket handshakes
  int Logins() const;       // login requests received
  std::vector<std::string> LoginTokens() const;
  std::vector<std::string> UpgradeTargets() const;
  std::vector<ReceivedFrame> Received() const;
  std::optional<ClientClose> LastClientClose() const;
  // Waits (bounded) until `ready` holds; false on time-out.
  bool WaitUntil(const std::function<bool()>& ready,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  class Session;
  template <typename Stream>
  class SessionOver;
  friend class Session;

  struct Answer {
    std::string envelope_json;
    std::chrono::milliseconds delay{0};
  };

  boost::asio::awaitable<void> Serve(boost::asio::ip::tcp::socket socket);
  template <typename Stream>
  boost::asio::awaitable<void> Upgrade(Stream stream);
  bool StallsHandshakes() const;
  std::size_t FragmentSize() const;
  std::optional<Answer> AnswerFor(const backend::NimWebSocketRpcRequest& request);
  std::string LoginAnswer(const std::optional<std::string>& request_json);
  void WithNewest(std::function<void(Session&)> action);
  std::vector<FakeFrame> Framed(const std::string& envelope_json) const;
  void Record(ReceivedFrame frame);
  void RecordClientClose(ClientClose close);

  std::shared_ptr<boost::asio::ssl::context> tls_;  // null: plain ws
  boost::asio::io_context io_;
  std::unique_ptr<FakeBackendAcceptor> acceptor_;
  std::uint16_t port_ = 0;

  mutable std::mutex mutex_;
  std::set<std::string> accepted_tokens_;
  TokenRule token_rule_;
  std::int32_t login_error_code_ = 0;
  std::int32_t rejected_token_code_ = 8;
  int refuse_logins_ = 0;
  std::map<std::string, Handler> handlers_;
  std::int32_t threshold_ = 400;
  AnswerForm form_ = AnswerForm::ClientRule;
  std::size_t fragment_size_ = 0;
  std::set<int> withheld_;
  std::map<int, std::chrono::milliseconds> delayed_;
  bool stop_ponging_ = false;
  bool stall_handshakes_ = false;
  int request_count_ = 0;
  int connections_ = 0;
  std::vector<std::string> login_tokens_;
  std::vector<std::string> upgrade_targets_;
  std::vector<ReceivedFrame> received_;
  std::optional<ClientClose> client_close_;
  std::weak_ptr<Session> newest_;  // I/O thread only

  std::thread thread_;  // last: joined before the state goes
};

}  // namespace bc::testsupport
