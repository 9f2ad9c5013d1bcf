/*
 * Downloads an address into a file without holding the body in memory. The header is read first
 * and decides whether a file is created at all; then a loop fills a fixed buffer, writes it out,
 * reports progress and reads again until the parser is done. An open file handle marks an
 * unfinished download: success clears it, while failure and destruction close and delete the file.
 * As with the in-memory session, a single finishing step runs the completion at most once.
 */
#include "platform/net/http_download.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/net/http_exchange.h"

namespace bc::net {
namespace {

using namespace detail;

// The size of one read buffer, and so the largest piece written to the file or reported as
// progress at a time.
constexpr std::size_t kChunkBytes = 64 * 1024;

HttpDownloadResult ToResult(HttpResponse response) {
  HttpDownloadResult result;
  result.outcome = response.outcome;
  result.status = response.status;
  result.headers = std::move(response.headers);
  result.error = std::move(response.error);
  return result;
}

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

HttpRequest AsGet(const HttpDownloadRequest& download) {
  HttpRequest request;
  request.method = "GET";
  request.url = download.url;
  request.headers = download.headers;
  request.timeout = download.timeout;
  return request;
}

// Reads the header, then the body a chunk at a time straight into the file.
template <typename Stream>
class DownloadSession : public HttpExchange<Stream> {
  using Base = HttpExchange<Stream>;

 public:
  DownloadSession(asio::io_context& io, HttpRequest request, HttpAddress address, std::filesystem::path file,
                  HttpDownloadProgress progress, HttpDownloadCompletion done)
      : Base(io, std::move(request), std::move(address)),
        path_(std::move(file)),
        progress_(std::move(progress)),
        done_(std::move(done)) {}

  // A session dropped in mid-download still removes its partial file. After success the handle is
  // null and the finished file stays.
  ~DownloadSession() override { DiscardFile(); }

 private:
  std::shared_ptr<DownloadSession> Self() { return std::static_pointer_cast<DownloadSession>(this->shared_from_this()); }

  // Each answer needs a parser of its own; bytes already buffered stay.
  void ReadAnswer() override {
    // A cancel that ran between two steps found nothing pending to cancel.
    if (this->cancelled_) return Fail(asio::error::operation_aborted, "");
    parser_.emplace();
    parser_->header_limit(kMaxResponseHeader);
    // The body goes to the file, never into memory, so its length needs no cap.
    parser_->body_limit(boost::none);
    this->ArmTimer();
    http::async_read_header(this->stream_, this->buffer_, *parser_,
                            [self = Self()](error_code e, std::size_t) { self->OnHeader(e); });
  }

  void OnHeader(error_code ec) {
    if (ec) return Fail(ec, "Failed to receive the response");
    auto& message = parser_->get();
    const int status = static_cast<int>(message.result_int());
    bool interim = false;
    if (auto failure = CheckStatusLine(status, this->interim_answers_, interim)) {
      if (failure->status != 0) CopyHeaderFields(*parser_, failure->headers);
      return Finish(ToResult(std::move(*failure)));
    }
    if (interim) return ReadAnswer();
    result_.status = status;
    CopyHeaderFields(*parser_, result_.headers);
    // This test comes before the file is opened, so an error answer leaves a file already at that
    // path untouched.
    if (status >= 300) {
      // Redirects are not followed: the address names the object itself.
      result_.outcome = HttpOutcome::ProtocolError;
      result_.error = "HTTP/1.1 " + std::to_string(status) + " " + std::string(message.reason());
      this->ShutdownSocket();
      return Finish(std::move(result_));
    }
    const auto length = parser_->content_length();
    // -1 tells the progress callback that the server announced no length.
    total_ = length ? static_cast<std::int64_t>(*length) : -1;
    // Mode "wb" empties an existing file. If opening fails the handle stays null, so the cleanup
    // deletes nothing.
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr) return FileFailure("Cannot create the file: " + ErrnoText());
    // An answer without a body is complete after its header; it leaves an empty file and skips the
    // read loop.
    if (parser_->is_done()) return Complete();
    ReadBody();
  }

  void ReadBody() {
    auto& body = parser_->get().body();
    // The parser writes straight into this buffer and moves data and size on as it fills, so both
    // must be reset before another read.
    body.data = chunk_.data();
    body.size = chunk_.size();
    auto& lowest = beast::get_lowest_layer(this->stream_);
    // The deadline is renewed for each chunk. A timeout of 30 seconds therefore limits the wait
    // for one chunk, not the whole download, and a large file may take much longer.
    if (this->request_.timeout.count() > 0) {
      lowest.expires_after(this->request_.timeout);
    } else {
      lowest.expires_never();
    }
    http::async_read(this->stream_, this->buffer_, *parser_,
                     [self = Self()](error_code e, std::size_t) { self->OnBody(e); });
  }

