#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/core/text_map.h"

namespace bc::net {

// Largest response body read into memory; a longer answer fails as a data error.
inline constexpr std::size_t kDefaultMaxResponseBody = 64u * 1024u * 1024u;

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // absolute http:// or https:// address
  core::TextMap headers;
  std::string body;          // sent only when non-empty or when content_type is set
  std::string content_type;  // "Content-Type" of the body, when given
  std::chrono::milliseconds timeout{0};  // whole exchange; 0 waits without limit
  std::size_t max_response_body = kDefaultMaxResponseBody;
};

enum class HttpOutcome {
  Success,              // a response with a status below 400
  ConnectionError,      // no response: bad address, resolve, connect, TLS, time-out
  ProtocolError,        // a response with status 400 or more
  DataProcessingError,  // a response that could not be read (too large, malformed, a status
                        // outside 100-599, a switch of protocol nobody asked for)
  Cancelled,
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::ConnectionError;
  int status = 0;  // 0 when no response arrived
  std::string body;
  core::TextMap headers;  // repeated header fields joined with ", "
  std::string error;      // empty on success
};

}  // namespace bc::net
