/*
 * Copies a sent message into the inboxes of the other endpoints, where Service ages it until
 * Receive may release it.
 */
#include "platform/sim_framework/session/in_process_network.h"

namespace bc::fw {

InProcessNetwork::Endpoint& InProcessNetwork::AddEndpoint() {
  endpoints_.push_back(std::make_unique<Endpoint>());
  endpoints_.back()->network_ = this;
  return *endpoints_.back();
}

void InProcessNetwork::Endpoint::Send(std::vector<std::byte> message) {
  for (const auto& other : network_->endpoints_) {
    if (other.get() != this) other->inbox_.push_back({message, 0});
  }
}

void InProcessNetwork::Endpoint::Service() {
  for (auto& m : inbox_) ++m.Age;
}

std::optional<std::vector<std::byte>> InProcessNetwork::Endpoint::Receive() {
  // Testing just the front keeps the order; with latency 2, a message is readable after its second
  // Service call.
  if (held_ || inbox_.empty() || inbox_.front().Age < latency_) return std::nullopt;
  auto bytes = std::move(inbox_.front().Bytes);
  inbox_.pop_front();
  return bytes;
}

}  // namespace bc::fw
