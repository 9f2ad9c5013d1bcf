#include "testsupport/fake_backend_server.h"

#include <deque>
#include <exception>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "backend/core/crypto/frame_messages.h"
#include "backend/core/protocol/login_records.h"
#include "platform/core/json.h"

namespace bc::testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace {

constexpr std::string_view kUpgradePath = "/websocket/connect";
constexpr std::string_view kLoginRoute = "IAccountRpc/Login";

std::string EnvelopeJson(backend::NimWebSocketResponseType type, std::optional<std::string> response_json) {
  core::Json json = backend::NimWebSocketRpcResponse{type, std::move(response_json)};
  return json.dump();
}

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

// The JSON text of one received message; raises for one that does not decode.
std::string DecodeReceived(backend::FrameKind kind, crypto::ByteView content) {
  if (kind == backend::FrameKind::Binary) return backend::DecodeBinaryFrameAsync(content).Result();
  return backend::DecodeTextFrame(content).value_or("");
}

}  // namespace

struct FakeBackendAcceptor {
  explicit FakeBackendAcceptor(asio::io_context& io) : acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}
  tcp::acceptor acceptor;
  std::vector<tcp::socket> stalled;  // held open, never answered
};

// One upgraded connection: a read loop that records and answers, and a write
// loop that sends queued messages one at a time (Beast allows one write).
// The loops live in SessionOver, one per transport (ws or wss).
class FakeBackendServer::Session : public std::enable_shared_from_this<Session> {
 public:
  struct Outgoing {
    std::vector<FakeFrame> frames;
    std::chrono::milliseconds delay{0};
    std::size_t fragment_size = 0;
    std::optional<websocket::close_reason> close;
  };

  Session(FakeBackendServer& server, const asio::any_io_executor& executor)
      : server_(server), wake_(executor), delay_(executor) {}
  virtual ~Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Enqueue(Outgoing outgoing) {
    queue_.push_back(std::move(outgoing));
    wake_.cancel();
  }

  void Drop() {
    ended_ = true;
    CloseTcp();
    wake_.cancel();
    delay_.cancel();
  }

 protected:
  virtual void CloseTcp() = 0;

  void Handle(backend::FrameKind kind, crypto::ByteView content) {
    ReceivedFrame record{kind, content.size(), std::nullopt, ""};
    try {
      const std::string json = DecodeReceived(kind, content);
      record.envelope = core::Json::parse(json).get<backend::NimWebSocketRpcRequest>();
    } catch (const std::exception& error) {
      record.error = error.what();
    }
    const std::optional<backend::NimWebSocketRpcRequest> envelope = record.envelope;
    server_.Record(std::move(record));
    if (!envelope) return;
    if (std::optional<Answer> answer = server_.AnswerFor(*envelope)) {
      Outgoing outgoing;
      outgoing.frames = server_.Framed(answer->envelope_json);
      outgoing.delay = answer->delay;
      outgoing.fragment_size = server_.FragmentSize();
      Enqueue(std::move(outgoing));
    }
  }

  FakeBackendServer& server_;
  asio::steady_timer wake_;
  asio::steady_timer delay_;
  std::deque<Outgoing> queue_;
  bool ended_ = false;
  bool server_closed_ = false;
};

template <typename Stream>
class FakeBackendServer::SessionOver final : public Session {
 public:
  SessionOver(FakeBackendServer& server, Stream stream)
      : Session(server, stream.get_executor()), ws_(std::move(stream)) {}

  websocket::stream<Stream>& Socket() { return ws_; }

  asio::awaitable<void> ReadLoop(std::shared_ptr<Session> self) {
    try {
      for (;;) {
        beast::flat_buffer buffer;
        co_await ws_.async_read(buffer, asio::use_awaitable);
        const auto data = buffer.cdata();
        const crypto::ByteView content(static_cast<const std::uint8_t*>(data.data()), data.size());
        Handle(ws_.got_binary() ? backend::FrameKind::Binary : backend::FrameKind::Text, content);
      }
    } catch (const boost::system::system_error& error) {
      if (error.code() == websocket::error::closed && !server_closed_) {
        server_.RecordClientClose(ClientClose{static_cast<std::uint16_t>(ws_.reason().code),
                                              std::string(ws_.reason().reason.c_str())});
      }
    }
    ended_ = true;
    wake_.cancel();
    static_cast<void>(self);
  }

