#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sim_framework/session/communicator.h"

namespace bc::fw {

// Devices of one process joined by in-memory queues (tests and local
// play). Each endpoint can delay what it receives by a number of its own
// Service calls, or hold it entirely, to model a late peer.
class InProcessNetwork {
 public:
  class Endpoint : public Communicator {
   public:
    void Send(std::vector<std::byte> message) override;
    std::optional<std::vector<std::byte>> Receive() override;
    void Service() override;

    // Messages reach this endpoint only after this many of its Service calls.
    void SetLatency(int services) { latency_ = services < 0 ? 0 : services; }
    void SetHeld(bool held) { held_ = held; }
    // Drops everything waiting for this endpoint (a device that left).
    void DropPending() { inbox_.clear(); }
    std::size_t Pending() const { return inbox_.size(); }

   private:
    friend class InProcessNetwork;
    struct Message {
      std::vector<std::byte> Bytes;
      int Age = 0;
    };
    InProcessNetwork* network_ = nullptr;
    std::deque<Message> inbox_;
    int latency_ = 0;
    bool held_ = false;
  };

  // A new endpoint joined to every existing one.
  Endpoint& AddEndpoint();
  std::size_t Count() const { return endpoints_.size(); }

 private:
  std::vector<std::unique_ptr<Endpoint>> endpoints_;
};

}  // namespace bc::fw
