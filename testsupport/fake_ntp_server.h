#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace bc::testsupport {

// An SNTP server on 127.0.0.1 (a free UDP port) with its own thread. Every
// request gets the configured reply: a 48-byte packet with the given transmit
// time-stamp, or raw bytes.
class FakeNtpServer {
 public:
  FakeNtpServer();
  ~FakeNtpServer();
  FakeNtpServer(const FakeNtpServer&) = delete;
  FakeNtpServer& operator=(const FakeNtpServer&) = delete;

  std::uint16_t Port() const { return port_; }
  void ReplyWithTransmitTime(std::uint32_t seconds, std::uint32_t fraction);
  void ReplyWithBytes(std::vector<std::uint8_t> bytes);
  // Reads requests without answering them.
  void StaySilent();
  std::size_t RequestCount() const { return requests_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::uint16_t port_ = 0;
  std::atomic<std::size_t> requests_{0};
};

}  // namespace bc::testsupport
