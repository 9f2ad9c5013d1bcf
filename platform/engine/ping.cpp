/*
 * Sends one ICMP echo and lets callers poll for its outcome. The constructor starts the call, its
 * callback fills in the shared State, and IsDone and Time read from there.
 */
#include "platform/engine/ping.h"

#include <boost/asio/ip/address_v4.hpp>

#include "platform/net/icmp_echo.h"
#include "platform/net/io_thread.h"

namespace bc::engine {

// The callback holds its own shared_ptr to this, so a reply that arrives after the Ping is gone
// still writes to live memory.
struct Ping::State {
  std::atomic<bool> done{false};
  std::atomic<int> time{-1};
  std::shared_ptr<net::NetCall> call;
};

Ping::Ping(const std::string& ip, int timeout_ms) : ip_(ip), state_(std::make_shared<State>()) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address_v4(ip, ec);
  if (ec) {
    state_->done = true;  // not an IPv4 address: done without a reply
    return;
  }
  state_->call = net::SendIcmpEcho(net::IoThread::Shared().Context(), address,
                                   std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : 4000),
                                   [state = state_](net::EchoResult result) {
                                     if (result.outcome == net::NetOutcome::Success) {
                                       // Stored before done, so a poller that sees done also sees
                                       // the time. Any other outcome leaves it at -1.
                                       state->time = static_cast<int>(result.round_trip_ms);
                                     }
                                     state->done = true;
                                   });
}

Ping::~Ping() { DestroyPing(); }

bool Ping::IsDone() const { return state_->done; }
int Ping::Time() const { return state_->time; }

void Ping::DestroyPing() {
  // There is no call when the address could not be parsed.
  if (state_->call) state_->call->Cancel();
}

}  // namespace bc::engine
