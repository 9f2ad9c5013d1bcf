#include "platform/net/http_client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/net/http_address.h"
#include "platform/net/tls_context.h"

namespace bc::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

constexpr std::uint32_t kMaxResponseHeader = 64 * 1024;
// A server may send a few interim answers (100, 102, 103) before the final one.
constexpr int kMaxInterimAnswers = 8;

HttpResponse Failure(HttpOutcome outcome, std::string error) {
  HttpResponse response;
  response.outcome = outcome;
  response.error = std::move(error);
  return response;
}

// One exchange: each step is a small function that stops at the first error.
// Everything runs on the io_context's thread; Cancel only posts there.
template <typename Stream>
class Session : public HttpCall, public std::enable_shared_from_this<Session<Stream>> {
 public:
  Session(asio::io_context& io, HttpRequest request, HttpAddress address, HttpCompletion done)
      : io_(io),
        resolver_(io),
        stream_(MakeStream(io)),
        request_(std::move(request)),
        address_(std::move(address)),
        done_(std::move(done)) {}

  void Start() {
    if (request_.timeout.count() > 0) {
      deadline_ = std::chrono::steady_clock::now() + request_.timeout;
      // Name resolution is not covered by the stream's own timer.
      resolve_timer_.emplace(io_);
      resolve_timer_->expires_at(*deadline_);
      resolve_timer_->async_wait([self = this->shared_from_this()](error_code ec) {
        if (!ec) {
          self->timed_out_ = true;
          self->resolver_.cancel();
        }
      });
    }
    resolver_.async_resolve(address_.host, std::to_string(address_.port),
                            [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                              self->OnResolve(ec, std::move(results));
                            });
  }

  void Cancel() override {
    asio::post(io_, [self = this->shared_from_this()] {
      if (self->finished_) return;
      self->cancelled_ = true;
      self->resolver_.cancel();
      beast::error_code ignored;
      beast::get_lowest_layer(self->stream_).socket().cancel(ignored);
    });
  }

