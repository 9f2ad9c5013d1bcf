#pragma once

#include <boost/url/url.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/json.h"
#include "platform/core/text_map.h"
#include "support/http/http_request_context.h"
#include "support/http/http_response_context.h"
#include "support/http/middleware.h"

namespace bc::support::http {

using Query = std::optional<core::TextMap>;
using Headers = std::optional<core::TextMap>;
using MiddlewareContextPtr = std::shared_ptr<IMiddlewareContext>;

// The HTTP client for JSON services: every call runs the client's middlewares
// in order and ends in the engine's web request on the main thread. A status
// is never an error; status 0 means no response came. No retry, no time-out.
class VelmoraWebRequest {
 public:
  VelmoraWebRequest(std::optional<boost::urls::url> base_address,
                    std::vector<std::shared_ptr<IHttpMiddleware>> middlewares);

  const std::optional<boost::urls::url>& BaseAddress() const { return base_address_; }
  void SetBaseAddress(std::optional<boost::urls::url> address) { base_address_ = std::move(address); }
  const std::vector<std::shared_ptr<IHttpMiddleware>>& Middlewares() const { return middlewares_; }

  async::Task<HttpResponseContext> GetAsync(std::string_view uri, Query queryParams = {}, Headers headers = {},
                                            MiddlewareContextPtr middlewareContext = {},
                                            async::CancellationToken cancellationToken = {});
  async::Task<HttpResponseContext> PostAsync(std::string_view uri, std::optional<core::Json> requestBody,
                                             Headers headers = {}, MiddlewareContextPtr middlewareContext = {},
                                             async::CancellationToken cancellationToken = {});
  async::Task<HttpResponseContext> PutAsync(std::string_view uri, std::optional<core::Json> requestBody,
                                            Headers headers = {}, MiddlewareContextPtr middlewareContext = {},
                                            async::CancellationToken cancellationToken = {});
  async::Task<HttpResponseContext> PatchAsync(std::string_view uri, std::optional<core::Json> requestBody,
                                              Headers headers = {}, MiddlewareContextPtr middlewareContext = {},
                                              async::CancellationToken cancellationToken = {});
  async::Task<HttpResponseContext> DeleteAsync(std::string_view uri, Query queryParams = {}, Headers headers = {},
                                               MiddlewareContextPtr middlewareContext = {},
                                               async::CancellationToken cancellationToken = {});

  // Runs the chain from the context's position: the next middleware, or the
  // transport when none is left.
  static async::Task<HttpResponseContext> InvokeMiddlewareChain(HttpRequestContext& reqCtx,
                                                                async::CancellationToken cancellationToken);
  // The last link: one engine web request on the main thread.
  static async::Task<HttpResponseContext> SendWebRequestAsync(HttpRequestContext& reqCtx,
                                                              async::CancellationToken cancellationToken);

 private:
  async::Task<HttpResponseContext> Call(HttpMethod method, std::string_view uri, std::optional<core::Json> body,
                                        const Query& queryParams, const Headers& headers,
                                        MiddlewareContextPtr middlewareContext,
                                        async::CancellationToken cancellationToken);

  std::optional<boost::urls::url> base_address_;
  std::vector<std::shared_ptr<IHttpMiddleware>> middlewares_;
};

class VelmoraWebRequestBuilder {
 public:
  VelmoraWebRequestBuilder& UseBaseAddress(std::string_view uri);
  VelmoraWebRequestBuilder& AddMiddleware(std::shared_ptr<IHttpMiddleware> middleware, int order);
  // The middlewares sorted by order, equal orders in the order of adding; the
  // client keeps the list of this moment.
  VelmoraWebRequest Build() const;

 private:
  std::optional<boost::urls::url> base_address_;
  std::vector<std::pair<int, std::shared_ptr<IHttpMiddleware>>> middlewares_;
};

}  // namespace bc::support::http
