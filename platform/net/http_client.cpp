/*
 * Performs an HTTP exchange whose whole answer is kept in memory. The shared exchange base asks
 * for the answer to be read; the session parses it, reads again after an interim answer, and turns
 * the final one or an error into a single response. Success and failure both end in one finishing
 * step, which lets the completion run once.
 */
#include "platform/net/http_client.h"

#include <optional>

#include "platform/net/http_exchange.h"

namespace bc::net {
namespace {

using namespace detail;

// Reads the whole answer into memory, up to the request's body limit.
template <typename Stream>
class BufferedSession : public HttpExchange<Stream> {
  using Base = HttpExchange<Stream>;

 public:
  BufferedSession(asio::io_context& io, HttpRequest request, HttpAddress address, HttpCompletion done)
      : Base(io, std::move(request), std::move(address)), done_(std::move(done)) {}

 private:
  // Handlers hold this pointer, so the session lives until its pending read has reported back.
  std::shared_ptr<BufferedSession> Self() { return std::static_pointer_cast<BufferedSession>(this->shared_from_this()); }

  // Each answer needs a parser of its own; bytes already buffered stay.
  void ReadAnswer() override {
    // A cancel that ran between two steps found nothing pending to cancel.
    if (this->cancelled_) return Fail(asio::error::operation_aborted, "");
    parser_.emplace();
    parser_->header_limit(kMaxResponseHeader);
    parser_->body_limit(this->request_.max_response_body);
    this->ArmTimer();
    http::async_read(this->stream_, this->buffer_, *parser_,
                     [self = Self()](error_code e, std::size_t) { self->OnRead(e); });
  }

  void OnRead(error_code ec) {
    // The header was read before the body grew too large, so the caller still gets the status and
    // header fields along with the error.
    if (ec == http::error::body_limit) {
      HttpResponse response = Failure(HttpOutcome::DataProcessingError, "Response body is too large");
      response.status = static_cast<int>(parser_->get().result_int());
      CopyHeaderFields(*parser_, response.headers);
      return Finish(std::move(response));
    }
    if (ec) return Fail(ec, "Failed to receive the response");
    auto& message = parser_->get();
    const int status = static_cast<int>(message.result_int());
    bool interim = false;
    if (auto failure = CheckStatusLine(status, this->interim_answers_, interim)) {
      if (failure->status != 0) CopyHeaderFields(*parser_, failure->headers);
      return Finish(std::move(*failure));
    }
    // An interim answer is not the final one: start over with a fresh parser and wait for the
    // next.
    if (interim) return ReadAnswer();
    HttpResponse response;
    response.status = status;
    // Only 400 and above count as protocol errors: 404 does, while a redirect such as 302 is a
    // success and reaches the caller as it is.
    response.outcome = response.status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
    if (response.outcome == HttpOutcome::ProtocolError) {
      response.error = "HTTP/1.1 " + std::to_string(response.status) + " " + std::string(message.reason());
    }
    response.body = std::move(message.body());
    CopyHeaderFields(*parser_, response.headers);
    // The response is delivered before the socket is shut down, so the caller does not wait for
    // the closing.
    Finish(std::move(response));
    this->ShutdownSocket();
  }

  void Fail(error_code ec, std::string what) override {
    HttpResponse response = this->FailureFor(ec, what);
    // The status is added only once the header is complete; before that the parser holds no full
    // answer to quote.
    if (response.outcome == HttpOutcome::DataProcessingError && parser_ && parser_->is_header_done()) {
      response.status = static_cast<int>(parser_->get().result_int());
      CopyHeaderFields(*parser_, response.headers);
    }
    Finish(std::move(response));
  }

  void Finish(HttpResponse response) {
    // Several paths can end the exchange, such as a failure after the answer was delivered; the
    // first one wins.
    if (this->finished_) return;
    this->finished_ = true;
    // Moving the callback out first means the session no longer holds it, or what it captured,
    // after the call.
    auto done = std::move(done_);
    done(std::move(response));
  }

  HttpCompletion done_;
  std::optional<http::response_parser<http::string_body>> parser_;
};

}  // namespace

std::shared_ptr<HttpCall> SendHttpRequest(asio::io_context& io, HttpRequest request, HttpCompletion done) {
  // This lambda takes its own copy of done, because the original is moved into the session on the
  // next line.
  auto on_bad_address = [done] { done(Failure(HttpOutcome::ConnectionError, "Cannot resolve destination host")); };
  return StartExchange<BufferedSession>(io, std::move(request), std::move(on_bad_address), std::move(done));
}

}  // namespace bc::net
