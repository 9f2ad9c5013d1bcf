#include <boost/asio/post.hpp>

#include <atomic>
#include <map>
#include <mutex>

#include "platform/net/io_thread.h"
#include "platform/relay/tcp_frame_stream.h"
#include "platform/relay/tcp_link.h"

namespace bc::relay {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Where a connection's calls from other threads go; emptied when the
// listener stops, so a connection the handler keeps longer does nothing.
struct ListenerGate {
  std::mutex Mutex;
  asio::io_context* Io = nullptr;
};

// What the handler holds of one accepted socket. The socket itself stays
// with the listener, which ends it before its I/O thread.
class TcpServerConnection final : public ServerConnection {
 public:
  explicit TcpServerConnection(std::shared_ptr<ListenerGate> gate) : gate_(std::move(gate)) {}

  void Attach(const std::shared_ptr<TcpFrameStream>& stream) { stream_ = stream; }

  // A frame above the cap cannot be carried; rather than fail the sender
  // (often a broadcast to many), this one connection ends.
  void Send(std::vector<std::byte> frame) override {
    if (frame.size() > kMaxFrameBytes) return OnStream([](TcpFrameStream& stream) { stream.CloseNow(); });
    RequireSendableFrame(frame);
    OnStream([frame = std::move(frame)](TcpFrameStream& stream) mutable { stream.Write(std::move(frame)); });
  }

  void Close() override {
    OnStream([](TcpFrameStream& stream) { stream.CloseAfterWrites(); });
  }

 private:
  template <typename Action>
  void OnStream(Action action) {
    std::lock_guard lock(gate_->Mutex);
    if (gate_->Io == nullptr) return;
    asio::post(*gate_->Io, [weak = stream_, action = std::move(action)]() mutable {
      if (auto stream = weak.lock()) action(*stream);
    });
  }

  std::shared_ptr<ListenerGate> gate_;
  std::weak_ptr<TcpFrameStream> stream_;
};

}  // namespace

struct TcpRelayListener::Impl {
  explicit Impl(ServerLinkHandler& handler)
      : Handler(handler), Acceptor(Io.Context(), tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
    Gate->Io = &Io.Context();
    ListeningPort = Acceptor.local_endpoint().port();
    asio::post(Io.Context(), [this] { Accept(); });
  }

  ~Impl() {
    Stopping = true;
    {
      std::lock_guard lock(Gate->Mutex);
      Gate->Io = nullptr;
    }
    asio::post(Io.Context(), [this] {
      boost::system::error_code ignored;
      Acceptor.close(ignored);
      for (auto& [connection, stream] : Live) stream->CloseNow();
    });
    Io.Drain();
    Live.clear();
  }

  void Accept() {
    Acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
      if (Stopping || ec == asio::error::operation_aborted) return;
      if (!ec) Open(std::move(socket));
      Accept();
    });
  }

  void Open(tcp::socket socket) {
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    auto connection = std::make_shared<TcpServerConnection>(Gate);
    auto stream = std::make_shared<TcpFrameStream>(
        std::move(socket),
        TcpFrameStream::Handlers{
            [this, connection](std::vector<std::byte> frame) {
              auto live = Live.find(connection.get());
              if (live == Live.end() || Stopping) return;
              // Answering each keep-alive keeps a live server from looking
              // silent to a client, whatever its time-out.
              if (frame.empty()) return live->second->Write({});
              try {
                Handler.OnFrame(connection, std::move(frame));
              } catch (...) {
                // A handler that failed on a frame can't be trusted with the
                // rest of the stream: the client is dropped, and told so.
                live->second->CloseNow();
              }
            },
            [this, connection](TcpFrameStream::End) {
              Live.erase(connection.get());
              if (!Stopping) Handler.OnClosed(connection);
            }});
    connection->Attach(stream);
    Live.emplace(connection.get(), stream);
    if (!Stopping) Handler.OnOpen(connection);
    stream->Start();
  }

  ServerLinkHandler& Handler;
  net::IoThread Io;  // before the acceptor and the streams, which close first
  tcp::acceptor Acceptor;
  std::shared_ptr<ListenerGate> Gate = std::make_shared<ListenerGate>();
  std::uint16_t ListeningPort = 0;
  std::atomic<bool> Stopping{false};
  std::map<TcpServerConnection*, std::shared_ptr<TcpFrameStream>> Live;  // I/O thread
};

TcpRelayListener::TcpRelayListener(ServerLinkHandler& handler) : impl_(std::make_unique<Impl>(handler)) {}
TcpRelayListener::~TcpRelayListener() = default;
std::uint16_t TcpRelayListener::Port() const { return impl_->ListeningPort; }

}  // namespace bc::relay
