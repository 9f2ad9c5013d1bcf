/*
 * Holds the state of one call: its address, headers and body, and the position in its middleware
 * chain.
 */
#include "support/http/http_request_context.h"

#include "platform/core/errors.h"
#include "support/http/query_rule.h"

namespace bc::support::http {

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Put:
      return "PUT";
    case HttpMethod::Patch:
      return "PATCH";
    case HttpMethod::Delete:
      return "DELETE";
  }
  // Reached only by a value outside the enumeration.
  return "GET";
}

HttpRequestContext::HttpRequestContext(std::vector<std::shared_ptr<IHttpMiddleware>> middlewares,
                                       boost::urls::url uri, HttpMethod method, std::optional<core::Json> body,
                                       std::shared_ptr<IMiddlewareContext> middleware_context)
    : Uri(std::move(uri)),
      Body(std::move(body)),
      Method(method),
      MiddlewareContext(std::move(middleware_context)),
      middlewares_(std::move(middlewares)) {}

void HttpRequestContext::AppendHeaders(const core::TextMap& pairs) {
  for (const auto& [key, value] : pairs) SetHeader(key, value);
}

// Rewrites the whole query, not just its end: adding a=2 to "a=1" gives "a=1%2c2".
void HttpRequestContext::AppendQueryParam(std::string_view key, std::string_view value) {
  core::TextMap pair;
  pair.Set(key, value);
  AppendQueryPairs(Uri, pair);
}

std::shared_ptr<IHttpMiddleware> HttpRequestContext::MoveNextMiddleware() {
  if (!HasNextMiddleware()) throw core::InvalidOperationException("No middleware is left in the chain.");
  // The position starts at -1, so the first move returns index 0.
  return middlewares_[static_cast<std::size_t>(++position_)];
}

// The position does not step back when a middleware returns, so one that wants to repeat the call
// resets to itself first. In a chain A, B, C the position is 2 after C ran; resetting to B makes
// it 1, and the next move returns C again. Objects are compared by address, and the first match
// counts.
void HttpRequestContext::ResetMiddleware(const IHttpMiddleware* middleware) {
  position_ = -1;
  for (std::size_t i = 0; i < middlewares_.size(); ++i) {
    if (middlewares_[i].get() == middleware) {
      position_ = static_cast<int>(i);
      return;
    }
  }
}

}  // namespace bc::support::http
