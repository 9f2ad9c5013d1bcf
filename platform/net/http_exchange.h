#pragma once

// The part of an HTTP exchange every client form shares: resolve, connect,
// TLS handshake, send the request, cancel and time out. How the answer is
// read is the derived class's business. Internal to platform/net.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/net/http_address.h"
#include "platform/net/http_client.h"
#include "platform/net/http_types.h"
#include "platform/net/tls_context.h"

namespace bc::net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

inline constexpr std::uint32_t kMaxResponseHeader = 64 * 1024;
// A server may send a few interim answers (100, 102, 103) before the final one.
inline constexpr int kMaxInterimAnswers = 8;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

inline HttpResponse Failure(HttpOutcome outcome, std::string error) {
  HttpResponse response;
  response.outcome = outcome;
  response.error = std::move(error);
  return response;
}

// What a status line means before the answer's body is looked at: empty for
// a final answer, else the failure it is, or none with `interim` set for an
// interim answer after which the final one follows.
inline std::optional<HttpResponse> CheckStatusLine(int status, int& interim_answers, bool& interim) {
  interim = false;
  if (status < 100 || status > 599) {
    return Failure(HttpOutcome::DataProcessingError,
                   "Invalid HTTP status code in the response: " + std::to_string(status));
  }
  if (status == 101) {
    // The request asked for no upgrade, so what follows is not an answer to it.
    HttpResponse response = Failure(HttpOutcome::DataProcessingError,
                                    "Unexpected 101 Switching Protocols: the request asked for no upgrade");
    response.status = status;
    return response;
  }
  // 100 Continue, 102 Processing, 103 Early Hints, unless a server sends
  // nothing but interim answers.
  if (status < 200) {
    if (++interim_answers > kMaxInterimAnswers) {
      return Failure(HttpOutcome::DataProcessingError, "Too many interim answers without a final one");
    }
    interim = true;
  }
  return std::nullopt;
}

// Header fields of a parsed answer; repeated names joined with ", ".
template <typename Parser>
void CopyHeaderFields(const Parser& parser, core::TextMap& headers) {
  if (!parser.is_header_done()) return;
  for (const auto& field : parser.get()) {
    const std::string key(field.name_string());
    const std::string value(field.value());
    if (const auto* existing = headers.Find(key)) {
      headers.Set(key, *existing + ", " + value);
    } else {
      headers.Set(key, value);
    }
  }
}

// One exchange: each step is a small function that stops at the first error.
// Everything runs on the io_context's thread; Cancel only posts there.
template <typename Stream>
class HttpExchange : public HttpCall, public std::enable_shared_from_this<HttpExchange<Stream>> {
 public:
  HttpExchange(asio::io_context& io, HttpRequest request, HttpAddress address)
      : io_(io),
        resolver_(io),
        stream_(MakeStream(io)),
        request_(std::move(request)),
        address_(std::move(address)) {}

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

 protected:
  // The request is out: read the answer from stream_ through buffer_.
  virtual void ReadAnswer() = 0;
  // A step failed; `what` names the step.
  virtual void Fail(error_code ec, std::string what) = 0;

  // The failure an error of a step is, before anything of the answer is known.
  HttpResponse FailureFor(error_code ec, const std::string& what) const {
    if (cancelled_) return Failure(HttpOutcome::Cancelled, "Request aborted");
    if (timed_out_ || ec == beast::error::timeout) return Failure(HttpOutcome::ConnectionError, "Request timeout");
    if (ec == http::error::header_limit ||
        ec.category() == http::make_error_code(http::error::end_of_stream).category()) {
      return Failure(HttpOutcome::DataProcessingError, what + ": " + ec.message());
    }
    return Failure(HttpOutcome::ConnectionError, what + ": " + ec.message());
  }

  void ArmTimer() {
    auto& lowest = beast::get_lowest_layer(stream_);
    if (deadline_) {
      lowest.expires_at(*deadline_);
    } else {
      lowest.expires_never();
    }
  }

  void ShutdownSocket() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
  }

  asio::io_context& io_;
  tcp::resolver resolver_;
  Stream stream_;
  HttpRequest request_;
  HttpAddress address_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::optional<asio::steady_timer> resolve_timer_;
  http::request<http::string_body> message_;
  beast::flat_buffer buffer_;
  int interim_answers_ = 0;
  bool cancelled_ = false;
  bool timed_out_ = false;
  bool finished_ = false;  // set by the derived class when it reports the end

 private:
  static Stream MakeStream(asio::io_context& io) {
    if constexpr (std::is_same_v<Stream, PlainStream>) {
      return Stream(io);
    } else {
      return Stream(io, ClientTlsContext());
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
    if constexpr (std::is_same_v<Stream, PlainStream>) {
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
};

class FailedCall : public HttpCall {
 public:
  void Cancel() override {}
};

// Starts an exchange of `Session<Stream>` (made from io, request, address and
// `args`) over TLS or plain TCP as the address says. A bad address calls
// `on_bad_address` on io's thread instead.
template <template <typename> class Session, typename OnBadAddress, typename... Args>
std::shared_ptr<HttpCall> StartExchange(asio::io_context& io, HttpRequest request, OnBadAddress on_bad_address,
                                        Args&&... args) {
  auto address = ParseHttpAddress(request.url);
  if (!address) {
    asio::post(io, std::move(on_bad_address));
    return std::make_shared<FailedCall>();
  }
  if (address->tls) {
    auto session = std::make_shared<Session<TlsStream>>(io, std::move(request), std::move(*address),
                                                        std::forward<Args>(args)...);
    asio::post(io, [session] { session->Start(); });
    return session;
  }
  auto session = std::make_shared<Session<PlainStream>>(io, std::move(request), std::move(*address),
                                                        std::forward<Args>(args)...);
  asio::post(io, [session] { session->Start(); });
  return session;
}

}  // namespace bc::net::detail
