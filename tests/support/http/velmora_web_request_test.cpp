#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include "platform/core/errors.h"
#include "platform/engine/device/device_locale.h"
#include "support/http/builder_ext.h"
#include "support/http/country_code_source.h"
#include "support/http/default_middlewares.h"
#include "support/http/http_environment.h"
#include "support/http/velmora_web_request.h"
#include "support/log/vlog_impl.h"
#include "tests/support/http/http_fixture.h"

namespace bc::support::http {
namespace {

using namespace testing_support;
namespace Ext = VelmoraWebRequestBuilderExt;

// Notes its name, then hands on.
class Recorder : public IHttpMiddleware {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken) override {
    log_.push_back(name_);
    return next(reqCtx);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Ends the chain with its own answer.
class Stopper : public IHttpMiddleware {
 public:
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler,
                                                async::CancellationToken) override {
    HttpResponseContext response;
    response.Uri = std::string(reqCtx.Uri.buffer());
    response.StatusCode = 299;
    return async::Task<HttpResponseContext>::FromResult(std::move(response));
  }
};

// A package logger with Verbose on whose lines the test reads back as
// (member, message without the "VLog|VERBOSE|Velmora.Test|" prefix).
class RecordingLogger {
 public:
  static constexpr std::string_view kPrefix = "VLog|VERBOSE|Velmora.Test|";
  VLogImpl logger{VLogInformation{"Velmora", "Test", ""}};
  engine::LogCapture capture;
  RecordingLogger() { logger.EnableFlags(LogLevel::Verbose); }
  std::vector<std::pair<std::string, std::string>> Lines() const {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& entry : capture.Entries()) {
      if (entry.message.rfind(kPrefix, 0) != 0) continue;
      lines.emplace_back(std::string(CallerMemberName(entry.location)), entry.message.substr(kPrefix.size()));
    }
    return lines;
  }
};

struct HttpClientTest : ::testing::Test {
  testsupport::HttpTestServer server;
  std::shared_ptr<FakeSessionValues> sessions = std::make_shared<FakeSessionValues>();

  HttpClientTest() {
    SessionValues::Set(sessions);
    HttpEnvironment environment;
    environment.game_id = [] { return 77; };
    environment.environment = [] { return std::string("qa"); };
    HttpEnvironment::Set(environment);
    server.On("GET", "/echo", [](const net::ListenerRequest& request) {
      net::ListenerResponse response;
      response.body = core::Json{{"target", request.target}}.dump();
      return response;
    });
  }

  std::string LastTarget() const { return server.Requests().back().target; }
  const net::ListenerRequest LastRequest() const { return server.Requests().back(); }