  asio::awaitable<void> WriteLoop(std::shared_ptr<Session> self) {
    try {
      while (!ended_) {
        if (queue_.empty()) {
          boost::system::error_code ignored;
          wake_.expires_at(asio::steady_timer::time_point::max());
          auto woken = asio::redirect_error(asio::use_awaitable, ignored);
          co_await wake_.async_wait(std::move(woken));
          continue;
        }
        Outgoing outgoing = std::move(queue_.front());
        queue_.pop_front();
        if (outgoing.delay.count() > 0) {
          boost::system::error_code ignored;
          delay_.expires_after(outgoing.delay);
          auto waited = asio::redirect_error(asio::use_awaitable, ignored);
          co_await delay_.async_wait(std::move(waited));
          if (ended_) break;
        }
        if (outgoing.close) {
          server_closed_ = true;
          co_await ws_.async_close(*outgoing.close, asio::use_awaitable);
          continue;
        }
        for (const FakeFrame& frame : outgoing.frames) co_await Send(frame, outgoing.fragment_size);
      }
    } catch (const boost::system::system_error&) {
      // The connection went; the read loop notices as well.
    }
    static_cast<void>(self);
  }

 private:
  void CloseTcp() override {
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).close(ignored);
  }

  asio::awaitable<void> Send(const FakeFrame& frame, std::size_t fragment_size) {
    ws_.binary(frame.kind == backend::FrameKind::Binary);
    const std::size_t size = frame.content.size();
    if (fragment_size == 0 || size <= fragment_size) {
      co_await ws_.async_write(asio::buffer(frame.content), asio::use_awaitable);
      co_return;
    }
    for (std::size_t offset = 0; offset < size; offset += fragment_size) {
      const std::size_t count = std::min(fragment_size, size - offset);
      const bool last = offset + count == size;
      co_await ws_.async_write_some(last, asio::buffer(frame.content.data() + offset, count), asio::use_awaitable);
    }
  }

  websocket::stream<Stream> ws_;
};

namespace {

asio::awaitable<void> AcceptLoop(FakeBackendServer& server, FakeBackendAcceptor& acceptor,
                                 std::function<asio::awaitable<void>(tcp::socket)> serve) {
  for (;;) {
    tcp::socket socket = co_await acceptor.acceptor.async_accept(asio::use_awaitable);
    asio::co_spawn(acceptor.acceptor.get_executor(), serve(std::move(socket)), asio::detached);
  }
  static_cast<void>(server);
}

}  // namespace

FakeBackendServer::FakeBackendServer() : FakeBackendServer(FakeBackendOptions{}) {}

FakeBackendServer::FakeBackendServer(FakeBackendOptions options)
    : tls_(options.tls ? ServerTlsFor(*options.tls) : nullptr), acceptor_(std::make_unique<FakeBackendAcceptor>(io_)) {
  port_ = acceptor_->acceptor.local_endpoint().port();
  std::function<asio::awaitable<void>(tcp::socket)> serve = [this](tcp::socket socket) {
    return Serve(std::move(socket));
  };
  asio::co_spawn(io_, AcceptLoop(*this, *acceptor_, std::move(serve)), asio::detached);
  thread_ = std::thread([this] { io_.run(); });
}

FakeBackendServer::~FakeBackendServer() {
  io_.stop();
  thread_.join();
}

asio::awaitable<void> FakeBackendServer::Serve(tcp::socket socket) {
  if (StallsHandshakes()) {
    acceptor_->stalled.push_back(std::move(socket));
    co_return;
  }
  try {
    if (!tls_) {
      co_await Upgrade(std::move(socket));
      co_return;
    }
    asio::ssl::stream<tcp::socket> stream(std::move(socket), *tls_);
    co_await stream.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
    co_await Upgrade(std::move(stream));
  } catch (const boost::system::system_error&) {
    // A client that went away (or refused our certificate) during the handshake.
  }
}

