/*
 * Runs LocalServer through start, double start, requests, stop and restart, and talks to it with a
 * real HTTP client. The server gives the same page to any method and path, and its port is chosen
 * once per process, so the address stays valid across runs. Requests sent before the start and
 * after the stop must find nobody listening.
 */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <string>

#include "auth/apple/local_server.h"
#include "auth/apple/uri_const.h"
#include "platform/engine/capture_sink.h"
#include "platform/net/http_client.h"
#include "support/log/package_loggers.h"

namespace bc::auth::apple {
namespace {

// Blocks until the request has ended, on an io_context of its own. If no connection is made the
// response keeps status 0, which is how the test recognises a stopped server.
net::HttpResponse Send(const std::string& method, const std::string& path, const std::string& body = {}) {
  boost::asio::io_context io;
  net::HttpRequest request;
  request.method = method;
  request.url = "http://127.0.0.1:" + std::to_string(UriConst::Port()) + path;
  request.body = body;
  request.timeout = std::chrono::seconds(5);
  net::HttpResponse response;
  const auto call = net::SendHttpRequest(io, request, [&response](net::HttpResponse r) { response = std::move(r); });
  io.run();
  return response;
}

TEST(AppleLocalServer, ServesThePageOnTheFixedLoopbackAddressOnlyWhileRunning) {
  EXPECT_EQ(UriConst::LocalServerUri(), "http://127.0.0.1:" + std::to_string(UriConst::Port()) + "/");
  EXPECT_NE(UriConst::Port(), 0);
  EXPECT_EQ(UriConst::Port(), UriConst::Port()) << "chosen once per process";

  engine::LogCapture capture;
  // Enabled so that the start and stop messages checked below reach the capture.
  support::AppleSignInVLog::EnableFlags(support::LogLevel::Verbose);
  // Multi-byte text: the length counts bytes.
  const std::string page = "<html>h\xC3\xA9llo \xE2\x9C\x93</html>";
  LocalServer server(page);
  EXPECT_FALSE(server.IsRunning());
  EXPECT_EQ(Send("GET", "/").status, 0) << "nothing listens before the start";

  server.StartServer();
  // A second start must leave the running server as it is and only log a message.
  server.StartServer();
  EXPECT_TRUE(server.IsRunning());
  EXPECT_TRUE(capture.Contains("LocalServer.StartServer::The server is already started"));

  struct Case {
    const char* method;
    const char* path;
    const char* body;
  };
  // Method, path, query and body all differ between the rows, and none of them may change the
  // answer.
  for (const Case& c : {Case{"GET", "/", ""}, Case{"POST", "/submit?x=1", R"({"a":1})"},
                        Case{"DELETE", "/deep/er/path", ""}, Case{"OPTIONS", "/", ""}}) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    const auto response = Send(c.method, c.path, c.body);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, page);
    EXPECT_EQ(response.headers.Get("Content-Type"), "text/html");
    // The page has 20 characters but 23 bytes, as the accented letter takes two and the check mark
    // three. A length counted in characters would cut off the end of the page.
    EXPECT_EQ(response.headers.Get("Content-Length"), std::to_string(page.size()));
  }

  server.StopServer();
  EXPECT_FALSE(server.IsRunning());
  EXPECT_TRUE(capture.Contains("LocalServer.StopServer::"));
  // Stopping has to give up the port at once, before the object is destroyed.
  EXPECT_EQ(Send("GET", "/").status, 0);

  // A replaced page is what the next run serves, on the same port.
  server.SetHtmlContent("<p>next</p>");
  server.StartServer();
  EXPECT_EQ(Send("GET", "/").body, "<p>next</p>");
  server.StopServer();
}

}  // namespace
}  // namespace bc::auth::apple