  // Both header middlewares read the session; a call through either fails
  // before anything reaches the server.
  void ExpectSessionHeaderCallsFailUnsent() {
    for (auto use : {&Ext::UseVelmoraHeaders, &Ext::UseEventLogPayloadHeaders}) {
      VelmoraWebRequestBuilder builder;
      use(builder.UseBaseAddress(server.BaseAddress()));
      auto task = builder.Build().GetAsync("/echo");
      ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
      EXPECT_THROW(task.Result(), core::InvalidOperationException);
    }
    EXPECT_EQ(server.RequestCount(), 0u);
  }
};

TEST_F(HttpClientTest, MiddlewaresRunByOrderThenInsertion) {
  std::vector<std::string> log;
  VelmoraWebRequestBuilder builder;
  auto recorder = std::make_shared<RecordingLogger>();
  Ext::UseRequestResponseVerboseLogging(builder, recorder->logger);
  builder.AddMiddleware(std::make_shared<Recorder>("five", log), 5)
      .AddMiddleware(std::make_shared<Recorder>("zero-a", log), 0)
      .AddMiddleware(std::make_shared<Recorder>("zero-b", log), 0)
      .AddMiddleware(std::make_shared<Recorder>("zero-c", log), 0)
      .UseBaseAddress(server.BaseAddress());
  auto client = builder.Build();
  // A builder keeps going; the client built earlier keeps its list.
  builder.AddMiddleware(std::make_shared<Stopper>(), -1);

  auto response = Await(client.GetAsync("/echo"));
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"zero-a", "zero-b", "zero-c", "five"}));
  ASSERT_EQ(recorder->Lines().size(), 2u);  // the logger ran, last before the transport
  EXPECT_EQ(recorder->Lines()[0].first, "LogRequest");

  log.clear();
  auto stopped = Await(builder.Build().GetAsync("/echo"));
  EXPECT_EQ(stopped.StatusCode, 299);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpClientTest, QueryPairsMergeIntoTheAddress) {
  auto client = VelmoraWebRequestBuilder().UseBaseAddress(server.BaseAddress()).Build();
  struct Case {
    std::string address;
    std::optional<core::TextMap> params;
    std::string target;
  };
  const std::vector<Case> cases = {
      {"/echo?a=1", core::TextMap{{"a", "x y"}}, "/echo?a=1%2cx+y"},
      {"/echo?b=%7E&c=1", core::TextMap{{"d", "\xED\x95\x9C/&="}}, "/echo?b=%7e&c=1&d=%ed%95%9c%2f%26%3d"},
      {"/echo?keep=a%20b", std::nullopt, "/echo?keep=a%20b"},
      {"/echo?x=1", core::TextMap{}, "/echo?x=1"},
      {"/echo", core::TextMap{}, "/echo"},
      {"/echo", core::TextMap{{"safe", "!()*-._"}}, "/echo?safe=!()*-._"},
  };
  for (const auto& c : cases) {
    Await(client.GetAsync(c.address, c.params));
    EXPECT_EQ(LastTarget(), c.target) << c.address;
  }
  // DELETE takes the same rule; an absolute address ignores the base.
  server.OnJson("DELETE", "/echo", 204, "");
  auto deleted = Await(client.DeleteAsync(server.Url("/echo"), core::TextMap{{"id", "7"}}));
  EXPECT_EQ(deleted.StatusCode, 204);
  EXPECT_EQ(LastTarget(), "/echo?id=7");
}

TEST_F(HttpClientTest, DefaultQueryAndHeadersNeverOverrideTheCall) {
  VelmoraWebRequestBuilder builder;
  builder.UseBaseAddress(server.BaseAddress());
  Ext::UseVelmoraQueryParams(builder);
  Ext::AppendDefaultHeaders(builder, core::TextMap{{"X-Default", "default"}, {"X-Other", "other"}});
  Ext::UseVelmoraHeaders(builder);
  auto client = builder.Build();
  sessions->account_id = "acc-9";

  Await(client.GetAsync("/echo?env=prod", std::nullopt,
                      core::TextMap{{"X-Default", "mine"}, {"Velmora-GameId", "1"}}));
  const auto request = LastRequest();
  EXPECT_EQ(request.target, "/echo?env=prod&gameId=77");
  EXPECT_EQ(request.headers.Get("X-Default"), "mine");
  EXPECT_EQ(request.headers.Get("X-Other"), "other");
  EXPECT_EQ(request.headers.Get("Velmora-GameId"), "77");
  EXPECT_EQ(request.headers.Get("Velmora-AccountId"), "acc-9");

  sessions->account_id.clear();
  Await(client.GetAsync("/echo"));
  EXPECT_EQ(LastRequest().target, "/echo?gameId=77&env=qa");
  EXPECT_EQ(LastRequest().headers.Get("Velmora-AccountId"), "");
}

TEST_F(HttpClientTest, AFailingSessionSourceFailsTheCallUnsent) {
  sessions->fail = true;
  ExpectSessionHeaderCallsFailUnsent();
}

struct Korea : ICountryCodeSource {
  std::string GetCountryCode() override { return "KR"; }
};

