// wss: the client accepts a peer only when its chain leads to a trusted
// authority and its certificate names the host that was dialled.
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <optional>
#include <thread>

#include "platform/net/websocket_client.h"
#include "tests/platform/net/await_socket_task.h"
#include "testsupport/test_certificates.h"

namespace bc::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;


// Serves one wss connection on 127.0.0.1 with `leaf` and echoes its messages.
class TlsEchoServer {
 public:
  explicit TlsEchoServer(const testsupport::TestCertificate& leaf)
      : tls_(testsupport::ServerTlsFor(leaf)),
        acceptor_(io_, {asio::ip::address_v4::loopback(), 0}),
        thread_([this] { Serve(); }) {}

  // Joining waits for Serve, which ends when its handshake, read or write throws. The extra
  // connection covers the case where it is still in accept; after that it has no effect.
  ~TlsEchoServer() {
    {
      // Wakes an accept that no client reached.
      boost::system::error_code ignored;
      tcp::socket poke(io_);
      poke.connect(acceptor_.local_endpoint(), ignored);
    }
    thread_.join();
  }

  // The port is the same for any `host`. The name matters because it is what the client dials and
  // holds the certificate against.
  std::string Url(const std::string& host) const {
    return "wss://" + host + ":" + std::to_string(acceptor_.local_endpoint().port()) + "/websocket/connect";
  }

  bool Upgraded() const { return upgraded_; }

 private:
  // The TLS handshake comes first and the WebSocket upgrade runs inside it. A client that rejects
  // the certificate makes one of these calls throw, so `upgraded_` stays false.
  void Serve() {
    try {
      tcp::socket socket(io_);
      acceptor_.accept(socket);
      websocket::stream<asio::ssl::stream<tcp::socket>> ws(std::move(socket), *tls_);
      ws.next_layer().handshake(ssl::stream_base::server);
      ws.accept();
      upgraded_ = true;
      for (;;) {
        beast::flat_buffer message;
        ws.read(message);
        ws.text(ws.got_text());
        ws.write(message.data());
      }
    } catch (const std::exception&) {
      // The client refused us or went away.
    }
  }

  std::shared_ptr<ssl::context> tls_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  // Written by the server thread and read by the test thread, hence atomic.
  std::atomic<bool> upgraded_{false};
  // Declared last because the thread uses all the members above as soon as it starts.
  std::thread thread_;
};

TEST(WebSocketClientTlsTest, ConnectsOnlyToATrustedCertificateForTheDialledHost) {
  const testsupport::TestCertificates certificates = testsupport::MakeTestCertificates();
  // A second, separately made set: its authority did not sign the leaf certificates served here.
  const testsupport::TestCertificates strangers = testsupport::MakeTestCertificates();
  enum class Trust { Authority, OtherAuthority, SystemStore };
  struct Case {
    const char* name;
    // A reference into `certificates`, which therefore has to outlive the cases.
    const testsupport::TestCertificate& leaf;
    std::string host;
    Trust trust;
    bool connects;
  };
  const Case cases[] = {
      {"loopback address", certificates.loopback, "127.0.0.1", Trust::Authority, true},
      {"loopback name", certificates.loopback, "localhost", Trust::Authority, true},
      {"certificate for another name", certificates.other_name, "127.0.0.1", Trust::Authority, false},
      {"authority not trusted", certificates.loopback, "127.0.0.1", Trust::OtherAuthority, false},
      {"system store only", certificates.loopback, "127.0.0.1", Trust::SystemStore, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TlsEchoServer server(c.leaf);
    // For SystemStore neither line below applies and `tls` keeps its default, so the test
    // authority is not added to what the client trusts.
    WebSocketOptions options;
    if (c.trust == Trust::Authority) options.tls = testsupport::ClientTlsTrusting(certificates.authority.certificate_pem);
    if (c.trust == Trust::OtherAuthority) options.tls = testsupport::ClientTlsTrusting(strangers.authority.certificate_pem);
    WebSocketClient client(std::move(options));
    if (!c.connects) {
      EXPECT_THROW(Await(client.ConnectAsync(server.Url(c.host), {})), WebSocketException);
      EXPECT_EQ(client.State(), WebSocketState::Aborted);
      // Shows that the refusal came before the upgrade: the exception alone would not tell whether
      // the server had already accepted a WebSocket.
      EXPECT_FALSE(server.Upgraded());
      continue;
    }
    Await(client.ConnectAsync(server.Url(c.host), {}));
    ASSERT_EQ(client.State(), WebSocketState::Open);
    const std::string sent = "{\"type\":2}";
    Await(client.SendAsync({reinterpret_cast<const std::byte*>(sent.data()), sent.size()}, WebSocketMessageType::Text,
                           {}));
    std::vector<std::byte> buffer(64);
    const auto echoed = Await(client.ReceiveAsync(buffer, {}));
    EXPECT_EQ(echoed.type, WebSocketMessageType::Text);
    // The ten bytes sent fit the 64-byte buffer, so a single receive has to return the whole
    // message.
    EXPECT_TRUE(echoed.end_of_message);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), echoed.count), sent);
    // Also ends the server's echo loop, whose read throws on the close, so its thread can be
    // joined.
    Await(client.CloseAsync(1000, "", {}));
    EXPECT_EQ(client.State(), WebSocketState::Closed);
  }
}

}  // namespace
}  // namespace bc::net