template <typename Stream>
asio::awaitable<void> FakeBackendServer::Upgrade(Stream stream) {
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  co_await http::async_read(stream, buffer, request, asio::use_awaitable);
  const std::string target(request.target());
  {
    const std::lock_guard lock(mutex_);
    upgrade_targets_.push_back(target);
  }
  if (!websocket::is_upgrade(request) || PathOf(target) != kUpgradePath) {
    http::response<http::string_body> refusal{http::status::not_found, request.version()};
    refusal.body() = "no such endpoint";
    refusal.prepare_payload();
    co_await http::async_write(stream, refusal, asio::use_awaitable);
    co_return;
  }
  auto session = std::make_shared<SessionOver<Stream>>(*this, std::move(stream));
  co_await session->Socket().async_accept(request, asio::use_awaitable);
  {
    const std::lock_guard lock(mutex_);
    ++connections_;
  }
  newest_ = session;
  asio::co_spawn(io_, session->ReadLoop(session), asio::detached);
  asio::co_spawn(io_, session->WriteLoop(session), asio::detached);
}

std::string FakeBackendServer::Host() const {
  std::string host = tls_ ? "wss://127.0.0.1:" : "ws://127.0.0.1:";
  host.append(std::to_string(port_));
  return host;
}

void FakeBackendServer::AcceptToken(std::string token) {
  const std::lock_guard lock(mutex_);
  accepted_tokens_.insert(std::move(token));
}

void FakeBackendServer::AcceptTokensWhere(TokenRule rule) {
  const std::lock_guard lock(mutex_);
  token_rule_ = std::move(rule);
}

void FakeBackendServer::SetLoginErrorCode(std::int32_t code) {
  const std::lock_guard lock(mutex_);
  login_error_code_ = code;
}

void FakeBackendServer::SetRejectedTokenCode(std::int32_t code) {
  const std::lock_guard lock(mutex_);
  rejected_token_code_ = code;
}

void FakeBackendServer::RefuseLogins(int count) {
  const std::lock_guard lock(mutex_);
  refuse_logins_ = count;
}

void FakeBackendServer::On(std::string route, Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[std::move(route)] = std::move(handler);
}

void FakeBackendServer::SetThreshold(std::int32_t threshold) {
  const std::lock_guard lock(mutex_);
  threshold_ = threshold;
}

void FakeBackendServer::SetAnswerForm(AnswerForm form) {
  const std::lock_guard lock(mutex_);
  form_ = form;
}

void FakeBackendServer::SetFragmentSize(std::size_t bytes) {
  const std::lock_guard lock(mutex_);
  fragment_size_ = bytes;
}

void FakeBackendServer::WithholdAnswer(int k) {
  const std::lock_guard lock(mutex_);
  withheld_.insert(k);
}

void FakeBackendServer::DelayAnswer(int k, std::chrono::milliseconds delay) {
  const std::lock_guard lock(mutex_);
  delayed_[k] = delay;
}

void FakeBackendServer::StopPonging(bool stop) {
  const std::lock_guard lock(mutex_);
  stop_ponging_ = stop;
}

void FakeBackendServer::StallHandshakes(bool stall) {
  const std::lock_guard lock(mutex_);
  stall_handshakes_ = stall;
}

bool FakeBackendServer::StallsHandshakes() const {
  const std::lock_guard lock(mutex_);
  return stall_handshakes_;
}

std::size_t FakeBackendServer::FragmentSize() const {
  const std::lock_guard lock(mutex_);
  return fragment_size_;
}

void FakeBackendServer::PushNotify(std::string json) {
  PushEnvelope(static_cast<std::int32_t>(backend::NimWebSocketResponseType::Notify), std::move(json));
}

void FakeBackendServer::PushEnvelope(std::int32_t type, std::optional<std::string> response_json) {
  core::Json json{{"type", type}, {"responseJson", nullptr}};
  if (response_json) json["responseJson"] = *response_json;
  PushRawEnvelope(json.dump());
}

void FakeBackendServer::PushRawEnvelope(std::string envelope_json) {
  Session::Outgoing outgoing;
  outgoing.frames = Framed(envelope_json);
  outgoing.fragment_size = FragmentSize();
  WithNewest([outgoing = std::move(outgoing)](Session& session) mutable { session.Enqueue(std::move(outgoing)); });
}

void FakeBackendServer::PushCorrupt(FrameCorruption corruption) {
  Session::Outgoing outgoing;
  outgoing.frames.push_back(CorruptFrame(corruption));
  WithNewest([outgoing = std::move(outgoing)](Session& session) mutable { session.Enqueue(std::move(outgoing)); });
}

