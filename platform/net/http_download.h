#pragma once

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/text_map.h"
#include "platform/net/http_client.h"
#include "platform/net/http_types.h"

namespace bc::net {

struct HttpDownloadRequest {
  std::string url;  // absolute http:// or https:// address, fetched with GET
  core::TextMap headers;
  std::filesystem::path file;  // created or replaced once a 2xx answer arrives
  // Limits connecting and the answer's header, then each wait for more body
  // bytes, so a slow but moving download never times out; 0 waits without limit.
  std::chrono::milliseconds timeout{0};
};

struct HttpDownloadResult {
  HttpOutcome outcome = HttpOutcome::ConnectionError;
  int status = 0;  // 0 when no answer arrived
  core::TextMap headers;
  std::string error;        // empty on success
  bool file_error = false;  // the file could not be created or written
  std::uint64_t bytes = 0;  // body bytes written to the file
};

// Bytes written so far and the total the answer announced (its
// Content-Length), -1 when it announced none.
using HttpDownloadProgress = std::function<void(std::int64_t bytes, std::int64_t total)>;
using HttpDownloadCompletion = std::function<void(HttpDownloadResult)>;

// GETs `request.url` and writes the body to `request.file` as it arrives,
// calling `progress` (when set) after each piece is written. Only a 2xx
// answer is a success; any other status fails without touching the file. A
// body shorter than announced, a write error or a cancel (HttpCall::Cancel)
// fails and removes the partial file. Both callbacks run on the thread that
// runs `io`; `done` runs exactly once.
std::shared_ptr<HttpCall> DownloadHttpFile(boost::asio::io_context& io, HttpDownloadRequest request,
                                           HttpDownloadProgress progress, HttpDownloadCompletion done);

}  // namespace bc::net