  void OnBody(error_code ec) {
    // A full chunk is not an error: it is the moment to write it out.
    if (ec == http::error::need_buffer) ec = {};
    // The parser leaves the unused space in size: with 65036 of 65536 bytes left, 500 were
    // received.
    const std::size_t received = chunk_.size() - parser_->get().body().size;
    // Bytes that came with an error are still written before the error is handled, but after a
    // cancel nothing more is written or reported.
    if (received > 0 && !this->cancelled_) {
      if (std::fwrite(chunk_.data(), 1, received, file_) != received) {
        return FileFailure("Cannot write the file: " + ErrnoText());
      }
      result_.bytes += received;
      // The count is the running total: a file of 100000 bytes read in full chunks reports 65536
      // and then 100000.
      if (progress_) progress_(static_cast<std::int64_t>(result_.bytes), total_);
    }
    // A connection that closes before the announced length is a partial message.
    if (ec) return Fail(ec, "Failed to receive the response");
    // Catches a cancel that came while the read itself succeeded; without it the loop would go on
    // or even complete.
    if (this->cancelled_) return Fail(asio::error::operation_aborted, "");
    if (parser_->is_done()) return Complete();
    ReadBody();
  }

  void Complete() {
    // Clearing the handle first keeps the later cleanup from closing the file twice or deleting a
    // finished download.
    std::FILE* file = std::exchange(file_, nullptr);
    // Closing flushes what stdio still buffers, so a full disk may show up only here. The download
    // counts as a success only after this.
    if (std::fclose(file) != 0) {
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
      return FileFailure("Cannot write the file: " + ErrnoText());
    }
    result_.outcome = HttpOutcome::Success;
    Finish(std::move(result_));
    this->ShutdownSocket();
  }

  void FileFailure(std::string error) {
    // The partial file is gone before the completion runs, so the caller never finds it.
    DiscardFile();
    HttpDownloadResult result;
    result.outcome = HttpOutcome::DataProcessingError;
    // The header was accepted before any file work began, so the server's status and fields go
    // along with the local error; file_error tells this case from a bad answer.
    result.status = result_.status;
    result.headers = std::move(result_.headers);
    result.error = std::move(error);
    result.file_error = true;
    this->ShutdownSocket();
    Finish(std::move(result));
  }

  void Fail(error_code ec, std::string what) override {
    // Does nothing if the failure came before the file was opened, for example while connecting.
    DiscardFile();
    HttpDownloadResult result = ToResult(this->FailureFor(ec, what));
    // As the body is read separately, the header may be complete when the data turns out bad; its
    // status and fields are then passed on.
    if (result.outcome == HttpOutcome::DataProcessingError && parser_ && parser_->is_header_done()) {
      result.status = static_cast<int>(parser_->get().result_int());
      CopyHeaderFields(*parser_, result.headers);
    }
    Finish(std::move(result));
  }

  // What a failed download wrote is no file anyone should read.
  void DiscardFile() {
    if (file_ == nullptr) return;
    // The handle is cleared as it is closed, so a second call returns at once. Closing comes
    // before removal because Windows normally refuses to delete an open file.
    std::fclose(std::exchange(file_, nullptr));
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

  void Finish(HttpDownloadResult result) {
    // Later endings are ignored, so the completion cannot run twice.
    if (this->finished_) return;
    this->finished_ = true;
    auto done = std::move(done_);
    done(std::move(result));
  }

  std::filesystem::path path_;
  HttpDownloadProgress progress_;
  HttpDownloadCompletion done_;
  std::optional<http::response_parser<http::buffer_body>> parser_;
  // Part of the session itself, so it stays in place while an asynchronous read writes into it.
  std::array<char, kChunkBytes> chunk_{};
  std::FILE* file_ = nullptr;
  std::int64_t total_ = -1;
  HttpDownloadResult result_;
};

}  // namespace

std::shared_ptr<HttpCall> DownloadHttpFile(asio::io_context& io, HttpDownloadRequest request,
                                           HttpDownloadProgress progress, HttpDownloadCompletion done) {
  // Copies done before the original is moved below, so a bad address can be reported without a
  // session.
  auto on_bad_address = [done] {
    done(ToResult(Failure(HttpOutcome::ConnectionError, "Cannot resolve destination host")));
  };
  // AsGet copies what it needs and does not touch the file path, so moving the path in the same
  // call works in whatever order the arguments are evaluated.
  return StartExchange<DownloadSession>(io, AsGet(request), std::move(on_bad_address), std::move(request.file),
                                        std::move(progress), std::move(done));
}

}  // namespace bc::net
