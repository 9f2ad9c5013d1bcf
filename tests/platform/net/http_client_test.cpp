/*
 * Tests the HTTP client and the small HTTP listener against each other over loopback, together
 * with the address parsers they depend on. Most client tests go through Send, which starts a
 * request on the shared I/O thread and blocks until its callback delivers a response. Failures
 * arrive as response values with an outcome and an error text, so the tests compare fields and
 * catch no exceptions. Raw canned answers and a hand-held socket cover protocol cases that the
 * listener would not produce by itself.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <future>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/net/http_address.h"
#include "platform/net/http_client.h"
#include "platform/net/http_listener.h"
#include "platform/net/io_thread.h"
#include "testsupport/http_test_server.h"

namespace bc::net {
namespace {

constexpr auto kWait = std::chrono::seconds(10);

// Blocks the caller until the callback has filled the promise. The promise lives in this frame and
// get waits for it, so the callback's reference stays valid.
HttpResponse Send(HttpRequest request) {
  std::promise<HttpResponse> promise;
  auto future = promise.get_future();
  SendHttpRequest(IoThread::Shared().Context(), std::move(request),
                  [&promise](HttpResponse r) { promise.set_value(std::move(r)); });
  EXPECT_EQ(future.wait_for(kWait), std::future_status::ready);
  return future.get();
}

// A port that nothing listens on: bound once, then released.
std::uint16_t ClosedPort() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
  return acceptor.local_endpoint().port();
}

TEST(HttpAddressTest, SplitsAbsoluteAddresses) {
  // For rows with ok false the remaining expectations are placeholders, since the loop moves on
  // after checking that no address came back.
  struct Case {
    const char* url;
    bool ok;
    bool tls;
    const char* host;
    std::uint16_t port;
    const char* target;
    bool websocket = false;  // read with ParseWebSocketAddress
  };
  // The rows pin several rules: a missing port becomes 80 or 443 by scheme, a missing path becomes
  // "/", and brackets are dropped from an IPv6 host. An empty host and port 0 are refused. The
  // last two rows show that each parser refuses the other's schemes.
  const Case cases[] = {
      {"http://127.0.0.1:8080/a/b?x=1", true, false, "127.0.0.1", 8080, "/a/b?x=1"},
      {"https://example.test", true, true, "example.test", 443, "/"},
      {"http://[::1]/p", true, false, "::1", 80, "/p"},
      {"ftp://host/x", false, false, "", 0, ""},
      {"/relative/path", false, false, "", 0, ""},
      {"http://:80/", false, false, "", 0, ""},
      {"http://host:0/", false, false, "", 0, ""},
      {"ws://127.0.0.1:9000/websocket/connect?a=1", true, false, "127.0.0.1", 9000, "/websocket/connect?a=1", true},
      {"wss://example.test", true, true, "example.test", 443, "/", true},
      {"ws://[::1]", true, false, "::1", 80, "/", true},
      {"https://example.test/", false, false, "", 0, "", true},
      {"ws://example.test/", false, false, "", 0, ""},
  };
  for (const auto& c : cases) {
    auto address = c.websocket ? ParseWebSocketAddress(c.url) : ParseHttpAddress(c.url);
    // This must be an ASSERT, because the lines below dereference the optional.
    ASSERT_EQ(address.has_value(), c.ok) << c.url;
    if (!c.ok) continue;
    EXPECT_EQ(address->tls, c.tls) << c.url;
    EXPECT_EQ(address->host, c.host) << c.url;
    EXPECT_EQ(address->port, c.port) << c.url;
    EXPECT_EQ(address->target, c.target) << c.url;
  }
}

TEST(HttpClientTest, ExchangesWithLoopbackListener) {
  // Declared before the listener so that it outlives the handler that writes to it. The handler
  // fills it before answering, and the test reads it after Send has returned that answer.
  ListenerRequest seen;
  HttpListener listener([&seen](const ListenerRequest& request) {
    seen = request;
    ListenerResponse response;
    response.status = request.path == "/missing" ? 404 : 201;
    response.headers.Set("X-Answer", "42");
    // The body is embedded unquoted, so [1,2] gives {"echo":[1,2]} and an empty body gives
    // {"echo":null}.
    response.body = "{\"echo\":" + (request.body.empty() ? std::string("null") : request.body) + "}";
    return response;
  });

  HttpRequest post;
  post.method = "POST";
  post.url = listener.BaseAddress() + "/items?q=a%20b";
  post.headers.Set("X-Call", "yes");
  post.content_type = "application/json";
  post.body = "[1,2]";
  auto created = Send(post);
  EXPECT_EQ(created.outcome, HttpOutcome::Success);
  EXPECT_EQ(created.status, 201);
  EXPECT_EQ(created.body, "{\"echo\":[1,2]}");
  EXPECT_EQ(created.headers.Get("X-Answer"), "42");
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/items");
  // The query is split from the path and percent-decoded: a%20b is read as "a b".
  EXPECT_EQ(seen.query.Get("q"), "a b");
  EXPECT_EQ(seen.headers.Get("X-Call"), "yes");
  EXPECT_EQ(seen.headers.Get("Content-Type"), "application/json");

  HttpRequest get;
  get.url = listener.BaseAddress() + "/missing";
  auto missing = Send(get);
  // An error status changes the outcome alone; body and headers are delivered as for a success.
  EXPECT_EQ(missing.outcome, HttpOutcome::ProtocolError);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "{\"echo\":null}");
  EXPECT_EQ(missing.headers.Get("X-Answer"), "42");
}

TEST(HttpClientTest, FailuresAreResultsWithoutStatus) {
  HttpRequest closed;
  closed.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  HttpRequest malformed;
  malformed.url = "not an address";
  HttpListener plain([](const ListenerRequest&) { return ListenerResponse{}; });
  // A TLS handshake sent to a plain listener breaks before any HTTP answer exists, so it must look
  // like a refused connection: status 0, with no body or headers.
  HttpRequest tls_to_plain;
  tls_to_plain.url = "https://127.0.0.1:" + std::to_string(plain.Port()) + "/";
  for (const auto& request : {closed, malformed, tls_to_plain}) {
    auto response = Send(request);
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError) << request.url;
    EXPECT_EQ(response.status, 0) << request.url;
    EXPECT_TRUE(response.body.empty()) << request.url;
    EXPECT_TRUE(response.headers.Empty()) << request.url;
    EXPECT_FALSE(response.error.empty()) << request.url;
  }
}

TEST(HttpClientTest, TimeoutAndCancelEndAStalledExchange) {
  std::promise<void> release;
  // A shared future lets several handler calls wait on one signal, as both the timed and the
  // cancelled request may leave a handler waiting.
  auto released = release.get_future().share();
  HttpListener stalled([released](const ListenerRequest&) {
    released.wait_for(kWait);  // bounded: the test releases it at the end
    return ListenerResponse{};
  });

  HttpRequest timed;
  timed.url = stalled.BaseAddress() + "/";
  // Far below the time the handler may hold the answer, so the timeout is what ends this exchange.
  timed.timeout = std::chrono::milliseconds(100);
  auto response = Send(timed);
  EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(response.error, "Request timeout");

  std::promise<HttpResponse> promise;
  HttpRequest open;
  open.url = stalled.BaseAddress() + "/";
  auto call = SendHttpRequest(IoThread::Shared().Context(), open,
                              [&promise](HttpResponse r) { promise.set_value(std::move(r)); });
  // Cancelling right after the start may hit the call at any stage, even before it has connected.
  // The callback must still run, with Cancelled as its outcome.
  call->Cancel();
  // Taking the future this late loses nothing, since a promise keeps a value that was set earlier.
  auto future = promise.get_future();
  ASSERT_EQ(future.wait_for(kWait), std::future_status::ready);
  EXPECT_EQ(future.get().outcome, HttpOutcome::Cancelled);
  release.set_value();
}

TEST(HttpClientTest, OversizedBodyIsADataError) {
  HttpListener big([](const ListenerRequest&) {
    ListenerResponse response;
    response.body = std::string(4096, 'x');
    return response;
  });
  HttpRequest request;
  request.url = big.BaseAddress() + "/";
  request.max_response_body = 1024;
  auto response = Send(request);
  // 4096 bytes exceed the limit of 1024. The status came with the headers and is kept, but no
  // cut-off part of the body is handed over.
  EXPECT_EQ(response.outcome, HttpOutcome::DataProcessingError);
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.body.empty());
}

TEST(HttpClientTest, InterimAnswersAreSkippedAndImpossibleStatusesFail) {
  testsupport::HttpTestServer server;
  // Two interim answers precede the final one in a single raw reply, so the client must read on
  // past each 1xx header block until it meets the 200.
  server.OnRaw("GET", "/continue",
               "HTTP/1.1 100 Continue\r\n\r\n"
               "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n"
               "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Final: yes\r\n\r\nhello");
  HttpRequest request;
  request.url = server.Url("/continue");
  const auto answered = Send(request);
  EXPECT_EQ(answered.outcome, HttpOutcome::Success);
  EXPECT_EQ(answered.status, 200);
  EXPECT_EQ(answered.body, "hello");
  EXPECT_EQ(answered.headers.Get("X-Final"), "yes");
  EXPECT_EQ(answered.headers.Find("Link"), nullptr) << "headers of an interim answer are not the answer's";

  // Numbers that cannot be a status are reported as 0, while 101 is a real status and is kept. The
  // third entry carries its Upgrade header inside status_line, because the loop appends the next
  // header directly after it.
  const struct {
    const char* status_line;
    int status;
    const char* error;
  } failures[] = {
      {"HTTP/1.1 000 Nothing", 0, "Invalid HTTP status code in the response: 0"},
      {"HTTP/1.1 999 Beyond", 0, "Invalid HTTP status code in the response: 999"},
      {"HTTP/1.1 101 Switching Protocols\r\nUpgrade: other", 101,
       "Unexpected 101 Switching Protocols: the request asked for no upgrade"},
  };
  for (const auto& f : failures) {
    // The same path is registered again in each round, so the newest answer must be the one
    // served. It carries the body "ok" so that the empty body expected below shows it was dropped.
    server.OnRaw("GET", "/odd", std::string(f.status_line) + "\r\nContent-Length: 2\r\n\r\nok");
    request.url = server.Url("/odd");
    const auto response = Send(request);
    EXPECT_EQ(response.outcome, HttpOutcome::DataProcessingError) << f.status_line;
    EXPECT_EQ(response.status, f.status) << f.status_line;
    EXPECT_EQ(response.error, f.error) << f.status_line;
    EXPECT_TRUE(response.body.empty()) << f.status_line;
  }

  // A valid 200 follows the twenty interim answers, so the failure has to come from a limit on
  // their number. The two in the earlier case stay within it.
  std::string endless;
  for (int i = 0; i < 20; ++i) endless += "HTTP/1.1 102 Processing\r\n\r\n";
  server.OnRaw("GET", "/endless", endless + "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  request.url = server.Url("/endless");
  const auto endless_answer = Send(request);
  EXPECT_EQ(endless_answer.outcome, HttpOutcome::DataProcessingError);
  EXPECT_EQ(endless_answer.error, "Too many interim answers without a final one");
}

TEST(HttpListenerTest, OversizedRequestBodyIsRefused) {
  int calls = 0;
  // The last constructor argument limits the request body to 16 bytes. The 64 sent here must be
  // refused with 413 before the handler runs, which is why the count stays 0.
  HttpListener small([&calls](const ListenerRequest&) {
    ++calls;
    return ListenerResponse{};
  }, 0, 16);
  HttpRequest request;
  request.method = "POST";
  request.url = small.BaseAddress() + "/";
  request.body = std::string(64, 'y');
  request.content_type = "text/plain";
  auto response = Send(request);
  EXPECT_EQ(response.status, 413);
  EXPECT_EQ(calls, 0);
}

TEST(HttpListenerTest, KeepsRepeatedHeaderFieldsAndAnswersEachRequestOnce) {
  namespace http = boost::beast::http;
  std::mutex mutex;
  std::vector<ListenerRequest> seen;
  // A deferred handler answers through respond and not by its return value. The first answer
  // counts; for "/twice", the second one and the exception after it must leave the connection
  // undisturbed.
  HttpListener listener(HttpListener::DeferredHandler([&](const ListenerRequest& request, HttpListener::Responder respond) {
    {
      // The handler and the test body both use the vector, so access is locked; the lock is
      // released before the answer goes out.
      std::lock_guard lock(mutex);
      seen.push_back(request);
    }
    ListenerResponse answer;
    answer.body = "answer to " + request.path;
    respond(answer);
    if (request.path == "/twice") {
      respond(ListenerResponse{});
      throw std::runtime_error("broke after answering");
    }
  }));

  // One kept-alive connection: a stray second answer to the first request
  // would be read as the answer to the next one.
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect({boost::asio::ip::address_v4::loopback(), listener.Port()});
  // Shared by all exchanges, because a read may pull in bytes beyond the current response. A fresh
  // buffer for each call would lose them and hide a stray second answer.
  boost::beast::flat_buffer buffer;
  const auto exchange = [&](const std::string& target) {
    http::request<http::string_body> request{http::verb::get, target, 11};
    request.set(http::field::host, "127.0.0.1");
    // insert adds a field beside one of the same name, where set would replace it.
    request.insert("X-Twice", "first");
    request.insert("X-Twice", "second");
    http::write(socket, request);
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return std::make_pair(response.result_int(), response.body());
  };
  EXPECT_EQ(exchange("/twice"), std::make_pair(200u, std::string("answer to /twice")));
  EXPECT_EQ(exchange("/next"), std::make_pair(200u, std::string("answer to /next")));

  std::lock_guard lock(mutex);
  ASSERT_EQ(seen.size(), 2u);
  std::vector<std::string> twice;
  // header_fields keeps both values in the order sent, while the lookup through headers below
  // yields the last one.
  for (const auto& [name, value] : seen[0].header_fields) {
    if (name == "X-Twice") twice.push_back(value);
  }
  EXPECT_EQ(twice, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(seen[0].headers.Get("X-Twice"), "second");
}

}  // namespace
}  // namespace bc::net
