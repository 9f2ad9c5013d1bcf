#include "backend/core/server/http_client_statics.h"

#include <boost/beast/http/status.hpp>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>

#include "backend/core/log/nim_log.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/net/http_client.h"
#include "platform/net/io_thread.h"

namespace bc::backend {
namespace {

constexpr std::string_view kRedacted = "[redacted]";
constexpr std::string_view kSecretHeaders[] = {"authorization", "appsecret"};

std::atomic<std::int64_t>& TimeoutSeconds() {
  static std::atomic<std::int64_t> seconds{HttpClientStatics::kClientDefaultTimeout.count()};
  static core::StaticReset reset{"backend.HttpClientStatics",
                                 [] { seconds = HttpClientStatics::kClientDefaultTimeout.count(); }};
  return seconds;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsSecretHeader(std::string_view name) {
  const auto lower = Lower(name);
  return std::find(std::begin(kSecretHeaders), std::end(kSecretHeaders), lower) != std::end(kSecretHeaders);
}

std::string ReasonPhrase(int status) {
  if (status <= 0) return {};
  const auto code = boost::beast::http::int_to_status(static_cast<unsigned>(status));
  if (code == boost::beast::http::status::unknown) return {};
  return std::string(boost::beast::http::obsolete_reason(code));
}

// Statuses whose usual one-word name is not their reason phrase without blanks.
struct RenamedStatus {
  int status;
  std::string_view name;
};
constexpr RenamedStatus kRenamedStatuses[] = {
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {416, "RequestedRangeNotSatisfiable"},
    {505, "HttpVersionNotSupported"},
};

// The status as one word ("NotFound"), or its number when it has no name.
std::string StatusName(int status) {
  for (const auto& renamed : kRenamedStatuses) {
    if (renamed.status == status) return std::string(renamed.name);
  }
  auto name = ReasonPhrase(status);
  if (name.empty()) return std::to_string(status);
  std::erase(name, ' ');
  std::erase(name, '-');
  return name;
}

// A body is logged as text even when it is not UTF-8: each ill-formed
// sequence becomes U+FFFD, so dumping the log parameters cannot throw.
std::string LenientText(const std::string& body) {
  std::string text;
  icu::UnicodeString::fromUTF8(body).toUTF8String(text);
  return text;
}

async::Task<net::HttpResponse> Exchange(net::HttpRequest request) {
  async::TaskCompletionSource<net::HttpResponse> done;
  auto on_done = [done](net::HttpResponse response) { done.TrySetResult(std::move(response)); };
  auto call = net::SendHttpRequest(net::IoThread::Shared().Context(), std::move(request), std::move(on_done));
  auto response = co_await done.GetTask();
  co_return response;
}

HttpResponseContext ToContext(const net::HttpRequest& request, net::HttpResponse response) {
  if (response.outcome == net::HttpOutcome::ConnectionError || response.outcome == net::HttpOutcome::Cancelled) {
    std::string message = "response is error [url:";
    message.append(request.url).append("]");
    throw core::Exception(message);
  }
  if (response.outcome == net::HttpOutcome::DataProcessingError) throw core::Exception(response.error);
  if (response.status < 200 || response.status > 299) {
    std::string message = "Failed to recv response message [statusCode:";
    message.append(StatusName(response.status)).append("]");
    NimLog::InternalError(message);
    return HttpResponseContext{response.status, std::nullopt};
  }
  return HttpResponseContext{response.status, std::move(response.body)};
}

}  // namespace

void HttpClientStatics::Initialize(std::chrono::seconds timeout) { SetTimeout(timeout); }

void HttpClientStatics::SetTimeout(std::chrono::seconds timeout) { TimeoutSeconds() = timeout.count(); }

std::chrono::seconds HttpClientStatics::Timeout() { return std::chrono::seconds(TimeoutSeconds().load()); }

async::Task<HttpResponseContext> HttpClientStatics::SendRequest(net::HttpRequest msg) {
  msg.timeout = Timeout();
  std::string failure;
  try {
    auto response = co_await Exchange(msg);
    co_return ToContext(msg, std::move(response));
  } catch (const std::exception& error) {
    failure = error.what();
  }
  NimLog::InternalError(failure);
  throw core::Exception(failure);
}

core::Json HttpClientStatics::GetHttpLogParam(const net::HttpRequest& request, const net::HttpResponse& response) {
  core::Json headers = core::Json::object();
  for (const auto& [name, value] : request.headers) {
    headers[name] = IsSecretHeader(name) ? std::string(kRedacted) : value;
  }
  core::Json logged_request = core::Json::object();
  logged_request["Method"] = request.method;
  logged_request["RequestUri"] = request.url;
  logged_request["Headers"] = std::move(headers);
  logged_request["ContentType"] = request.content_type;
  core::Json logged_response = core::Json::object();
  logged_response["HttpStatusCode"] = response.status;
  logged_response["ReasonPhrase"] = ReasonPhrase(response.status);
  logged_response["Content"] = LenientText(response.body);
  core::Json param = core::Json::object();
  param["request"] = std::move(logged_request);
  param["response"] = std::move(logged_response);
  return param;
}

}  // namespace bc::backend
