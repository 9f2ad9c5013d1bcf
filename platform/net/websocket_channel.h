#pragma once

// The stream layer under a WebSocketClient session. Internal: the client
// builds ws and wss channels itself; tests build one over a scripted stream
// through WebSocketChannelFactory to reach failures a real peer cannot cause.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/net/http_address.h"
#include "platform/net/websocket_types.h"

namespace bc::net::internal {

using ChannelDone = std::function<void(boost::system::error_code)>;
using ChannelRead = std::function<void(boost::system::error_code, std::size_t)>;

// The stream operations a session needs, over plain TCP, TLS or a test stream.
class WebSocketChannel {
 public:
  virtual ~WebSocketChannel() = default;
  // Connects (when the stream is a socket), then runs the TLS and upgrade handshakes.
  virtual void Open(const HttpAddress& address, const boost::asio::ip::tcp::resolver::results_type& endpoints,
                    ChannelDone done) = 0;
  virtual void Write(const std::string& bytes, bool text, ChannelDone done) = 0;
  virtual void Close(const boost::beast::websocket::close_reason& reason, ChannelDone done) = 0;
  virtual void ReadSome(boost::asio::mutable_buffer buffer, ChannelRead done) = 0;
  virtual bool GotText() const = 0;
  virtual bool MessageDone() const = 0;
  virtual boost::beast::websocket::close_reason Reason() const = 0;
  virtual void Shutdown() = 0;
};

template <typename Next>
class WebSocketChannelOver : public WebSocketChannel {
  static constexpr bool kPlain = std::is_same_v<Next, boost::beast::tcp_stream>;
  static constexpr bool kTls = std::is_same_v<Next, boost::asio::ssl::stream<boost::beast::tcp_stream>>;

 public:
  template <typename... Args>
  explicit WebSocketChannelOver(const WebSocketOptions& options, Args&&... args)
      : options_(options), ws_(std::forward<Args>(args)...) {
    // The session enforces the size limit itself: Beast's own check fails the
    // read only after draining the peer until it hangs up, which a peer that
    // stays connected can make last forever.
    ws_.read_message_max(0);
    ws_.auto_fragment(false);
  }

  void Open(const HttpAddress& address, const boost::asio::ip::tcp::resolver::results_type& endpoints,
            ChannelDone done) override {
    if constexpr (kPlain || kTls) {
      auto& lowest = boost::beast::get_lowest_layer(ws_);
      lowest.expires_after(options_.handshake_timeout);
      lowest.async_connect(endpoints, [this, address, done = std::move(done)](boost::system::error_code ec,
                                                                              const boost::asio::ip::tcp::endpoint&) {
        if (ec) return done(ec);
        if constexpr (kPlain) {
          Upgrade(address, done);
        } else {
          SecureThenUpgrade(address, done);
        }
      });
    } else {
      // A stream that is connected already.
      static_cast<void>(endpoints);
      Upgrade(address, done);
    }
  }

  void Write(const std::string& bytes, bool text, ChannelDone done) override {
    ws_.text(text);
    ws_.async_write(boost::asio::buffer(bytes),
                    [done = std::move(done)](boost::system::error_code ec, std::size_t) { done(ec); });
  }

  void Close(const boost::beast::websocket::close_reason& reason, ChannelDone done) override {
    ws_.async_close(reason, std::move(done));
  }

  void ReadSome(boost::asio::mutable_buffer buffer, ChannelRead done) override {
    ws_.async_read_some(buffer, std::move(done));
  }

  bool GotText() const override { return ws_.got_text(); }
  bool MessageDone() const override { return ws_.is_message_done(); }
  boost::beast::websocket::close_reason Reason() const override { return ws_.reason(); }

  void Shutdown() override {
    if constexpr (kPlain || kTls) {
      boost::system::error_code ignored;
      boost::beast::get_lowest_layer(ws_).socket().close(ignored);
    } else {
      boost::beast::get_lowest_layer(ws_).close();
    }
  }

 private:
  void SecureThenUpgrade(const HttpAddress& address, const ChannelDone& done) {
    auto& tls = ws_.next_layer();
    // Without the server name the peer may present another site's
    // certificate; without the checks any certificate would pass.
    if (!SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str())) {
      return done(boost::system::error_code(static_cast<int>(::ERR_get_error()),
                                            boost::asio::error::get_ssl_category()));
    }
    tls.set_verify_mode(boost::asio::ssl::verify_peer);
    tls.set_verify_callback(boost::asio::ssl::host_name_verification(address.host));
    boost::beast::get_lowest_layer(ws_).expires_after(options_.handshake_timeout);
    tls.async_handshake(boost::asio::ssl::stream_base::client, [this, address, done](boost::system::error_code e) {
      if (e) return done(e);
      Upgrade(address, done);
    });
  }

  void Upgrade(const HttpAddress& address, const ChannelDone& done) {
    // From here the WebSocket stream keeps its own handshake and close timers.
    if constexpr (kPlain || kTls) boost::beast::get_lowest_layer(ws_).expires_never();
    boost::beast::websocket::stream_base::timeout timeout{options_.handshake_timeout,
                                                          boost::beast::websocket::stream_base::none(), false};
    ws_.set_option(timeout);
    ws_.async_handshake(address.host_header, address.target, done);
  }

  WebSocketOptions options_;
  boost::beast::websocket::stream<Next> ws_;
};

// Makes the channel of one socket; `executor` is the session's strand.
struct WebSocketChannelFactory {
  std::function<std::unique_ptr<WebSocketChannel>(const boost::asio::any_io_executor& executor,
                                                  const WebSocketOptions& options)>
      make;
};

}  // namespace bc::net::internal
