#pragma once

#include <boost/url/url.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/text_map.h"
#include "support/http/middleware.h"

namespace bc::support::http {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

// "GET", "POST", "PUT", "PATCH", "DELETE"
const char* HttpMethodName(HttpMethod method);

// One call travelling through the middlewares; owned by the call.
class HttpRequestContext {
 public:
  HttpRequestContext(std::vector<std::shared_ptr<IHttpMiddleware>> middlewares, boost::urls::url uri,
                     HttpMethod method, std::optional<core::Json> body,
                     std::shared_ptr<IMiddlewareContext> middleware_context);

  boost::urls::url Uri;
  std::optional<core::Json> Body;
  HttpMethod Method = HttpMethod::Get;
  std::string ContentType = "application/json";
  std::shared_ptr<IMiddlewareContext> MiddlewareContext;

  bool HasBody() const { return Body.has_value(); }
  const core::TextMap& RequestHeaders() const { return headers_; }
  bool HasNextMiddleware() const { return position_ + 1 < static_cast<int>(middlewares_.size()); }
  int Position() const { return position_; }

  void SetHeader(std::string_view key, std::string_view value) { headers_.Set(key, value); }
  void AppendHeaders(const core::TextMap& pairs);
  void AppendQueryParam(std::string_view key, std::string_view value);

  // Moves on by one and returns that middleware.
  std::shared_ptr<IHttpMiddleware> MoveNextMiddleware();
  // Puts the position on `middleware` (-1 when it is not in the chain), so
  // that the next `next` runs every middleware after it once more.
  void ResetMiddleware(const IHttpMiddleware* middleware);

 private:
  core::TextMap headers_;
  int position_ = -1;
  std::vector<std::shared_ptr<IHttpMiddleware>> middlewares_;
};

}  // namespace bc::support::http