TEST_F(HttpClientTest, EventLogHeadersCarryTheSessionFigures) {
  HttpEnvironment environment;
  environment.game_id = [] { return 5; };
  environment.environment = [] { return std::string("prod"); };
  environment.platform = [] { return std::string("ANDROID"); };
  environment.unique_id = [] { return std::string("device-1"); };
  environment.application_version = [] { return std::string("1.2.3"); };
  HttpEnvironment::Set(environment);
  CountryCodeSource::Set(std::make_shared<Korea>());
  VelmoraWebRequestBuilder builder;
  Ext::UseEventLogPayloadHeaders(builder.UseBaseAddress(server.BaseAddress()));
  auto client = builder.Build();

  sessions->session_id = "session-1";
  sessions->next_session_id = "session-2";
  sessions->started_at = core::DateTimeOffset(core::DateTime::Create(2025, 6, 1, 12, 0, 0, 0, core::DateTimeKind::Utc));
  sessions->elapsed = 1234;
  Await(client.PostAsync("/log", core::Json{{"e", 1}}));
  auto headers = LastRequest().headers;
  EXPECT_EQ(headers.Get("EventLogPayload-GameId"), "5");
  EXPECT_EQ(headers.Get("EventLogPayload-Os"), "ANDROID");
  EXPECT_EQ(headers.Get("EventLogPayload-Country"), "KR");
  EXPECT_EQ(headers.Get("EventLogPayload-Version"), "1.2.3");
  EXPECT_EQ(headers.Get("EventLogPayload-Env"), "prod");
  EXPECT_EQ(headers.Get("EventLogPayload-UUID"), "device-1");
  EXPECT_EQ(headers.Get("EventLogPayload-SessionId"), "session-1");
  EXPECT_EQ(headers.Get("EventLogPayload-SessionIat"), "1748779200000");
  EXPECT_EQ(headers.Get("EventLogPayload-SessionTime"), "1234");

  auto next = std::make_shared<EventLogPayloadHeadersMiddlewareCtx>();
  next->UseNextSessionId = true;
  Await(client.PostAsync("/log", std::nullopt, std::nullopt, next));
  EXPECT_EQ(LastRequest().headers.Get("EventLogPayload-SessionId"), "session-2");
}

class FixedCulture : public engine::ILocaleSource {
 public:
  explicit FixedCulture(std::string name) : name_(std::move(name)) {}
  std::string CultureName() const override { return name_; }

 private:
  std::string name_;
};

// Nothing installed: the country follows the device culture, and a call
// whose headers need the session fails unsent, as it did before the session
// store was published.
TEST_F(HttpClientTest, WithoutInstalledSourcesTheCountryIsTheDevicesAndSessionHeadersFail) {
  SessionValues::Set(nullptr);
  CountryCodeSource::Set(nullptr);
  for (const auto& [culture, country] : {std::pair{"ko_KR.UTF-8", "KR"}, std::pair{"C", "UNKNOWN"}}) {
    engine::DeviceLocale::SetSource(std::make_shared<FixedCulture>(culture));
    EXPECT_EQ(CountryCodeSource::Get()->GetCountryCode(), country) << culture;
  }
  ExpectSessionHeaderCallsFailUnsent();
}

// Sends, then rewinds to itself and sends again with a changed header.
class SendTwice : public IHttpMiddleware {
 public:
  async::Task<HttpResponseContext> ProcessAsync(HttpRequestContext& reqCtx, MiddlewareNextHandler next,
                                                async::CancellationToken) override {
    reqCtx.SetHeader("X-Attempt", "1");
    auto first = co_await next(reqCtx);
    reqCtx.ResetMiddleware(this);
    reqCtx.SetHeader("X-Attempt", "2");
    auto second = co_await next(reqCtx);
    second.StatusCode += first.StatusCode * 1000;
    co_return second;
  }
};

