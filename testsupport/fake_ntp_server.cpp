#include "testsupport/fake_ntp_server.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>

#include <array>
#include <future>
#include <optional>

#include "platform/net/io_thread.h"

namespace bc::testsupport {

namespace asio = boost::asio;
using udp = asio::ip::udp;

struct FakeNtpServer::Impl {
  net::IoThread io;  // first: outlives the socket
  udp::socket socket{io.Context(), udp::endpoint(asio::ip::address_v4::loopback(), 0)};
  std::array<std::uint8_t, 512> buffer{};
  udp::endpoint from;
  std::mutex mutex;
  std::optional<std::vector<std::uint8_t>> reply;  // none: silent
  std::atomic<std::size_t>* requests = nullptr;

  void Receive() {
    socket.async_receive_from(asio::buffer(buffer), from, [this](boost::system::error_code ec, std::size_t) {
      if (ec) return;  // closed
      ++*requests;
      std::optional<std::vector<std::uint8_t>> answer;
      {
        std::lock_guard lock(mutex);
        answer = reply;
      }
      if (answer) {
        boost::system::error_code ignored;
        socket.send_to(asio::buffer(*answer), from, 0, ignored);
      }
      Receive();
    });
  }
};

FakeNtpServer::FakeNtpServer() : impl_(std::make_unique<Impl>()) {
  impl_->requests = &requests_;
  port_ = impl_->socket.local_endpoint().port();
  ReplyWithTransmitTime(3920400000u, 0);
  asio::post(impl_->io.Context(), [impl = impl_.get()] { impl->Receive(); });
}

FakeNtpServer::~FakeNtpServer() {
  std::promise<void> closed;
  asio::post(impl_->io.Context(), [impl = impl_.get(), &closed] {
    boost::system::error_code ignored;
    impl->socket.close(ignored);
    closed.set_value();
  });
  closed.get_future().wait();
  impl_->io.Drain();
}

void FakeNtpServer::ReplyWithTransmitTime(std::uint32_t seconds, std::uint32_t fraction) {
  std::vector<std::uint8_t> packet(48, 0);
  packet[0] = 0x1C;  // version 3, server mode
  for (int i = 0; i < 4; ++i) {
    packet[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
    packet[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
  }
  ReplyWithBytes(std::move(packet));
}

void FakeNtpServer::ReplyWithBytes(std::vector<std::uint8_t> bytes) {
  std::lock_guard lock(impl_->mutex);
  impl_->reply = std::move(bytes);
}

void FakeNtpServer::StaySilent() {
  std::lock_guard lock(impl_->mutex);
  impl_->reply.reset();
}

}  // namespace bc::testsupport
