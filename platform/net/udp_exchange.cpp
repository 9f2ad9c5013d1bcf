/*
 * Runs host lookups and one-datagram exchanges as small objects that stay alive through the
 * shared_ptr their handlers capture, so a caller may drop the returned handle. The free functions
 * build the object and post its Start; Cancel posts too, so the plain bool flags are touched only
 * on the io_context and need no lock while a single thread runs it. The callback is moved out
 * before it is called, which releases whatever it captured once it returns.
 */
#include "platform/net/udp_exchange.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace bc::net {
namespace {

namespace asio = boost::asio;
using error_code = boost::system::error_code;

class Resolve : public NetCall, public std::enable_shared_from_this<Resolve> {
 public:
  Resolve(asio::io_context& io, std::function<void(ResolveResult)> done)
      : io_(io), resolver_(io), done_(std::move(done)) {}

  void Start(const std::string& host) {
    resolver_.async_resolve(host, "",
                            [self = shared_from_this()](error_code ec, asio::ip::udp::resolver::results_type r) {
                              ResolveResult result;
                              // Tested before ec: cancelling cannot recall a lookup whose handler
                              // is already queued, and that one arrives without an error yet must
                              // still be reported as Cancelled.
                              if (self->cancelled_) {
                                result.outcome = NetOutcome::Cancelled;
                                result.error = "Operation canceled";
                              } else if (ec) {
                                result.error = ec.message();
                              } else {
                                result.outcome = NetOutcome::Success;
                                for (const auto& entry : r) result.addresses.push_back(entry.endpoint().address());
                              }
                              auto done = std::move(self->done_);
                              done(std::move(result));
                            });
  }

  void Cancel() override {
    asio::post(io_, [self = shared_from_this()] {
      self->cancelled_ = true;
      self->resolver_.cancel();
    });
  }

 private:
  asio::io_context& io_;
  asio::ip::udp::resolver resolver_;
  std::function<void(ResolveResult)> done_;
  bool cancelled_ = false;
};

class Exchange : public NetCall, public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(asio::io_context& io, std::vector<std::uint8_t> payload, std::size_t max_reply,
           std::function<void(DatagramResult)> done)
      : io_(io), socket_(io), timer_(io), payload_(std::move(payload)), reply_(max_reply), done_(std::move(done)) {}

  void Start(const asio::ip::udp::endpoint& endpoint, std::chrono::milliseconds timeout) {
    error_code ec;
    socket_.open(endpoint.protocol(), ec);
    // Connecting a UDP socket sends nothing; it fixes the peer, so the system drops datagrams from
    // other endpoints.
    if (!ec) socket_.connect(endpoint, ec);
    if (ec) return Finish(NetOutcome::Failed, ec.message());
    timer_.expires_after(timeout);
    timer_.async_wait([self = shared_from_this()](error_code e) {
      if (!e) self->Finish(NetOutcome::TimedOut, "The operation has timed out.");
    });
    socket_.async_send(asio::buffer(payload_), [self = shared_from_this()](error_code e, std::size_t) {
      if (e) return self->Finish(NetOutcome::Failed, e.message());
      self->socket_.async_receive(asio::buffer(self->reply_), [self](error_code e2, std::size_t n) {
        if (e2) return self->Finish(NetOutcome::Failed, e2.message());
        // The buffer was created with max_reply bytes; a 48-byte reply in a 512-byte buffer is cut
        // to 48 here.
        self->reply_.resize(n);
        self->Finish(NetOutcome::Success, "");
      });
    });
  }

  void Cancel() override {
    asio::post(io_, [self = shared_from_this()] { self->Finish(NetOutcome::Cancelled, "Operation canceled"); });
  }

 private:
  // The first caller wins among reply, timeout, failure and Cancel. Closing the socket makes a
  // pending send or receive complete with an error; its handler calls Finish again and is stopped
  // by finished_.
  void Finish(NetOutcome outcome, std::string error) {
    if (finished_) return;
    finished_ = true;
    timer_.cancel();
    error_code ignored;
    socket_.close(ignored);
    DatagramResult result;
    result.outcome = outcome;
    result.error = std::move(error);
    // On other outcomes a receive may still be pending into reply_, so the buffer stays with the
    // object, which that handler keeps alive.
    if (outcome == NetOutcome::Success) result.reply = std::move(reply_);
    auto done = std::move(done_);
    done(std::move(result));
  }

  asio::io_context& io_;
  asio::ip::udp::socket socket_;
  asio::steady_timer timer_;
  std::vector<std::uint8_t> payload_;
  std::vector<std::uint8_t> reply_;
  std::function<void(DatagramResult)> done_;
  bool finished_ = false;
};

}  // namespace

std::shared_ptr<NetCall> ResolveHost(asio::io_context& io, std::string host, std::function<void(ResolveResult)> done) {
  auto call = std::make_shared<Resolve>(io, std::move(done));
  // Posted before the handle is returned, so a Cancel from the caller queues behind Start.
  asio::post(io, [call, host = std::move(host)] { call->Start(host); });
  return call;
}

std::shared_ptr<NetCall> ExchangeDatagram(asio::io_context& io, asio::ip::udp::endpoint endpoint,
                                          std::vector<std::uint8_t> payload, std::chrono::milliseconds timeout,
                                          std::size_t max_reply, std::function<void(DatagramResult)> done) {
  auto call = std::make_shared<Exchange>(io, std::move(payload), max_reply, std::move(done));
  asio::post(io, [call, endpoint, timeout] { call->Start(endpoint, timeout); });
  return call;
}

}  // namespace bc::net
