#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_listener.h"

namespace bc::testsupport {

// A loopback HTTP server for tests: answers through routes (method and path)
// and records every request it received.
class HttpTestServer {
 public:
  using Route = std::function<net::ListenerResponse(const net::ListenerRequest&)>;
  // A route that answers through the responder, now or later.
  using DeferredRoute = std::function<void(const net::ListenerRequest&, net::HttpListener::Responder)>;

  HttpTestServer();

  // An exact method and path; a later route for the same pair replaces it.
  void On(std::string method, std::string path, Route route);
  // The same fixed answer for every call of the route.
  void OnJson(std::string method, std::string path, int status, std::string body);
  // Bytes sent as they are for every call of the route, then the connection
  // closes: status lines, interim answers and framing of the test's choosing.
  void OnRaw(std::string method, std::string path, std::string answer);
  // A request of this route may wait without holding up other connections.
  void OnDeferred(std::string method, std::string path, DeferredRoute route);
  // Closes every connection; the destructor does it too.
  void Stop() { listener_->Stop(); }

  std::string BaseAddress() const { return listener_->BaseAddress(); }
  std::string Url(std::string_view path_and_query) const { return BaseAddress() + std::string(path_and_query); }
  std::vector<net::ListenerRequest> Requests() const;
  std::size_t RequestCount() const;

 private:
  void Handle(const net::ListenerRequest& request, const net::HttpListener::Responder& respond);

  struct Entry {
    std::string method;
    std::string path;
    DeferredRoute route;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> routes_;
  std::vector<net::ListenerRequest> requests_;
  std::unique_ptr<net::HttpListener> listener_;  // last: stops before the routes go
};

}  // namespace bc::testsupport