TEST_F(HttpClientTest, ResetMiddlewareSendsAgainWithTheCurrentHeaders) {
  std::vector<std::string> log;
  auto client = VelmoraWebRequestBuilder()
                    .UseBaseAddress(server.BaseAddress())
                    .AddMiddleware(std::make_shared<SendTwice>(), 0)
                    .AddMiddleware(std::make_shared<Recorder>("after", log), 1)
                    .Build();
  auto response = Await(client.GetAsync("/echo"));
  EXPECT_EQ(response.StatusCode, 200 * 1000 + 200);
  ASSERT_EQ(server.RequestCount(), 2u);
  EXPECT_EQ(server.Requests()[0].headers.Get("X-Attempt"), "1");
  EXPECT_EQ(server.Requests()[1].headers.Get("X-Attempt"), "2");
  EXPECT_EQ(log, (std::vector<std::string>{"after", "after"}));
}

TEST_F(HttpClientTest, StatusesAndFailuresAreResults) {
  server.On("POST", "/items", [](const net::ListenerRequest& request) {
    net::ListenerResponse response;
    response.status = 404;
    response.headers.Set("X-Reason", "missing");
    response.body = "{\"got\":" + request.body + ",\"type\":\"" + *request.headers.Find("Content-Type") + "\"}";
    return response;
  });
  auto client = VelmoraWebRequestBuilder().UseBaseAddress(server.BaseAddress() + "/api/").Build();
  auto missing = Await(client.PostAsync("../items", core::Json{{"name", "\xEC\x95\x84"}, {"n", nullptr}}));
  EXPECT_EQ(missing.StatusCode, 404);
  EXPECT_EQ(missing.Uri, server.Url("/items"));
  EXPECT_EQ(missing.ResponseHeaders.Get("X-Reason"), "missing");
  EXPECT_EQ(missing.BodyText(), "{\"got\":{\"name\":\"\xEC\x95\x84\",\"n\":null},\"type\":\"application/json\"}");

  boost::asio::io_context io;
  std::uint16_t port = 0;
  {
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::address_v4::loopback(), 0});
    port = probe.local_endpoint().port();
  }
  auto closed = Await(VelmoraWebRequestBuilder().Build().GetAsync("http://127.0.0.1:" + std::to_string(port) + "/x"));
  EXPECT_EQ(closed.StatusCode, 0);
  EXPECT_TRUE(closed.RawBody.empty());
  EXPECT_TRUE(closed.ResponseHeaders.Empty());

  auto relative_without_base = VelmoraWebRequestBuilder().Build().GetAsync("/x");
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(relative_without_base));
  EXPECT_THROW(relative_without_base.Result(), core::FormatException);
  auto empty = client.GetAsync("");
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(empty));
  EXPECT_THROW(empty.Result(), core::ArgumentNullException);
}

struct Item {
  std::string name;
  int count = 0;
};
void from_json(const core::Json& json, Item& item) {
  core::ReadField(json, "name", item.name);
  core::ReadField(json, "count", item.count);
}

TEST_F(HttpClientTest, BodyReadingAndTheParseWarning) {
  server.OnJson("GET", "/item", 200, "{\"name\":\"sword\",\"count\":3,\"extra\":true}");
  server.OnJson("GET", "/text", 200, "<html>not json</html>");
  auto client = VelmoraWebRequestBuilder().UseBaseAddress(server.BaseAddress()).Build();
  auto item = Await(client.GetAsync("/item")).GetBodyAs<Item>();
  EXPECT_EQ(item.name, "sword");
  EXPECT_EQ(item.count, 3);

  engine::LogCapture log;
  auto text = Await(client.GetAsync("/text"));
  EXPECT_THROW(text.GetBodyAs<Item>(), core::FormatException);
  Item parsed{"old", 9};
  EXPECT_FALSE(text.TryGetBodyAs(parsed));
  EXPECT_EQ(parsed.name, "");
  EXPECT_EQ(parsed.count, 0);
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Entries()[0].severity, engine::LogSeverity::Warning);
  EXPECT_EQ(log.Messages()[0].rfind("VLog|WARNING|Velmora.VelmoraHttp|Failed to parse response body: ", 0), 0u);

  // A body cut short inside a text: the parser quotes it, the warning must not.
  server.OnJson("GET", "/cut", 200, R"({"name":"cut-short-secret-93c1)");
  log.Clear();
  EXPECT_FALSE(Await(client.GetAsync("/cut")).TryGetBodyAs(parsed));
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0].find("cut-short-secret"), std::string::npos) << log.Messages()[0];
}

