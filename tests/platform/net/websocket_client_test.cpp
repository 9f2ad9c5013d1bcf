/*
 * Runs WebSocketClient against a real TCP peer on the loopback address and checks its results,
 * exceptions and final state. Each server handles one connection on its own thread: it records the
 * requested target, finishes the upgrade and hands the socket to a script that echoes, fragments,
 * closes or stays silent. The test thread starts client operations and waits for their tasks with
 * Await. A server's destructor joins its thread, so a script has to end when its connection does
 * or when a promise releases it.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "platform/async/cancellation_token_source.h"
#include "platform/net/websocket_client.h"
#include "tests/platform/net/await_socket_task.h"

namespace bc::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ServerSocket = websocket::stream<tcp::socket>;


// One connection on 127.0.0.1, served synchronously by `script` after the
// upgrade; without `upgrade` the connection is held silent until the end.
class ScriptedServer {
 public:
  using Script = std::function<void(ServerSocket&)>;

  // Port 0 lets the system pick a free port. The acceptor is already listening when the
  // constructor returns, so a client may dial Url() at once, even before the thread reaches
  // accept.
  explicit ScriptedServer(Script script, bool upgrade = true)
      : acceptor_(io_, {asio::ip::address_v4::loopback(), 0}), thread_([this, script = std::move(script), upgrade] {
          Serve(script, upgrade);
        }) {}

  // Frees the thread from either wait it may be in before joining: the promise ends the silent
  // hold, the extra connection ends an accept. If a client was already accepted, the extra
  // connection is simply never picked up.
  ~ScriptedServer() {
    released_.set_value();
    {
      // Wakes an accept that no client reached.
      boost::system::error_code ignored;
      tcp::socket poke(io_);
      poke.connect(acceptor_.local_endpoint(), ignored);
    }
    thread_.join();
  }

  std::string Url(const std::string& target = "/") const {
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + target;
  }

  // The target is stored before the upgrade is answered, so it can be read as soon as ConnectAsync
  // has completed. Before that it is empty.
  std::string Target() {
    std::lock_guard lock(mutex_);
    return target_;
  }

 private:
  void Serve(const Script& script, bool upgrade) {
    try {
      tcp::socket socket(io_);
      acceptor_.accept(socket);
      // Waiting here keeps `socket` open. Returning at once would close it, and the client would
      // see a lost connection instead of silence.
      if (!upgrade) {
        released_.get_future().wait();
        return;
      }
      ServerSocket ws(std::move(socket));
      beast::flat_buffer buffer;
      beast::http::request<beast::http::string_body> request;
      // The request is read separately so that its target can be kept; accept(request) then
      // answers it without reading another one.
      beast::http::read(ws.next_layer(), buffer, request);
      {
        std::lock_guard lock(mutex_);
        target_ = std::string(request.target());
      }
      ws.accept(request);
      // A null script is acceptable only with `upgrade` false, which returns before this call.
      script(ws);
    } catch (const std::exception&) {
      // The client went away; the script has nothing more to do.
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::promise<void> released_;
  std::mutex mutex_;
  std::string target_;
  // Declared last so that the acceptor, promise and mutex exist before the thread starts using
  // them.
  std::thread thread_;
};

// Has no exit of its own: read or write throws once the connection closes or breaks, and Serve
// catches that.
void Echo(ServerSocket& ws) {
  for (;;) {
    beast::flat_buffer message;
    ws.read(message);
    ws.text(ws.got_text());
    ws.write(message.data());
  }
}

// A view that owns nothing: `text` must live for as long as the bytes are read.
std::span<const std::byte> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

// One message put together from its parts; `parts` counts the receives it took.
struct Message {
  std::string bytes;
  WebSocketMessageType type = WebSocketMessageType::Binary;
  int parts = 0;
};

// Reads parts until the end of one message, as the connection's loop does.
Message ReceiveMessage(WebSocketClient& client, std::size_t buffer_size = 4096) {
  Message message;
  std::vector<std::byte> buffer(buffer_size);
  for (;;) {
    auto part = Await(client.ReceiveAsync(buffer, {}));
    // Only the first `count` bytes belong to this part; the rest of the buffer may hold data from
    // an earlier one.
    message.bytes.append(reinterpret_cast<const char*>(buffer.data()), part.count);
    message.type = part.type;
    ++message.parts;
    if (part.end_of_message) return message;
  }
}

// A port that nothing listens on: bound once, then released.
std::uint16_t ClosedPort() {
  asio::io_context io;
  tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
  // The acceptor closes on return, so a connection to this port is refused unless something else
  // binds it in the meantime.
  return acceptor.local_endpoint().port();
}

TEST(WebSocketClientTest, EchoesWholeMessagesOfEachKindInSendOrder) {
  ScriptedServer server(Echo);
  WebSocketClient client;
  EXPECT_EQ(client.State(), WebSocketState::None);
  Await(client.ConnectAsync(server.Url("/websocket/connect?v=1"), {}));
  EXPECT_EQ(client.State(), WebSocketState::Open);
  EXPECT_EQ(server.Target(), "/websocket/connect?v=1");

  struct Case {
    WebSocketMessageType type;
    std::string bytes;
  };
  // The binary case gives its length explicitly because it begins with a zero byte, which would
  // otherwise end the literal. The last case outgrows the 4096-byte buffer: 100000 bytes take at
  // least 25 receives.
  const Case cases[] = {
      {WebSocketMessageType::Text, "{\"type\":2}"},
      {WebSocketMessageType::Binary, std::string("\0\x01\xff", 3)},
      {WebSocketMessageType::Text, ""},
      {WebSocketMessageType::Binary, std::string(100000, 'b')},
  };
  for (const auto& c : cases) {
    Await(client.SendAsync(Bytes(c.bytes), c.type, {}));
    const auto echoed = ReceiveMessage(client);
    EXPECT_EQ(echoed.type, c.type) << c.bytes.size();
    EXPECT_EQ(echoed.bytes, c.bytes) << c.bytes.size();
  }

  // Sends started together, from several threads, each go out whole and in
  // the order they were started on their thread.
  constexpr int kThreads = 4;
  constexpr int kEach = 25;
  std::vector<std::thread> senders;
  // Sized before the threads start, and each thread appends only to its own inner list, so no lock
  // is needed.
  std::vector<std::vector<async::Task<void>>> sent(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // The temporary string is gone when this statement ends, while the task may still be
        // pending, so the test depends on its bytes not being read after SendAsync returns.
        sent[t].push_back(client.SendAsync(Bytes(std::to_string(t) + ":" + std::to_string(i) + std::string(3000, 'x')),
                                           WebSocketMessageType::Text, {}));
      }
    });
  }
  for (auto& s : senders) s.join();
  // Holds the index expected next from each thread. Messages of different threads may interleave
  // freely: 2:0, 0:0, 2:1 passes, but 2:1 ahead of 2:0 fails.
  std::vector<int> next(kThreads, 0);
  for (int k = 0; k < kThreads * kEach; ++k) {
    const auto echoed = ReceiveMessage(client, 1024);
    const int t = std::stoi(echoed.bytes.substr(0, echoed.bytes.find(':')));
    ASSERT_EQ(echoed.bytes, std::to_string(t) + ":" + std::to_string(next[t]) + std::string(3000, 'x'));
    ++next[t];
  }
  // Awaited only after the echoes are read. The server does not read while its own write is
  // blocked, so waiting for the sends first could stall both sides.
  for (auto& list : sent) {
    for (auto& task : list) Await(task);
  }
}

TEST(WebSocketClientTest, FragmentsArriveAsPartsOfOneMessage) {
  const std::string parts[] = {std::string(1000, 'a'), std::string(4000, 'b'), std::string(5000, 'c')};
  ScriptedServer server([&](ServerSocket& ws) {
    ws.binary(true);
    // Passing false leaves the message open; only the third call, with true, finishes it.
    ws.write_some(false, asio::buffer(parts[0]));
    ws.write_some(false, asio::buffer(parts[1]));
    ws.write_some(true, asio::buffer(parts[2]));
    // Keeps the connection open until the client goes; returning here would drop it while the
    // client may still be reading.
    beast::flat_buffer rest;
    ws.read(rest);
  });
  WebSocketClient client;
  Await(client.ConnectAsync(server.Url(), {}));
  const auto message = ReceiveMessage(client);
  EXPECT_EQ(message.type, WebSocketMessageType::Binary);
  EXPECT_EQ(message.bytes, parts[0] + parts[1] + parts[2]);
  // The three fragments hold 10000 bytes, so a 4096-byte buffer needs at least three receives
  // however they are split.
  EXPECT_GE(message.parts, 3);
}

TEST(WebSocketClientTest, ClosesCarryStatusAndDescriptionBothWays) {
  struct Case {
    std::uint16_t status;
    std::string description;
  };
  const Case cases[] = {{1000, ""}, {4000, "DuplicateLogin"}, {1001, "ServerRevisionChanged"}};
  for (const auto& c : cases) {
    // The server ends the connection.
    {
      ScriptedServer server([&](ServerSocket& ws) {
        ws.close(websocket::close_reason(static_cast<websocket::close_code>(c.status), c.description));
      });
      WebSocketClient client;
      Await(client.ConnectAsync(server.Url(), {}));
      std::vector<std::byte> buffer(64);
      // A close from the peer arrives as an ordinary result carrying the status and description,
      // not as an exception.
      const auto result = Await(client.ReceiveAsync(buffer, {}));
      EXPECT_EQ(result.type, WebSocketMessageType::Close);
      EXPECT_EQ(result.close_status, c.status);
      EXPECT_EQ(result.close_description, c.description);
      EXPECT_EQ(client.State(), WebSocketState::Closed);
      EXPECT_THROW(Await(client.SendAsync(Bytes("late"), WebSocketMessageType::Text, {})), WebSocketException);
    }
    // The client ends it while its receive is pending, as the connection's
    // receive loop always is.
    {
      // Declared before the server, whose thread sets it, so that it outlives that thread.
      std::promise<websocket::close_reason> seen;
      ScriptedServer server([&](ServerSocket& ws) {
        beast::flat_buffer message;
        boost::system::error_code ec;
        // The close frame ends this read with an error. Taking it as a code instead of an
        // exception lets the next line run and hand over the reason.
        ws.read(message, ec);
        seen.set_value(ws.reason());
      });
      WebSocketClient client;
      Await(client.ConnectAsync(server.Url(), {}));
      std::vector<std::byte> buffer(64);
      auto receive = client.ReceiveAsync(buffer, {});
      Await(client.CloseAsync(c.status, c.description, {}));
      EXPECT_EQ(client.State(), WebSocketState::Closed);
      // The receive that was pending during the close completes with a Close result and does not
      // throw.
      EXPECT_EQ(Await(receive).type, WebSocketMessageType::Close);
      auto reason = seen.get_future().get();
      EXPECT_EQ(reason.code, c.status);
      EXPECT_EQ(std::string(reason.reason.data(), reason.reason.size()), c.description);
      Await(client.CloseAsync(1000, "", {}));  // a second close has nothing left to do
    }
  }
}

TEST(WebSocketClientTest, CloseIsBoundedWhenThePeerNeverAnswers) {
  std::promise<void> release;
  // The script neither reads nor writes, so the client's close frame gets no answer. The future is
  // shared because std::function needs a copyable callable.
  ScriptedServer server(
      [held = release.get_future().share()](ServerSocket&) { held.wait_for(std::chrono::seconds(30)); });
  WebSocketOptions options;
  options.handshake_timeout = std::chrono::milliseconds(200);
  WebSocketClient client(std::move(options));
  Await(client.ConnectAsync(server.Url(), {}));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_THROW(Await(client.CloseAsync(1000, "", {})), WebSocketException);
  // The 200 ms time-out has to end the close. Two seconds leaves room for a slow machine yet stays
  // far below the 30 seconds the server would hold on.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_EQ(client.State(), WebSocketState::Aborted);
  // Lets the script return now, so that the server's destructor does not wait out the 30 seconds.
  release.set_value();
}

TEST(WebSocketClientTest, FailuresAbortTheSocket) {
  // No listener, and addresses that are no WebSocket address.
  for (const std::string& url : {"ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/", std::string("http://127.0.0.1/"),
                                std::string("not an address")}) {
    WebSocketClient client;
    EXPECT_THROW(Await(client.ConnectAsync(url, {})), WebSocketException) << url;
    EXPECT_EQ(client.State(), WebSocketState::Aborted) << url;
  }
  // Nothing is sent, received or closed on a socket that never opened.
  {
    WebSocketClient client;
    std::vector<std::byte> buffer(8);
    EXPECT_THROW(Await(client.SendAsync(Bytes("x"), WebSocketMessageType::Text, {})), WebSocketException);
    EXPECT_THROW(Await(client.ReceiveAsync(buffer, {})), WebSocketException);
    EXPECT_THROW(Await(client.CloseAsync(1000, "", {})), WebSocketException);
  }
  // A message over the limit fails the receive at once, even while the peer
  // keeps the connection open and says nothing more.
  for (const std::size_t limit : {std::size_t{1000}, kMaxWebSocketMessage}) {
    std::promise<void> release;
    ScriptedServer server([&, held = release.get_future().share()](ServerSocket& ws) {
      ws.binary(true);
      // One byte over the limit, the smallest message that must be refused.
      ws.write(asio::buffer(std::string(limit + 1, 'z')));
      held.wait_for(std::chrono::seconds(30));
    });
    WebSocketOptions options;
    options.max_message = limit;
    WebSocketClient client(std::move(options));
    Await(client.ConnectAsync(server.Url(), {}));
    EXPECT_THROW(ReceiveMessage(client, 1u << 20), WebSocketException) << limit;
    EXPECT_EQ(client.State(), WebSocketState::Aborted) << limit;
    release.set_value();
  }
  // Abort ends a pending receive; a second receive at once is refused.
  {
    ScriptedServer server(Echo);
    WebSocketClient client;
    Await(client.ConnectAsync(server.Url(), {}));
    std::vector<std::byte> buffer(8);
    auto pending = client.ReceiveAsync(buffer, {});
    // The refused call leaves the first receive pending, which the abort below then ends.
    EXPECT_THROW(Await(client.ReceiveAsync(buffer, {})), core::InvalidOperationException);
    client.Abort();
    EXPECT_EQ(client.State(), WebSocketState::Aborted);
    EXPECT_THROW(Await(pending), WebSocketException);
  }
}

TEST(WebSocketClientTest, CancellationEndsTheOperationAndTheSocket) {
  // A server that accepts the TCP connection and never answers the upgrade.
  {
    ScriptedServer server(nullptr, /*upgrade=*/false);
    WebSocketClient client;
    async::CancellationTokenSource cancel;
    auto connect = client.ConnectAsync(server.Url(), cancel.Token());
    // Gives the TCP connection time to be made, so the cancellation most likely meets a client
    // waiting for the upgrade answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(connect.IsCompleted());
    cancel.Cancel();
    EXPECT_THROW(Await(connect), core::OperationCanceledException);
    EXPECT_EQ(client.State(), WebSocketState::Aborted);
  }
  // A receive with nothing to read.
  {
    ScriptedServer server(Echo);
    WebSocketClient client;
    Await(client.ConnectAsync(server.Url(), {}));
    async::CancellationTokenSource cancel;
    std::vector<std::byte> buffer(8);
    auto receive = client.ReceiveAsync(buffer, cancel.Token());
    cancel.Cancel();
    // Cancellation has its own exception type, distinct from the WebSocketException of a failure,
    // but it leaves the socket just as Aborted.
    EXPECT_THROW(Await(receive), core::OperationCanceledException);
    EXPECT_EQ(client.State(), WebSocketState::Aborted);
  }
}

}  // namespace
}  // namespace bc::net
