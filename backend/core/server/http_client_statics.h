#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/core/json.h"
#include "platform/net/http_types.h"

namespace bc::backend {

struct HttpDefaultConfiguration {
  static constexpr int timeOut = 15;  // seconds
  static constexpr std::string_view contentType = "application/json";
};

// What a server learns from one HTTP exchange.
struct HttpResponseContext {
  int errorCode = 0;                         // the HTTP status code
  std::optional<std::string> resultMessage;  // the body of a 2xx answer, else none

  friend bool operator==(const HttpResponseContext&, const HttpResponseContext&) = default;
};

// One HTTP client shared by the whole process; concurrent requests are
// fine, and none carries headers it did not set itself.
class HttpClientStatics {
 public:
  // Until one of these runs, a request waits at most kClientDefaultTimeout.
  static constexpr std::chrono::seconds kClientDefaultTimeout{100};
  static void Initialize(std::chrono::seconds timeout);
  static void SetTimeout(std::chrono::seconds timeout);
  static std::chrono::seconds Timeout();

  // A 2xx answer gives (status, body); another status is logged and gives
  // (status, none). No answer at all raises "response is error [url:...]";
  // every failure is logged and raised as a core::Exception with its text.
  static async::Task<HttpResponseContext> SendRequest(net::HttpRequest msg);

  // {"request": {...}, "response": {"HttpStatusCode", "ReasonPhrase", "Content"}}
  // for a log line. The values of the "Authorization" and "appSecret" headers
  // are replaced, and the request body is left out: both carry credentials.
  static core::Json GetHttpLogParam(const net::HttpRequest& request, const net::HttpResponse& response);
};

}  // namespace bc::backend
