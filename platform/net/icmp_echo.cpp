#include "platform/net/icmp_echo.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <boost/asio/generic/datagram_protocol.hpp>
#include <boost/asio/ip/icmp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>

namespace bc::net {
namespace {

namespace asio = boost::asio;
using error_code = boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kEchoRequest = 8;
constexpr std::uint8_t kEchoReply = 0;
constexpr std::size_t kHeaderSize = 8;

std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
  if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

std::uint16_t NextIdentifier() {
  static std::atomic<std::uint16_t> next{static_cast<std::uint16_t>(::getpid())};
  return next++;
}

// The socket is either a raw ICMP socket (replies carry the IP header and
// every ICMP packet of the host arrives) or a ping socket (the kernel sets the
// identifier and delivers only our replies).
class Echo : public NetCall, public std::enable_shared_from_this<Echo> {
 public:
  Echo(asio::io_context& io, std::function<void(EchoResult)> done)
      : io_(io), raw_(io), ping_(io), timer_(io), done_(std::move(done)) {}

  void Start(asio::ip::address_v4 target, std::chrono::milliseconds timeout) {
    error_code ec;
    raw_.open(asio::ip::icmp::v4(), ec);
    if (ec) {
      raw_mode_ = false;
      ping_.open(asio::generic::datagram_protocol(AF_INET, IPPROTO_ICMP), ec);
      if (ec) return Finish(NetOutcome::Failed, -1, "Cannot open an ICMP socket: " + ec.message());
    }
    identifier_ = NextIdentifier();
    BuildRequest();
    timer_.expires_after(timeout);
    timer_.async_wait([self = shared_from_this()](error_code e) {
      if (!e) self->Finish(NetOutcome::TimedOut, -1, "The operation has timed out.");
    });
    sent_at_ = Clock::now();
    auto on_sent = [self = shared_from_this()](error_code e, std::size_t) {
      if (e) return self->Finish(NetOutcome::Failed, -1, e.message());
      self->Receive();
    };
    if (raw_mode_) {
      raw_.async_send_to(asio::buffer(request_), asio::ip::icmp::endpoint(target, 0), on_sent);
    } else {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(target.to_uint());
      ping_.async_send_to(asio::buffer(request_),
                          asio::generic::datagram_protocol::endpoint(&address, sizeof(address), IPPROTO_ICMP),
                          on_sent);
    }
  }

  void Cancel() override {
    asio::post(io_, [self = shared_from_this()] { self->Finish(NetOutcome::Cancelled, -1, "Operation canceled"); });
  }

 private:
  void BuildRequest() {
    request_.fill(0);
    request_[0] = kEchoRequest;
    request_[4] = static_cast<std::uint8_t>(identifier_ >> 8);
    request_[5] = static_cast<std::uint8_t>(identifier_);
    request_[6] = 0;
    request_[7] = 1;  // sequence number
    for (std::size_t i = kHeaderSize; i < request_.size(); ++i) request_[i] = static_cast<std::uint8_t>(i);
    const std::uint16_t sum = Checksum(request_.data(), request_.size());
    request_[2] = static_cast<std::uint8_t>(sum >> 8);
    request_[3] = static_cast<std::uint8_t>(sum);
  }

  void Receive() {
    auto on_received = [self = shared_from_this()](error_code e, std::size_t n) {
      if (e) return self->Finish(NetOutcome::Failed, -1, e.message());
      if (self->IsOurReply(n)) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - self->sent_at_);
        return self->Finish(NetOutcome::Success, elapsed.count(), "");
      }
      self->Receive();
    };
    if (raw_mode_) {
      raw_.async_receive(asio::buffer(reply_), on_received);
    } else {
      ping_.async_receive(asio::buffer(reply_), on_received);
    }
  }

  bool IsOurReply(std::size_t size) const {
    std::size_t offset = 0;
    if (raw_mode_) {
      if (size < 20) return false;
      offset = static_cast<std::size_t>(reply_[0] & 0x0F) * 4;
    }
    if (size < offset + kHeaderSize) return false;
    const std::uint8_t* icmp = reply_.data() + offset;
    if (icmp[0] != kEchoReply || icmp[6] != 0 || icmp[7] != 1) return false;
    // A ping socket rewrites the identifier; only a raw socket can check it.
    return !raw_mode_ || (icmp[4] == static_cast<std::uint8_t>(identifier_ >> 8) &&
                          icmp[5] == static_cast<std::uint8_t>(identifier_));
  }

  void Finish(NetOutcome outcome, std::int64_t round_trip_ms, std::string error) {
    if (finished_) return;
    finished_ = true;
    timer_.cancel();
    error_code ignored;
    raw_.close(ignored);
    ping_.close(ignored);
    EchoResult result;
    result.outcome = outcome;
    result.round_trip_ms = round_trip_ms;
    result.error = std::move(error);
    auto done = std::move(done_);
    done(std::move(result));
  }

  asio::io_context& io_;
  asio::ip::icmp::socket raw_;
  asio::generic::datagram_protocol::socket ping_;
  asio::steady_timer timer_;
  std::function<void(EchoResult)> done_;
  bool raw_mode_ = true;
  bool finished_ = false;
  std::uint16_t identifier_ = 0;
  std::array<std::uint8_t, kHeaderSize + 32> request_{};
  std::array<std::uint8_t, 1500> reply_{};
  Clock::time_point sent_at_{};
};

}  // namespace

std::shared_ptr<NetCall> SendIcmpEcho(asio::io_context& io, asio::ip::address_v4 target,
                                      std::chrono::milliseconds timeout, std::function<void(EchoResult)> done) {
  auto call = std::make_shared<Echo>(io, std::move(done));
  asio::post(io, [call, target, timeout] { call->Start(target, timeout); });
  return call;
}

}  // namespace bc::net
