#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace bc::engine {

// One ICMP echo, sent on the network I/O thread when constructed. IsDone and
// Time may be polled from any thread; Time is the round trip in whole
// milliseconds, -1 until a reply came (and for ever when none came).
class Ping {
 public:
  explicit Ping(const std::string& ip, int timeout_ms = 4000);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  bool IsDone() const;
  int Time() const;
  const std::string& Ip() const { return ip_; }
  // Stops waiting for the reply.
  void DestroyPing();

 private:
  struct State;
  std::string ip_;
  std::shared_ptr<State> state_;
};

}  // namespace bc::engine
