/*
 * Logs a call on its way through the middleware chain: the request before the rest of the chain
 * runs, the response after it. Headers and bodies go through formatters that share one name test,
 * which decides what is masked. The formatters work on copies, so the data that is sent or
 * returned stays as it was.
 */
#include "support/http/logging_verbose_middleware.h"

#include <algorithm>
#include <cctype>

#include "platform/core/format.h"
#include "support/http/http_request_context.h"
#include "support/http/http_response_context.h"
#include "support/http/http_status_name.h"

namespace bc::support::http {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Walks objects and arrays to any depth. A secret member is replaced whole, even when it holds an
// object or array; other plain values stay. {"user":{"accessToken":"abc","age":5}} keeps age and
// gets "***" for accessToken.
void MaskMembers(core::Json& json) {
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      if (LoggingVerboseMiddleware::IsSecretName(key)) {
        value = LoggingVerboseMiddleware::kMask;
      } else {
        MaskMembers(value);
      }
    }
  } else if (json.is_array()) {
    for (auto& item : json) MaskMembers(item);
  }
}

}  // namespace

// Ignores case and finds the words anywhere in the name: "X-Refresh-Token" is lowered to
// "x-refresh-token" and matches "token". "authorization" must be the whole name.
bool LoggingVerboseMiddleware::IsSecretName(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "authorization") return true;
  for (const char* word : {"token", "password", "secret", "credential"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

std::string LoggingVerboseMiddleware::FormatHeaders(const core::TextMap& headers) {
  std::string text;
  for (const auto& [key, value] : headers) {
    text += "  " + key + ": " + (IsSecretName(key) ? std::string(kMask) : value) + "\n";
  }
  return text;
}

// Takes the JSON by value because masking changes it; a reference would let the mask reach the
// body being sent.
std::string LoggingVerboseMiddleware::FormatJson(core::Json json) {
  MaskMembers(json);
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default one
  // would throw and fail the call.
  return json.dump(2, ' ', false, core::Json::error_handler_t::replace);
}

std::string LoggingVerboseMiddleware::FormatBody(std::string_view text) {
  // A body that is not JSON is written as text, so the log never fails a call.
  core::Json json = core::Json::parse(text.begin(), text.end(), nullptr, false);
  // With exceptions off, a parse error gives a discarded value. An empty body is such a case and
  // comes out as empty text.
  if (!json.is_discarded()) return FormatJson(std::move(json));
  // Broken JSON (cut short, a stray control byte) cannot be masked member by
  // member; when it names a secret member it is withheld whole.
  if (IsSecretName(text)) return core::Format("<{0} bytes withheld: not JSON, names a secret member>", text.size());
  return std::string(text);
}

async::Task<HttpResponseContext> LoggingVerboseMiddleware::ProcessAsync(HttpRequestContext& reqCtx,
                                                                        MiddlewareNextHandler next,
                                                                        async::CancellationToken) {
  if (logger_->IsEnableFlags(LogLevel::Verbose)) LogRequest(reqCtx);
  HttpResponseContext response = co_await next(reqCtx);
  // Asked again because the level may have changed during the wait. If `next` throws, no response
  // is logged.
  if (logger_->IsEnableFlags(LogLevel::Verbose)) LogResponse(response);
  co_return response;
}

void LoggingVerboseMiddleware::LogRequest(const HttpRequestContext& reqCtx) {
  const std::string method = HttpMethodName(reqCtx.Method);
  std::string message = core::Format("--> {0} {1}\n", method, std::string(reqCtx.Uri.buffer()));
  message += "Headers:\n" + FormatHeaders(reqCtx.RequestHeaders());
  if (reqCtx.HasBody()) message += "Request Body:\n" + FormatJson(*reqCtx.Body) + "\n";
  message += core::Format("--> END {0}\n", method);
  logger_->Verbose(message);
}

void LoggingVerboseMiddleware::LogResponse(const HttpResponseContext& response) {
  std::string message =
      core::Format("<-- {0} {1} {2}\n", response.StatusCode, HttpStatusName(response.StatusCode), response.Uri);
  message += "Response Body:\n" + FormatBody(response.BodyText()) + "\n";
  message += "Headers:\n" + FormatHeaders(response.ResponseHeaders);
  logger_->Verbose(message);
}

}  // namespace bc::support::http