void FakeBackendServer::CloseWith(std::string description, std::uint16_t code) {
  Session::Outgoing outgoing;
  outgoing.close = websocket::close_reason(static_cast<websocket::close_code>(code), description);
  WithNewest([outgoing = std::move(outgoing)](Session& session) mutable { session.Enqueue(std::move(outgoing)); });
}

void FakeBackendServer::DropConnection() {
  WithNewest([](Session& session) { session.Drop(); });
}

void FakeBackendServer::WithNewest(std::function<void(Session&)> action) {
  asio::post(io_, [this, action = std::move(action)] {
    if (const std::shared_ptr<Session> session = newest_.lock()) action(*session);
  });
}

std::optional<FakeBackendServer::Answer> FakeBackendServer::AnswerFor(const backend::NimWebSocketRpcRequest& request) {
  const std::string& route = request.methodInfo.ToString();
  if (request.methodInfo.InterfaceName() == "builtin") {
    const std::lock_guard lock(mutex_);
    if (stop_ponging_) return std::nullopt;
    return Answer{EnvelopeJson(backend::NimWebSocketResponseType::Pong, std::nullopt), {}};
  }
  Handler handler;
  std::chrono::milliseconds delay{0};
  {
    const std::lock_guard lock(mutex_);
    const int number = ++request_count_;
    if (withheld_.contains(number)) return std::nullopt;
    if (const auto found = delayed_.find(number); found != delayed_.end()) delay = found->second;
    if (const auto found = handlers_.find(route); found != handlers_.end()) handler = found->second;
  }
  // Handlers run outside the lock: they may script the fake themselves.
  std::string response_json;
  if (route == kLoginRoute) {
    response_json = LoginAnswer(request.requestJson);
  } else if (handler) {
    response_json = handler(request.requestJson);
  } else {
    response_json = R"({"errorCode":0})";
  }
  return Answer{EnvelopeJson(backend::NimWebSocketResponseType::RpcResponse, std::move(response_json)), delay};
}

std::string FakeBackendServer::LoginAnswer(const std::optional<std::string>& request_json) {
  backend::LoginRequest login;
  try {
    if (request_json) login = core::Json::parse(*request_json).get<backend::LoginRequest>();
  } catch (const std::exception&) {
    // An unreadable login carries no token and is refused below.
  }
  backend::AccountResult result;
  result.context = login.context;
  {
    const std::lock_guard lock(mutex_);
    login_tokens_.push_back(login.context.credentials);
    if (refuse_logins_ > 0) {
      --refuse_logins_;
      result.response.errorCode = rejected_token_code_;
    } else if (accepted_tokens_.contains(login.context.credentials) ||
               (token_rule_ && token_rule_(login.context.credentials))) {
      result.response.errorCode = login_error_code_;
    } else {
      result.response.errorCode = rejected_token_code_;
    }
  }
  const core::Json json = result;
  return json.dump();
}

std::vector<FakeFrame> FakeBackendServer::Framed(const std::string& envelope_json) const {
  AnswerForm form;
  std::int32_t threshold;
  {
    const std::lock_guard lock(mutex_);
    form = form_;
    threshold = threshold_;
  }
  return {EncodeFakeAnswer(envelope_json, form, threshold)};
}

void FakeBackendServer::Record(ReceivedFrame frame) {
  const std::lock_guard lock(mutex_);
  received_.push_back(std::move(frame));
}

void FakeBackendServer::RecordClientClose(ClientClose close) {
  const std::lock_guard lock(mutex_);
  client_close_ = std::move(close);
}

int FakeBackendServer::Connections() const {
  const std::lock_guard lock(mutex_);
  return connections_;
}

int FakeBackendServer::Logins() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(login_tokens_.size());
}

std::vector<std::string> FakeBackendServer::LoginTokens() const {
  const std::lock_guard lock(mutex_);
  return login_tokens_;
}

std::vector<std::string> FakeBackendServer::UpgradeTargets() const {
  const std::lock_guard lock(mutex_);
  return upgrade_targets_;
}

std::vector<ReceivedFrame> FakeBackendServer::Received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

std::optional<ClientClose> FakeBackendServer::LastClientClose() const {
  const std::lock_guard lock(mutex_);
  return client_close_;
}

bool FakeBackendServer::WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace bc::testsupport
