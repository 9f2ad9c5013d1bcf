#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "platform/net/io_thread.h"
#include "platform/relay/tcp_frame_stream.h"
#include "platform/relay/tcp_link.h"

namespace bc::relay {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// The client's end over TCP. Connecting, reading, writing and the keep-alive
// run on the link's own I/O thread; the main thread only queues sends and
// drains events.
class TcpClientLink final : public ClientLink {
 public:
  TcpClientLink(const std::string& host, std::uint16_t port, TcpLinkOptions options)
      : options_(options), resolver_(io_.Context()), socket_(io_.Context()), tick_(io_.Context()) {
    asio::post(io_.Context(), [this, host, port] { Resolve(host, port); });
  }

  ~TcpClientLink() override {
    asio::post(io_.Context(), [this] { Stop(); });
    io_.Drain();
  }

  // Written from this thread once connected, so a send costs no hand-over
  // to the I/O thread; until then frames wait here, in order.
  void Send(std::vector<std::byte> frame) override {
    RequireSendableFrame(frame);
    if (IsClosed()) return;
    std::lock_guard lock(sendMutex_);
    if (connected_) return connected_->Write(std::move(frame));
    if (!sendsDropped_) unsent_.push_back(std::move(frame));
  }

  std::optional<LinkEvent> Poll() override {
    // Callers poll every frame, or in a tight loop: an empty queue is told
    // without the lock, which the I/O thread would otherwise have to wait for.
    if (queued_.load(std::memory_order_acquire) == 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (events_.empty()) return std::nullopt;
    LinkEvent event = std::move(events_.front());
    events_.pop_front();
    queued_.store(events_.size(), std::memory_order_release);
    return event;
  }

  void Close() override {
    {
      std::lock_guard lock(mutex_);
      if (closed_) return;
      closed_ = true;
      events_.clear();
      queued_.store(0, std::memory_order_release);
    }
    // What was sent before still leaves (once connected, if that is still
    // under way); the stream ends when the server answers the close.
    asio::post(io_.Context(), [this] {
      closing_ = true;
      tick_.cancel();
      if (stream_) return stream_->CloseAfterWrites();
      std::lock_guard lock(sendMutex_);
      if (unsent_.empty()) Stop(lock);
    });
  }

 private:
  bool IsClosed() {
    std::lock_guard lock(mutex_);
    return closed_;
  }

  void Report(LinkEvent event) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    if (event.Type == LinkEvent::Kind::Closed) closed_ = true;
    events_.push_back(std::move(event));
    queued_.store(events_.size(), std::memory_order_release);
  }

  void Fail(DisconnectCause cause) {
    Report(LinkEvent{LinkEvent::Kind::Closed, {}, cause});
    Stop();
  }

  void Resolve(const std::string& host, std::uint16_t port) {
    if (stopped_) return;
    resolver_.async_resolve(host, std::to_string(port), [this](boost::system::error_code ec,
                                                              tcp::resolver::results_type found) {
      if (stopped_) return;
      // This link serves the loopback relay only: nothing else is dialled.
      std::vector<tcp::endpoint> loopback;
      if (!ec)
        for (const auto& entry : found)
          if (entry.endpoint().address().is_loopback()) loopback.push_back(entry.endpoint());
      if (loopback.empty()) return Fail(DisconnectCause::ExceptionOnConnect);
      asio::async_connect(socket_, loopback, [this](boost::system::error_code error, const tcp::endpoint&) {
        if (stopped_) return;
        if (error) return Fail(DisconnectCause::ExceptionOnConnect);
        Connected();
      });
    });
  }

  void Connected() {
    boost::system::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    stream_ = std::make_shared<TcpFrameStream>(
        std::move(socket_), TcpFrameStream::Handlers{[this](std::vector<std::byte> frame) { Received(std::move(frame)); },
                                                     [this](TcpFrameStream::End end) { Ended(end); }});
    lastReceived_ = std::chrono::steady_clock::now();
    stream_->Start();
    {
      std::lock_guard lock(sendMutex_);
      for (auto& frame : unsent_) stream_->Write(std::move(frame));
      unsent_.clear();
      connected_ = stream_;
    }
    if (closing_) return stream_->CloseAfterWrites();
    if (options_.SilenceTimeout.count() > 0) Tick();
  }

  void Received(std::vector<std::byte> frame) {
    lastReceived_ = std::chrono::steady_clock::now();
    if (!frame.empty()) Report(LinkEvent{LinkEvent::Kind::Frame, std::move(frame), DisconnectCause::None});
  }

  void Ended(TcpFrameStream::End end) {
    tick_.cancel();
    switch (end) {
      case TcpFrameStream::End::Local:
        return;
      case TcpFrameStream::End::PeerClosed:
        return Report(LinkEvent{LinkEvent::Kind::Closed, {}, DisconnectCause::ServerLogic});
      case TcpFrameStream::End::Truncated:
      case TcpFrameStream::End::Oversize:
      case TcpFrameStream::End::Error:
        return Report(LinkEvent{LinkEvent::Kind::Closed, {}, DisconnectCause::Exception});
    }
  }

  // Every third of the silence time-out: a keep-alive out, and the check
  // that the server said something within the time-out.
  void Tick() {
    tick_.expires_after(options_.SilenceTimeout / 3);
    tick_.async_wait([this](boost::system::error_code ec) {
      if (ec || stopped_ || closing_) return;
      if (std::chrono::steady_clock::now() - lastReceived_ >= options_.SilenceTimeout)
        return Fail(DisconnectCause::ClientTimeout);
      stream_->Write({});
      Tick();
    });
  }

  void Stop() {
    std::lock_guard lock(sendMutex_);
    Stop(lock);
  }
  void Stop(const std::lock_guard<std::mutex>& /*sendsLocked*/) {
    stopped_ = true;
    tick_.cancel();
    resolver_.cancel();
    boost::system::error_code ignored;
    socket_.close(ignored);
    unsent_.clear();
    sendsDropped_ = true;
    connected_.reset();
    if (stream_) stream_->CloseNow();
  }

  net::IoThread io_;  // first: the sockets and timers below close before it ends
  TcpLinkOptions options_;

  // I/O thread only.
  tcp::resolver resolver_;
  tcp::socket socket_;  // until connected
  asio::steady_timer tick_;
  std::shared_ptr<TcpFrameStream> stream_;

  std::mutex sendMutex_;
  std::shared_ptr<TcpFrameStream> connected_;   // stream_, once the frames sent before are out
  std::vector<std::vector<std::byte>> unsent_;  // sent before the connection was up
  bool sendsDropped_ = false;
  std::chrono::steady_clock::time_point lastReceived_;
  bool closing_ = false;  // Close was called
  bool stopped_ = false;

  std::mutex mutex_;
  std::deque<LinkEvent> events_;
  std::atomic<std::size_t> queued_{0};  // events_.size(), readable without the lock
  bool closed_ = false;  // a Closed event was queued, or Close was called
};

}  // namespace

std::unique_ptr<ClientLink> ConnectTcpLink(const std::string& host, std::uint16_t port, TcpLinkOptions options) {
  return std::make_unique<TcpClientLink>(host, port, options);
}

}  // namespace bc::relay
