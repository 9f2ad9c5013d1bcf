#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/udp_exchange.h"

namespace bc::net {

struct EchoResult {
  NetOutcome outcome = NetOutcome::Failed;
  std::int64_t round_trip_ms = -1;  // whole milliseconds from request to reply
  std::string error;
};

// One ICMP echo to an IPv4 address. Opens a raw ICMP socket where the process
// may, else an unprivileged ping socket; when neither opens the echo fails.
std::shared_ptr<NetCall> SendIcmpEcho(boost::asio::io_context& io, boost::asio::ip::address_v4 target,
                                      std::chrono::milliseconds timeout, std::function<void(EchoResult)> done);

}  // namespace bc::net
