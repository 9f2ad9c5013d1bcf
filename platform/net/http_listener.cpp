#include "platform/net/http_listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/url/parse.hpp>

#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "platform/net/io_thread.h"

namespace bc::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

ListenerRequest ToListenerRequest(const http::request<http::string_body>& message) {
  ListenerRequest request;
  request.method = std::string(message.method_string());
  request.target = std::string(message.target());
  if (auto parsed = boost::urls::parse_origin_form(request.target)) {
    request.path = parsed->path();
    for (const auto& param : parsed->params()) request.query.Set(param.key, param.has_value ? param.value : "");
  } else {
    request.path = request.target;
  }
  for (const auto& field : message) {
    request.headers.Set(field.name_string(), field.value());
    request.header_fields.emplace_back(field.name_string(), field.value());
  }
  request.body = message.body();
  return request;
}

}  // namespace

struct HttpListener::Impl : std::enable_shared_from_this<HttpListener::Impl> {
  Impl(DeferredHandler h, std::size_t limit) : handler(std::move(h)), max_body(limit), acceptor(io.Context()) {}
  // The thread comes first so that it is destroyed after every socket of it.
  IoThread io;

  class Connection : public std::enable_shared_from_this<Connection> {
   public:
    Connection(std::shared_ptr<Impl> owner, tcp::socket socket) : owner_(std::move(owner)), stream_(std::move(socket)) {}

    void Start() { Read(); }
    void Close() {
      error_code ignored;
      stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
      stream_.close();
    }

   private:
    void Read() {
      parser_.emplace();
      parser_->body_limit(owner_->max_body);
      http::async_read(stream_, buffer_, *parser_,
                       [self = shared_from_this()](error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
      if (ec == http::error::body_limit) return Respond(Simple(413, "request body too large"), false);
      if (ec) return Drop();
      auto message = parser_->release();
      const bool keep_alive = message.keep_alive();
      // The responder keeps this connection alive while its answer is pending
      // and brings the answer back to the listener's thread. It answers once:
      // a second write on the stream while the first runs would corrupt it.
      auto answered = std::make_shared<std::atomic<bool>>(false);
      Responder respond = [self = shared_from_this(), keep_alive, answered](ListenerResponse answer) {
        if (answered->exchange(true)) return;
        asio::post(self->owner_->io.Context(), [self, keep_alive, answer = std::move(answer)]() mutable {
          self->Respond(std::move(answer), keep_alive);
        });
      };
      try {
        owner_->handler(ToListenerRequest(message), respond);
      } catch (const std::exception& e) {
        // Ignored by the responder when the handler answered before it threw.
        respond(Simple(500, e.what()));
      }
    }

    static ListenerResponse Simple(int status, std::string body) {
      ListenerResponse r;
      r.status = status;
      r.body = std::move(body);
      r.content_type = "text/plain";
      return r;
    }

    void Respond(ListenerResponse answer, bool keep_alive) {
      if (answer.drop) return Drop();
      if (answer.raw) {
        raw_ = std::move(*answer.raw);
        asio::async_write(stream_, asio::buffer(raw_),
                          [self = shared_from_this()](error_code, std::size_t) { self->Drop(); });
        return;
      }
      response_ = {};
      response_.result(static_cast<unsigned>(answer.status));
      response_.version(11);
      if (!answer.content_type.empty()) response_.set(http::field::content_type, answer.content_type);
      for (const auto& [key, value] : answer.headers) response_.set(key, value);
      response_.body() = std::move(answer.body);
      response_.keep_alive(keep_alive);
      response_.prepare_payload();
      http::async_write(stream_, response_, [self = shared_from_this(), keep_alive](error_code ec, std::size_t) {
        if (ec || !keep_alive) return self->Drop();
        self->Read();
      });
    }

    void Drop() {
      Close();
      owner_->connections.erase(this);
    }

    std::shared_ptr<Impl> owner_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::string raw_;
  };

  void Accept() {
    acceptor.async_accept([self = shared_from_this()](error_code ec, tcp::socket socket) {
      if (ec) return;  // closed by Stop
      auto connection = std::make_shared<Connection>(self, std::move(socket));
      self->connections.emplace(connection.get(), connection);
      connection->Start();
      self->Accept();
    });
  }

  DeferredHandler handler;
  std::size_t max_body;
  tcp::acceptor acceptor;
  std::map<Connection*, std::weak_ptr<Connection>> connections;
  std::uint16_t port = 0;
  bool stopped = false;
};

HttpListener::HttpListener(Handler handler, std::uint16_t port, std::size_t max_body)
    : HttpListener(
          DeferredHandler([handler = std::move(handler)](const ListenerRequest& request,
                                                         const Responder& respond) { respond(handler(request)); }),
          port, max_body) {}

HttpListener::HttpListener(DeferredHandler handler, std::uint16_t port, std::size_t max_body)
    : impl_(std::make_shared<Impl>(std::move(handler), max_body)) {
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  impl_->port = impl_->acceptor.local_endpoint().port();
  asio::post(impl_->io.Context(), [impl = impl_] { impl->Accept(); });
}

HttpListener::~HttpListener() {
  Stop();
  // Aborted operations complete and drop their references; then the last
  // reference is ours and the sockets close on this thread.
  impl_->io.Drain();
  impl_.reset();
}

std::uint16_t HttpListener::Port() const { return impl_->port; }

std::string HttpListener::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void HttpListener::Stop() {
  if (impl_->stopped) return;
  impl_->stopped = true;
  std::promise<void> closed;
  asio::post(impl_->io.Context(), [impl = impl_, &closed] {
    error_code ignored;
    impl->acceptor.close(ignored);
    for (auto& [raw, weak] : impl->connections) {
      if (auto connection = weak.lock()) connection->Close();
    }
    closed.set_value();
  });
  closed.get_future().wait();
}

}  // namespace bc::net
