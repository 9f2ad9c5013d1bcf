#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/text_map.h"

namespace bc::net {

struct ListenerRequest {
  std::string method;
  std::string target;  // path and query as received
  std::string path;    // decoded path
  core::TextMap query;  // decoded query pairs; a repeated key keeps its last value
  core::TextMap headers;  // a repeated field keeps its last value
  // Every header field in the order received, repeated names included.
  std::vector<std::pair<std::string, std::string>> header_fields;
  std::string body;
};

struct ListenerResponse {
  int status = 200;
  core::TextMap headers;
  std::string body;
  std::string content_type = "application/json";
  // When set, these bytes go out as they are instead of the answer above and
  // the connection closes after them: for answers no formatter would write.
  std::optional<std::string> raw;
  // When set, nothing is sent: the connection closes, as a server that goes
  // away mid-exchange would leave it.
  bool drop = false;
};

// An HTTP/1.1 server on 127.0.0.1 with its own thread. Port 0 picks a free
// port. The handler runs on the listener's thread, one request at a time; a
// handler that throws before answering answers 500. Request bodies over `max_body` get 413.
class HttpListener {
 public:
  using Handler = std::function<ListenerResponse(const ListenerRequest&)>;
  // Sends the answer of one request, from any thread, also later than the
  // handler's return. Only the first call answers; later ones are ignored.
  // Dropping it unanswered leaves the connection open until the listener stops.
  using Responder = std::function<void(ListenerResponse)>;
  // A handler that may answer later, so that one waiting request does not
  // hold up the requests of other connections.
  using DeferredHandler = std::function<void(const ListenerRequest&, Responder)>;

  explicit HttpListener(Handler handler, std::uint16_t port = 0, std::size_t max_body = 1024 * 1024);
  explicit HttpListener(DeferredHandler handler, std::uint16_t port = 0, std::size_t max_body = 1024 * 1024);
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  std::uint16_t Port() const;
  // "http://127.0.0.1:<port>"
  std::string BaseAddress() const;
  // Stops accepting and closes every connection; the destructor calls it.
  void Stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace bc::net
