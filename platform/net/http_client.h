#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>
#include <memory>

#include "platform/net/http_types.h"

namespace bc::net {

// A running exchange; Cancel ends it with HttpOutcome::Cancelled unless it has
// finished already. Safe from any thread.
class HttpCall {
 public:
  virtual ~HttpCall() = default;
  virtual void Cancel() = 0;
};

using HttpCompletion = std::function<void(HttpResponse)>;

// Sends one request over HTTP or HTTPS (certificates verified against the
// system store, host name checked). `done` runs exactly once, on the thread
// that runs `io`; failures are reported in the response, never thrown.
std::shared_ptr<HttpCall> SendHttpRequest(boost::asio::io_context& io, HttpRequest request, HttpCompletion done);

}  // namespace bc::net