TEST_F(HttpClientTest, VerboseLogMasksSecretsAndCopesWithText) {
  server.On("POST", "/auth", [](const net::ListenerRequest&) {
    net::ListenerResponse response;
    response.headers.Set("Set-Token", "server-secret");
    response.body = "{\"accessToken\":\"AT\",\"refresh_token\":\"RT\",\"user\":{\"name\":\"n\",\"Password\":\"p\"}}";
    return response;
  });
  server.OnJson("GET", "/plain", 503, "down for maintenance");
  auto recorder = std::make_shared<RecordingLogger>();
  VelmoraWebRequestBuilder builder;
  Ext::UseRequestResponseVerboseLogging(builder.UseBaseAddress(server.BaseAddress()), recorder->logger);
  auto client = builder.Build();

  Await(client.PostAsync("/auth", core::Json{{"credentials", "id-token"}, {"list", {{{"clientSecret", "s"}}}}},
                       core::TextMap{{"Authorization", "Bearer AT"}, {"X-Plain", "visible"}}));
  auto lines = recorder->Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string all = lines[0].second + lines[1].second;
  for (const char* secret : {"Bearer AT", "id-token", "\"s\"", "\"AT\"", "\"RT\"", "\"p\"", "server-secret"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(lines[0].second.rfind("--> POST " + server.Url("/auth") + "\nHeaders:\n", 0), 0u);
  EXPECT_NE(lines[0].second.find("  X-Plain: visible\n"), std::string::npos);
  EXPECT_NE(lines[0].second.find("  Authorization: ***\n"), std::string::npos);
  EXPECT_NE(lines[0].second.find("\"credentials\": \"***\""), std::string::npos);
  EXPECT_NE(lines[0].second.find("--> END POST\n"), std::string::npos);
  EXPECT_EQ(lines[1].first, "LogResponse");
  EXPECT_EQ(lines[1].second.rfind("<-- 200 OK " + server.Url("/auth") + "\nResponse Body:\n", 0), 0u);
  EXPECT_NE(lines[1].second.find("\"name\": \"n\""), std::string::npos);

  recorder->capture.Clear();
  auto down = Await(client.GetAsync("/plain"));
  EXPECT_EQ(down.StatusCode, 503);
  lines = recorder->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].second.find("<-- 503 ServiceUnavailable"), std::string::npos);
  EXPECT_NE(lines[1].second.find("Response Body:\ndown for maintenance\n"), std::string::npos);

  recorder->logger.DisableFlags(LogLevel::Verbose);
  recorder->capture.Clear();
  Await(client.GetAsync("/plain"));
  EXPECT_TRUE(recorder->Lines().empty());
}

}  // namespace
}  // namespace bc::support::http

#include "support/config/velmora_config.h"

namespace bc::support::http {
namespace {

TEST(HttpEnvironmentTest, DefaultsReadTheBuildConfiguration) {
  struct Case {
    EnvDefinitionFlags flags;
    const char* text;
  };
  for (const Case c : {Case{EnvDefinitionFlags::DEV, "dev"}, Case{EnvDefinitionFlags::QA, "qa"},
                       Case{EnvDefinitionFlags::PROD, "prod"}, Case{EnvDefinitionFlags::None, "dev"}}) {
    VelmoraConfig::Env::OverrideEnvFlags(c.flags);
    EXPECT_EQ(HttpEnvironment::Defaults().environment(), c.text);
  }
  VelmoraConfig::Env::OverrideEnvFlags(std::nullopt);
  EXPECT_EQ(HttpEnvironment::Defaults().platform(), "STANDALONE");
  EXPECT_EQ(HttpEnvironment::Defaults().game_id(), VelmoraConfig::Game::Id());
}

}  // namespace
}  // namespace bc::support::http
