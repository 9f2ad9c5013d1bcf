#include "platform/relay/tcp_link.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/relay/tcp_frame_reader.h"
#include "platform/relay/tcp_frame_stream.h"
#include "tests/platform/relay/tcp_test_wire.h"

namespace bc::relay {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

using testing::Bytes;
using testing::Wire;

const std::vector<std::byte> kCloseAfterReply = Bytes({0xC1, 0x05, 0xED});
const std::vector<std::byte> kFailHandler = Bytes({0xBA, 0xD0});

std::optional<LinkEvent> NextEvent(ClientLink& link, std::chrono::milliseconds limit = 2000ms) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto event = link.Poll()) return event;
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

void ExpectClosed(ClientLink& link, DisconnectCause cause) {
  auto event = NextEvent(link);
  ASSERT_TRUE(event.has_value()) << "no end within the wait";
  EXPECT_EQ(event->Type, LinkEvent::Kind::Closed);
  EXPECT_EQ(event->Cause, cause);
  EXPECT_FALSE(link.Poll().has_value()) << "nothing follows the end";
}

// Echoes every frame; one marker frame is answered and then the connection
// closed, so the reply must be flushed before the close; the other makes
// the handler throw.
class EchoHandler : public ServerLinkHandler {
 public:
  void OnOpen(const std::shared_ptr<ServerConnection>& connection) override {
    std::lock_guard lock(mutex_);
    ++opens;
    last = connection;
    changed_.notify_all();
  }
  void OnFrame(const std::shared_ptr<ServerConnection>& connection, std::vector<std::byte> frame) override {
    if (frame == kFailHandler) throw std::runtime_error("handler fault");
    const bool closeAfter = frame == kCloseAfterReply;
    connection->Send(frame);
    if (closeAfter) connection->Close();
    std::lock_guard lock(mutex_);
    frames.push_back(std::move(frame));
    changed_.notify_all();
  }
  void OnClosed(const std::shared_ptr<ServerConnection>& connection) override {
    std::lock_guard lock(mutex_);
    ++closes;
    closedMatchesOpened = closedMatchesOpened && connection == last;
    changed_.notify_all();
  }

  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 2000ms) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, done);
  }
  template <typename T>
  T Read(const T& field) {
    std::lock_guard lock(mutex_);
    return field;
  }

  int opens = 0;
  int closes = 0;
  bool closedMatchesOpened = true;
  std::vector<std::vector<std::byte>> frames;
  std::shared_ptr<ServerConnection> last;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
};

// A plain loopback server that accepts one client and writes the given
// bytes; then it closes, or keeps the socket open and silent until it is
// destroyed.
class RawPeer {
 public:
  enum class After : std::uint8_t { Close, StaySilent };
  explicit RawPeer(std::vector<std::byte> bytes, After after) {
    thread_ = std::thread([this, bytes = std::move(bytes), after, stop = stop_.get_future()]() mutable {
      tcp::socket socket = acceptor_.accept();
      asio::write(socket, asio::buffer(bytes));
      if (after == After::StaySilent) stop.wait();
    });
  }
  ~RawPeer() {
    stop_.set_value();
    thread_.join();
  }
  std::uint16_t Port() const { return port_; }

 private:
  asio::io_context io_;
  tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  std::uint16_t port_ = acceptor_.local_endpoint().port();
  std::promise<void> stop_;
  std::thread thread_;
};

TEST(TcpLinkTest, FramesRoundTripInOrderIncludingOneAtTheCap) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener.Port());
  // Sent at once, before the connection can be up: they wait and keep order.
  const std::vector<std::vector<std::byte>> sent{Bytes({1}), Bytes({2, 3}), std::vector<std::byte>(kMaxFrameBytes, std::byte{7}),
                                                 Bytes({0})};
  for (const auto& frame : sent) link->Send(frame);

  for (const auto& frame : sent) {
    auto event = NextEvent(*link);
    ASSERT_TRUE(event.has_value());
    ASSERT_EQ(event->Type, LinkEvent::Kind::Frame);
    EXPECT_EQ(event->Bytes, frame);
  }
  EXPECT_EQ(handler.Read(handler.frames), sent);
  EXPECT_EQ(handler.Read(handler.opens), 1);
}

