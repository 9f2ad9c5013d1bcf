#pragma once

#include <functional>
#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::support::http {

class HttpRequestContext;
struct HttpResponseContext;

// Marker of per-call objects that middlewares may inspect.
class IMiddlewareContext {
 public:
  virtual ~IMiddlewareContext() = default;
};

// Asks the event-log header middleware for the id of the session about to start.
class EventLogPayloadHeadersMiddlewareCtx : public IMiddlewareContext {
 public:
  bool UseNextSessionId = false;
};

// Runs the rest of the chain from the context's current position.
using MiddlewareNextHandler = std::function<async::Task<HttpResponseContext>(HttpRequestContext&)>;

class IHttpMiddleware {
 public:
  virtual ~IHttpMiddleware() = default;
  virtual async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                        async::CancellationToken cancellationToken) = 0;
};

}  // namespace bc::support::http
