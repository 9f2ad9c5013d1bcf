#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/core/text_map.h"
#include "support/log/vlog_impl.h"
#include "support/http/middleware.h"

namespace bc::support::http {

// Writes each request and response as one Verbose line each, when the
// logger has Verbose on. Secrets never reach the log: the "Authorization"
// header and every header or JSON member whose name holds token, password,
// secret or credential are written masked.
class LoggingVerboseMiddleware : public IHttpMiddleware {
 public:
  // The logger must outlive the middleware (package loggers live for the process).
  explicit LoggingVerboseMiddleware(VLogImpl& logger) : logger_(&logger) {}
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken cancellationToken) override;

  static constexpr std::string_view kMask = "***";
  static bool IsSecretName(std::string_view name);
  static std::string FormatHeaders(const core::TextMap& headers);
  // Indented JSON with secret members masked; text that is not JSON as it
  // is, unless it names a secret member (then only its size).
  static std::string FormatBody(std::string_view text);
  static std::string FormatJson(core::Json json);

 private:
  void LogRequest(const HttpRequestContext& reqCtx);
  void LogResponse(const HttpResponseContext& response);

  VLogImpl* logger_;
};

}  // namespace bc::support::http
