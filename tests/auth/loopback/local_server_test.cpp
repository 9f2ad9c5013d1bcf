#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "auth/providers/local_server.h"
#include "platform/engine/capture_sink.h"
#include "platform/net/loopback_port.h"
#include "support/log/package_loggers.h"
#include "testsupport/sign_in_page_driver.h"
#include "tests/auth/loopback/loopback_ports_fixture.h"

namespace bc::auth {
namespace {

constexpr std::uint16_t kPort = 11100;
const std::string kPageOrigin = "https://signin.example.invalid";

class LocalServerTest : public testing_support::LoopbackPortsTest {
 protected:
  void SetUp() override {
    LoopbackPortsTest::SetUp();
    if (IsSkipped()) return;
    support::AuthVLog::EnableFlags(support::LogLevel::Verbose | support::LogLevel::Debug);
    server_.emplace("http://localhost:" + std::to_string(kPort) + "/", kPageOrigin);
    server_->AddReceivedResponseData({this, "record"}, [this](const std::string& body) {
      std::lock_guard lock(mutex_);
      bodies_.push_back(body);
    });
  }

  std::vector<std::string> Bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }

  engine::LogCapture log_;
  std::optional<LocalServer> server_;
  std::mutex mutex_;
  std::vector<std::string> bodies_;
};

TEST_F(LocalServerTest, AnswersEachRequestKindAndRaisesTheBodyOnlyForAcceptedPosts) {
  server_->StartServer();
  struct Case {
    const char* name;
    std::string method;
    std::optional<std::string> origin;
    std::string body;
    std::string contentType;
    int status;
    std::optional<std::string> raised;
  };
  const std::vector<Case> cases = {
      {"preflight", "OPTIONS", kPageOrigin, "", "", 200, std::nullopt},
      {"get", "GET", kPageOrigin, "", "", 405, std::nullopt},
      {"put", "PUT", std::nullopt, "", "", 405, std::nullopt},
      // After refused methods the receiver still takes a post.
      {"post", "POST", kPageOrigin, R"({"a":"1"})", "application/json", 200, R"({"a":"1"})"},
      {"post without origin", "POST", std::nullopt, "x", "text/plain", 200, "x"},
      {"foreign origin", "POST", "https://elsewhere.invalid", "y", "application/json", 403, std::nullopt},
      {"origin differing in port", "POST", kPageOrigin + ":8443", "y", "application/json", 403, std::nullopt},
      {"latin-1 body", "POST", kPageOrigin, "caf\xE9", "application/json; charset=ISO-8859-1", 200,
       "caf\xC3\xA9"},
      {"quoted charset", "POST", kPageOrigin, std::string("\xFF\xFE" "a\0" "b\0", 6),
       "application/json; charset=\"UTF-16\"", 200, "ab"},
      {"unknown charset", "POST", kPageOrigin, "z", "application/json; charset=x-no-such-set", 415, std::nullopt},
      {"bytes invalid in charset", "POST", kPageOrigin, "\xC3", "application/json; charset=utf-8", 415,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Bodies().size();
    net::HttpRequest request;
    request.method = c.method;
    request.url = "http://127.0.0.1:" + std::to_string(kPort) + "/";
    request.body = c.body;
    request.content_type = c.contentType;
    if (c.origin) request.headers.Set("Origin", *c.origin);
    const auto answer = testsupport::SignInPageDriver::Exchange(request);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body, "");
    EXPECT_EQ(answer.headers.Get("Access-Control-Allow-Origin").value_or("-"), kPageOrigin);
    EXPECT_EQ(answer.headers.Get("Access-Control-Allow-Headers").value_or("-"),
              "Content-Type, Access-Control-Allow-Headers, Authorization, X-Requested-With");
    // The event is raised before the answer is written, so it is visible now.
    const auto bodies = Bodies();
    if (c.raised) {
      ASSERT_EQ(bodies.size(), before + 1);
      EXPECT_EQ(bodies.back(), *c.raised);
    } else {
      EXPECT_EQ(bodies.size(), before);
    }
  }
  EXPECT_TRUE(log_.Contains("Invalid HTTP method"));
  for (const auto& message : log_.Messages()) EXPECT_EQ(message.find("\"a\""), std::string::npos) << message;
}

TEST_F(LocalServerTest, StartsOnceLogsAndFreesThePortOnStop) {
  EXPECT_TRUE(log_.Contains("localServerUri: http://localhost:11100/"));
  EXPECT_FALSE(server_->IsRunning());
  EXPECT_TRUE(net::IsLoopbackPortAvailable(kPort));  // constructing does not listen

  server_->StartServer();
  server_->StartServer();
  EXPECT_TRUE(server_->IsRunning());
  EXPECT_TRUE(log_.Contains("Try to start server... previous IsListening: False"));
  EXPECT_TRUE(log_.Contains("Try to start server... previous IsListening: True"));
  EXPECT_TRUE(log_.Contains("The server is already started"));

  server_->StopServer();
  EXPECT_FALSE(server_->IsRunning());
  EXPECT_TRUE(net::IsLoopbackPortAvailable(kPort));
  server_->StopServer();  // stopping a stopped receiver does nothing
  server_->StartServer();  // and it can listen again
  const auto answer = testsupport::SignInPageDriver().Post(kPort, "again", kPageOrigin);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(Bodies(), std::vector<std::string>{"again"});
}

TEST_F(LocalServerTest, StartOnATakenPortRaisesAndLeavesItStopped) {
  Hold(kPort);
  EXPECT_ANY_THROW(server_->StartServer());
  EXPECT_FALSE(server_->IsRunning());
}

}  // namespace
}  // namespace bc::auth
