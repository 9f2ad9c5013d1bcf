#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace bc::fw {

// How a session reaches the other devices: whole messages, in order,
// delivered to every other device of the run. Service is called once per
// session update before messages are read.
class Communicator {
 public:
  virtual ~Communicator() = default;
  virtual void Send(std::vector<std::byte> message) = 0;
  virtual std::optional<std::vector<std::byte>> Receive() = 0;
  virtual void Service() {}
};

}  // namespace bc::fw
