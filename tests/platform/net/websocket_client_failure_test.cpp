// Every stream operation of a socket's life failing in turn, over an in-memory
// stream: each failure surfaces as a WebSocketException on the operation that
// met it and leaves the socket Aborted, with nothing left waiting.
#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <memory>
#include <set>
#include <string>
#include <thread>

#include "platform/net/websocket_channel.h"
#include "platform/net/websocket_client.h"
#include "tests/platform/net/await_socket_task.h"

namespace bc::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using MemoryStream = beast::test::stream;


// The far end of the in-memory stream: accepts the upgrade and echoes.
class EchoPeer : public std::enable_shared_from_this<EchoPeer> {
 public:
  explicit EchoPeer(asio::io_context& io) : ws_(io) {}

  MemoryStream& Stream() { return ws_.next_layer(); }

  // Each handler holds a shared reference to the peer, so it outlives the test's own pointer while
  // an operation is pending. This requires the peer to be owned by a shared_ptr before Start runs.
  void Start() {
    ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
      if (!ec) self->Read();
    });
  }

 private:
  // Reads one message, writes it back in the same kind, then calls itself again. The buffer is
  // emptied only after the write completes, because the write sends straight from it. An error at
  // either step starts no new operation, which lets the last reference go.
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return;
      self->ws_.text(self->ws_.got_text());
      self->ws_.async_write(self->buffer_.data(), [self](beast::error_code e, std::size_t) {
        if (e) return;
        self->buffer_.consume(self->buffer_.size());
        self->Read();
      });
    });
  }

  websocket::stream<MemoryStream> ws_;
  beast::flat_buffer buffer_;
};

enum class Step { Connect, Send, Receive, Close };

TEST(WebSocketClientFailureTest, EachFailedStreamOperationAbortsTheSocket) {
  asio::io_context io;
  // Keeps run() from returning while no operation is pending, as can happen between two rounds.
  auto work = asio::make_work_guard(io);
  std::thread runner([&io] { io.run(); });

  std::set<Step> failed_steps;
  bool succeeded = false;
  // The n-th stream operation fails; n grows until the whole life succeeds.
  for (int n = 0; n < 200 && !succeeded; ++n) {
    SCOPED_TRACE(n);
    // The near end refers to this counter, so it is declared before the stream. The peer's stream
    // is built without it, so its own operations are not counted.
    beast::test::fail_count failures(static_cast<std::size_t>(n));
    auto peer = std::make_shared<EchoPeer>(io);
    auto near_end = std::make_shared<MemoryStream>(io, failures);
    near_end->connect(peer->Stream());
    asio::post(io, [peer] { peer->Start(); });
    // The stream is moved out by the call, so one factory serves a single connection.
    internal::WebSocketChannelFactory factory{[near_end](const asio::any_io_executor&, const WebSocketOptions& options) {
      return std::make_unique<internal::WebSocketChannelOver<MemoryStream>>(options, std::move(*near_end));
    }};
    WebSocketClient client(io, WebSocketOptions{}, std::move(factory));

    std::optional<Step> failed;
    // After the first failure the remaining steps are skipped, so `failed` names the step that met
    // it. Other exception types are not caught here and fail the test.
    auto attempt = [&](Step step, const auto& run) {
      if (failed) return;
      try {
        run();
      } catch (const WebSocketException&) {
        failed = step;
      }
    };
    const std::string sent = "ping";
    std::vector<std::byte> buffer(64);
    attempt(Step::Connect, [&] { Await(client.ConnectAsync("ws://127.0.0.1:1/websocket/connect", {})); });
    attempt(Step::Send, [&] {
      Await(client.SendAsync({reinterpret_cast<const std::byte*>(sent.data()), sent.size()},
                             WebSocketMessageType::Binary, {}));
    });
    attempt(Step::Receive, [&] {
      const auto echoed = Await(client.ReceiveAsync(buffer, {}));
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), echoed.count), sent);
    });
    attempt(Step::Close, [&] { Await(client.CloseAsync(1000, "", {})); });

    if (failed) {
      failed_steps.insert(*failed);
      EXPECT_EQ(client.State(), WebSocketState::Aborted);
      // Nothing more goes through a failed socket.
      EXPECT_THROW(Await(client.SendAsync({}, WebSocketMessageType::Text, {})), WebSocketException);
    } else {
      succeeded = true;
      EXPECT_EQ(client.State(), WebSocketState::Closed);
    }
  }
  EXPECT_TRUE(succeeded);
  // Guards the sweep itself: if no round had failed during Receive, for example, the set would
  // lack that step and the loop would have shown nothing about it.
  EXPECT_EQ(failed_steps, (std::set<Step>{Step::Connect, Step::Send, Step::Receive, Step::Close}));

  // run() returns only once the guard is gone, so the reset has to come before the join.
  work.reset();
  runner.join();
}

}  // namespace
}  // namespace bc::net