// More than the socket holds at once: what it can't take waits, and every
// frame still arrives whole and in order once the peer reads.
TEST(TcpLinkTest, FramesBeyondWhatTheSocketHoldsArriveInOrder) {
  constexpr int kFrames = 48;  // 12 MiB, well past loopback socket buffers
  asio::io_context io;
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  auto link = ConnectTcpLink("127.0.0.1", acceptor.local_endpoint().port());
  for (int i = 0; i < kFrames; ++i) link->Send(std::vector<std::byte>(kMaxFrameBytes, std::byte(i)));

  tcp::socket peer = acceptor.accept();
  std::this_thread::sleep_for(100ms);  // the sender fills the socket meanwhile
  TcpFrameReader reader;
  std::vector<std::vector<std::byte>> frames;
  std::vector<std::byte> chunk(64 * 1024);
  while (frames.size() < kFrames) {
    const std::size_t count = peer.read_some(asio::buffer(chunk));
    ASSERT_EQ(reader.Feed(std::span(chunk).first(count), frames), TcpFrameReader::Result::Ok);
  }
  ASSERT_EQ(frames.size(), std::size_t{kFrames});
  for (int i = 0; i < kFrames; ++i)
    EXPECT_EQ(frames[static_cast<std::size_t>(i)], std::vector<std::byte>(kMaxFrameBytes, std::byte(i))) << "frame " << i;
}

TEST(TcpLinkTest, UnsendableFramesAreRefusedAtTheCall) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener.Port());
  EXPECT_THROW(link->Send({}), std::invalid_argument);
  EXPECT_THROW(link->Send(std::vector<std::byte>(kMaxFrameBytes + 1)), std::invalid_argument);
  ASSERT_TRUE(handler.WaitFor([&] { return handler.last != nullptr; }));
  EXPECT_THROW(handler.Read(handler.last)->Send({}), std::invalid_argument);
  // Above the cap the server's side does not throw into its sender: that connection ends.
  EXPECT_NO_THROW(handler.Read(handler.last)->Send(std::vector<std::byte>(kMaxFrameBytes + 1)));
  EXPECT_TRUE(handler.WaitFor([&] { return handler.closes == 1; }));
}

// Both ends keep an idle link alive with keep-alives, which never surface as
// frames on either side.
TEST(TcpLinkTest, IdleLiveLinkOutlastsItsSilenceTimeout) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener.Port(), TcpLinkOptions{240ms});
  EXPECT_FALSE(NextEvent(*link, 900ms).has_value());  // several time-outs long
  EXPECT_TRUE(handler.Read(handler.frames).empty());
  link->Send(Bytes({4}));
  auto event = NextEvent(*link);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->Bytes, Bytes({4}));
}

TEST(TcpLinkTest, NoListenerIsAnExceptionOnConnect) {
  std::uint16_t port = 0;
  {
    asio::io_context io;
    tcp::acceptor unused(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    port = unused.local_endpoint().port();
  }
  auto link = ConnectTcpLink("127.0.0.1", port);
  ExpectClosed(*link, DisconnectCause::ExceptionOnConnect);
}

TEST(TcpLinkTest, ServerCloseDeliversWhatItSentThenServerLogic) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener.Port());
  link->Send(kCloseAfterReply);
  auto reply = NextEvent(*link);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->Bytes, kCloseAfterReply);
  ExpectClosed(*link, DisconnectCause::ServerLogic);
  EXPECT_TRUE(handler.WaitFor([&] { return handler.closes == 1; }));
}

// A handler that throws must not leave the connection hanging half-read.
TEST(TcpLinkTest, FailingHandlerDropsThatClient) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener.Port());
  link->Send(kFailHandler);
  EXPECT_TRUE(handler.WaitFor([&] { return handler.closes == 1; }));
  auto event = NextEvent(*link);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->Type, LinkEvent::Kind::Closed);
}

TEST(TcpLinkTest, SilentServerIsAClientTimeout) {
  RawPeer silent({}, RawPeer::After::StaySilent);
  auto link = ConnectTcpLink("127.0.0.1", silent.Port(), TcpLinkOptions{150ms});
  ExpectClosed(*link, DisconnectCause::ClientTimeout);
}

