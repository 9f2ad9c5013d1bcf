#pragma once

#include <exception>
#include <string>

#include "platform/async/task.h"
#include "platform/core/errors.h"
#include "support/ban_word/bin_utils.h"

namespace bc::support::ban_word {

class DownloadFailException : public core::Exception {
 public:
  explicit DownloadFailException(const std::string& message = "unexpected exception",
                                 std::exception_ptr inner = nullptr)
      : core::Exception(message), inner_(std::move(inner)) {}
  std::string_view TypeName() const noexcept override { return "DownloadFailException"; }
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// Asks the ban-word endpoint for the shared list, sending the hash of the list
// held. An empty answer means that list is still current.
class CommonWordDownloader {
 public:
  struct Result {
    Bytes Hash;
    bool HashMatched = false;
    Bytes Words;
  };

  // The endpoint's base address from the ban-word settings.
  CommonWordDownloader();
  // `endpoint`: scheme, host and port of the service, e.g. "http://127.0.0.1:8080".
  explicit CommonWordDownloader(std::string endpoint);

  async::Task<Result> GetAsync(Bytes hash) const;

  // A status outside 2xx raises DownloadFailException with the status as its
  // message; an empty body means unchanged; otherwise the body is gzip.
  static Result ReadAnswer(int status_code, ByteView body, ByteView sent_hash);

  const std::string& Endpoint() const { return endpoint_; }

 private:
  std::string endpoint_;
};

}  // namespace bc::support::ban_word
