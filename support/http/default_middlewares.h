#pragma once

#include "platform/core/text_map.h"
#include "support/http/middleware.h"

namespace bc::support::http {

// Adds each default header the call did not set itself.
class DefaultHeadersMiddleware : public IHttpMiddleware {
 public:
  explicit DefaultHeadersMiddleware(core::TextMap defaultHeaders) : defaults_(std::move(defaultHeaders)) {}
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken cancellationToken) override;

 private:
  core::TextMap defaults_;
};

// Adds each default query parameter whose key the address does not have.
class DefaultQueryParamsMiddleware : public IHttpMiddleware {
 public:
  explicit DefaultQueryParamsMiddleware(core::TextMap defaultQueryParams) : defaults_(std::move(defaultQueryParams)) {}
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken cancellationToken) override;

 private:
  core::TextMap defaults_;
};

// "Velmora-AccountId" from the session values and "Velmora-GameId".
class VelmoraHeadersMiddleware : public IHttpMiddleware {
 public:
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken cancellationToken) override;
};

// The event-log payload headers: game, platform, country, version, environment,
// device id and the session figures.
class EventLogPayloadHeadersMiddleware : public IHttpMiddleware {
 public:
  EventLogPayloadHeadersMiddleware();
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken cancellationToken) override;

 private:
  std::string os_;
  std::string game_id_;
  std::string env_;
  std::shared_ptr<std::string> version_;
};

}  // namespace bc::support::http
