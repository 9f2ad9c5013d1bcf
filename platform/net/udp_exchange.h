#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bc::net {

enum class NetOutcome { Success, Failed, TimedOut, Cancelled };

struct ResolveResult {
  NetOutcome outcome = NetOutcome::Failed;
  std::vector<boost::asio::ip::address> addresses;  // in the resolver's order
  std::string error;
};

struct DatagramResult {
  NetOutcome outcome = NetOutcome::Failed;
  std::vector<std::uint8_t> reply;  // the first datagram received
  std::string error;
};

// Handle of a running network operation; Cancel is safe from any thread and
// ends the operation as Cancelled unless it has finished.
class NetCall {
 public:
  virtual ~NetCall() = default;
  virtual void Cancel() = 0;
};

// Looks the name up (an address literal resolves to itself). `done` runs once
// on the io_context's thread.
std::shared_ptr<NetCall> ResolveHost(boost::asio::io_context& io, std::string host,
                                     std::function<void(ResolveResult)> done);

// Sends one datagram from a connected UDP socket and waits for one reply of at
// most `max_reply` bytes (longer datagrams are cut), up to `timeout`.
std::shared_ptr<NetCall> ExchangeDatagram(boost::asio::io_context& io, boost::asio::ip::udp::endpoint endpoint,
                                          std::vector<std::uint8_t> payload, std::chrono::milliseconds timeout,
                                          std::size_t max_reply, std::function<void(DatagramResult)> done);

}  // namespace bc::net
