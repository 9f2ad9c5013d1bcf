#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace bc::net {
class HttpListener;
}

namespace bc::auth {

// Receives the result that a desktop sign-in page posts back from the system
// browser. Listens on 127.0.0.1 only, though its address text says
// "localhost": the hosted page posts to that text. Requests are handled on
// the listener's thread, one at a time; the body handlers run there too.
class LocalServer {
 public:
  using BodyHandler = std::function<void(const std::string& body)>;

  // `localServerUri` is "http://localhost:<port>/"; `allowedOrigin` the origin
  // (scheme, host, port) of the sign-in page. Does not listen yet.
  LocalServer(std::string localServerUri, std::string allowedOrigin);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Starts listening unless it already does; a port that cannot be bound
  // raises the listener's error.
  void StartServer();
  void StopServer();
  bool IsRunning() const;

  // The body event. A handler added again under the same key is kept once.
  void AddReceivedResponseData(core::HandlerKey key, BodyHandler handler);
  void RemoveReceivedResponseData(const core::HandlerKey& key);
  std::size_t ReceivedResponseDataCount() const;
  void OnReceivedResponseData(const std::string& body);

  const std::string& Uri() const { return uri_; }
  std::uint16_t Port() const { return port_; }
  const std::string& AllowedOrigin() const { return allowed_origin_; }

 private:
  struct Impl;
  std::string uri_;
  std::string allowed_origin_;
  std::uint16_t port_ = 0;
  std::shared_ptr<Impl> impl_;
};

}  // namespace bc::auth