// Bad frames from the server end the client's link with an exception.
TEST(TcpLinkTest, BadFrameFromTheServerIsAnException) {
  const struct {
    const char* name;
    std::vector<std::byte> bytes;
  } cases[] = {
      {"oversize length", Wire(kMaxFrameBytes + 1, {})},
      {"truncated frame", Wire(10, Bytes({1, 2, 3}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RawPeer peer(c.bytes, RawPeer::After::Close);
    auto link = ConnectTcpLink("127.0.0.1", peer.Port());
    ExpectClosed(*link, DisconnectCause::Exception);
  }
}

// A client sending bad frames loses its connection: OnClosed once, no frame.
TEST(TcpLinkTest, BadFrameFromAClientClosesItsConnection) {
  const struct {
    const char* name;
    std::vector<std::byte> bytes;
    bool endsStream;
  } cases[] = {
      {"oversize length, peer stays", Wire(kMaxFrameBytes + 1, {}), false},
      {"truncated frame", Wire(10, Bytes({1, 2, 3})), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EchoHandler handler;
    TcpRelayListener listener(handler);
    asio::io_context io;
    tcp::socket raw(io);
    raw.connect(tcp::endpoint(asio::ip::address_v4::loopback(), listener.Port()));
    asio::write(raw, asio::buffer(c.bytes));
    if (c.endsStream) raw.shutdown(tcp::socket::shutdown_send);
    EXPECT_TRUE(handler.WaitFor([&] { return handler.closes == 1; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(handler.Read(handler.closes), 1);
    EXPECT_TRUE(handler.Read(handler.closedMatchesOpened));
    EXPECT_TRUE(handler.Read(handler.frames).empty());
  }
}

// A client that stops reading cannot make the server hold its frames
// without end: past the queue cap its connection is closed.
TEST(TcpLinkTest, ClientThatNeverReadsIsDroppedPastTheQueueCap) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  asio::io_context io;
  tcp::socket raw(io);
  raw.open(tcp::v4());
  raw.set_option(asio::socket_base::receive_buffer_size(4096));
  raw.connect(tcp::endpoint(asio::ip::address_v4::loopback(), listener.Port()));
  ASSERT_TRUE(handler.WaitFor([&] { return handler.opens == 1; }));
  const auto connection = handler.Read(handler.last);
  const std::vector<std::byte> frame(kMaxFrameBytes, std::byte{7});
  const std::size_t sends = 4 * TcpFrameStream::kMaxQueuedBytes / frame.size();
  for (std::size_t i = 0; i < sends && handler.Read(handler.closes) == 0; ++i) connection->Send(frame);
  EXPECT_TRUE(handler.WaitFor([&] { return handler.closes == 1; }));
}

TEST(TcpLinkTest, ClientCloseFlushesSendsAndReportsNothing) {
  EchoHandler handler;
  TcpRelayListener listener(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener.Port());
  link->Send(Bytes({9}));
  link->Close();
  EXPECT_TRUE(handler.WaitFor([&] { return handler.closes == 1; }));
  EXPECT_EQ(handler.Read(handler.frames), std::vector<std::vector<std::byte>>{Bytes({9})});
  EXPECT_FALSE(NextEvent(*link, 50ms).has_value());
}

// After the listener is gone its handler hears nothing more, and the
// connections the handler kept are inert.
TEST(TcpLinkTest, StoppedListenerCallsNoMoreAndLeavesKeptConnectionsInert) {
  EchoHandler handler;
  auto listener = std::make_unique<TcpRelayListener>(handler);
  auto link = ConnectTcpLink("127.0.0.1", listener->Port());
  link->Send(Bytes({1}));
  ASSERT_TRUE(NextEvent(*link).has_value());
  listener.reset();
  const int closes = handler.Read(handler.closes);
  auto kept = handler.Read(handler.last);
  kept->Send(Bytes({2}));
  kept->Close();
  ExpectClosed(*link, DisconnectCause::ServerLogic);
  EXPECT_EQ(handler.Read(handler.closes), closes);
  EXPECT_EQ(handler.Read(handler.frames).size(), 1u);
}

}  // namespace
}  // namespace bc::relay