 private:
  static Stream MakeStream(asio::io_context& io) {
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      return Stream(io);
    } else {
      return Stream(io, ClientTlsContext());
    }
  }

  void ArmTimer() {
    auto& lowest = beast::get_lowest_layer(stream_);
    if (deadline_) {
      lowest.expires_at(*deadline_);
    } else {
      lowest.expires_never();
    }
  }

  void OnResolve(error_code ec, tcp::resolver::results_type results) {
    if (resolve_timer_) resolve_timer_->cancel();
    if (ec) return Fail(ec, "Cannot resolve destination host");
    if (cancelled_) return Fail(asio::error::operation_aborted, "");
    ArmTimer();
    beast::get_lowest_layer(stream_).async_connect(
        results, [self = this->shared_from_this()](error_code e, const tcp::endpoint&) { self->OnConnect(e); });
  }

  void OnConnect(error_code ec) {
    if (ec) return Fail(ec, "Cannot connect to destination host");
    if (cancelled_) return Fail(asio::error::operation_aborted, "");
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      Write();
    } else {
      if (!SSL_set_tlsext_host_name(stream_.native_handle(), address_.host.c_str())) {
        return Fail(error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                    "SSL handshake failed");
      }
      stream_.set_verify_callback(asio::ssl::host_name_verification(address_.host));
      ArmTimer();
      stream_.async_handshake(asio::ssl::stream_base::client,
                              [self = this->shared_from_this()](error_code e) { self->OnHandshake(e); });
    }
  }

  void OnHandshake(error_code ec) {
    if (ec) return Fail(ec, "SSL handshake failed");
    Write();
  }

  void Write() {
    if (cancelled_) return Fail(asio::error::operation_aborted, "");
    message_.method_string(request_.method);
    message_.target(address_.target);
    message_.version(11);
    message_.set(http::field::host, address_.host_header);
    message_.set(http::field::connection, "close");
    for (const auto& [key, value] : request_.headers) message_.set(key, value);
    if (!request_.content_type.empty()) message_.set(http::field::content_type, request_.content_type);
    if (!request_.body.empty() || !request_.content_type.empty()) {
      message_.body() = request_.body;
      message_.prepare_payload();
    }
    ArmTimer();
    http::async_write(stream_, message_,
                      [self = this->shared_from_this()](error_code e, std::size_t) { self->OnWrite(e); });
  }

  void OnWrite(error_code ec) {
    if (ec) return Fail(ec, "Failed to send the request");
    ReadAnswer();
  }

  // Each answer needs a parser of its own; bytes already buffered stay.
  void ReadAnswer() {
    // A cancel that ran between two steps found nothing pending to cancel.
    if (cancelled_) return Fail(asio::error::operation_aborted, "");
    parser_.emplace();
    parser_->header_limit(kMaxResponseHeader);
    parser_->body_limit(request_.max_response_body);
    ArmTimer();
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](error_code e, std::size_t) { self->OnRead(e); });
  }

  void OnRead(error_code ec) {
    if (ec == http::error::body_limit) {
      HttpResponse response = Failure(HttpOutcome::DataProcessingError, "Response body is too large");
      response.status = static_cast<int>(parser_->get().result_int());
      CopyHeaders(response);
      return Finish(std::move(response));
    }
    if (ec) return Fail(ec, "Failed to receive the response");
    auto& message = parser_->get();
    const int status = static_cast<int>(message.result_int());
    if (status < 100 || status > 599) {
      return Finish(Failure(HttpOutcome::DataProcessingError,
                            "Invalid HTTP status code in the response: " + std::to_string(status)));
    }
    if (status == 101) {
      // The request asked for no upgrade, so what follows is not an answer to it.
      HttpResponse response = Failure(HttpOutcome::DataProcessingError,
                                      "Unexpected 101 Switching Protocols: the request asked for no upgrade");
      response.status = status;
      CopyHeaders(response);
      return Finish(std::move(response));
    }
    // 100 Continue, 102 Processing, 103 Early Hints: the final answer follows,
    // unless a server sends nothing but interim answers.
    if (status < 200) {
      if (++interim_answers_ > kMaxInterimAnswers) {
        return Finish(Failure(HttpOutcome::DataProcessingError, "Too many interim answers without a final one"));
      }
      return ReadAnswer();
    }
    HttpResponse response;
    response.status = status;
    response.outcome = response.status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
    if (response.outcome == HttpOutcome::ProtocolError) {
      response.error = "HTTP/1.1 " + std::to_string(response.status) + " " + std::string(message.reason());
    }
    response.body = std::move(message.body());
    CopyHeaders(response);
    Finish(std::move(response));
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
  }

  void CopyHeaders(HttpResponse& response) {
    if (!parser_ || !parser_->is_header_done()) return;
    for (const auto& field : parser_->get()) {
      const std::string key(field.name_string());
      const std::string value(field.value());
      if (const auto* existing = response.headers.Find(key)) {
        response.headers.Set(key, *existing + ", " + value);
      } else {
        response.headers.Set(key, value);
      }
    }
  }

  void Fail(error_code ec, std::string what) {
    if (cancelled_) return Finish(Failure(HttpOutcome::Cancelled, "Request aborted"));
    if (timed_out_ || ec == beast::error::timeout) {
      return Finish(Failure(HttpOutcome::ConnectionError, "Request timeout"));
    }
    if (ec == http::error::header_limit || ec.category() == http::make_error_code(http::error::end_of_stream).category()) {
      HttpResponse response = Failure(HttpOutcome::DataProcessingError, what + ": " + ec.message());
      if (parser_ && parser_->is_header_done()) {
        response.status = static_cast<int>(parser_->get().result_int());
        CopyHeaders(response);
      }
      return Finish(std::move(response));
    }
    Finish(Failure(HttpOutcome::ConnectionError, what + ": " + ec.message()));
  }

  void Finish(HttpResponse response) {
    if (finished_) return;
    finished_ = true;
    auto done = std::move(done_);
    done(std::move(response));
  }

  asio::io_context& io_;
  tcp::resolver resolver_;
  Stream stream_;
  HttpRequest request_;
  HttpAddress address_;
  HttpCompletion done_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::optional<asio::steady_timer> resolve_timer_;
  http::request<http::string_body> message_;
  beast::flat_buffer buffer_;
  std::optional<http::response_parser<http::string_body>> parser_;
  int interim_answers_ = 0;
  bool cancelled_ = false;
  bool timed_out_ = false;
  bool finished_ = false;
};

class FailedCall : public HttpCall {
 public:
  void Cancel() override {}
};

}  // namespace

std::shared_ptr<HttpCall> SendHttpRequest(asio::io_context& io, HttpRequest request, HttpCompletion done) {
  auto address = ParseHttpAddress(request.url);
  if (!address) {
    asio::post(io, [done = std::move(done)] {
      done(Failure(HttpOutcome::ConnectionError, "Cannot resolve destination host"));
    });
    return std::make_shared<FailedCall>();
  }
  if (address->tls) {
    auto session = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
        io, std::move(request), std::move(*address), std::move(done));
    asio::post(io, [session] { session->Start(); });
    return session;
  }
  auto session =
      std::make_shared<Session<beast::tcp_stream>>(io, std::move(request), std::move(*address), std::move(done));
  asio::post(io, [session] { session->Start(); });
  return session;
}

}  // namespace bc::net
