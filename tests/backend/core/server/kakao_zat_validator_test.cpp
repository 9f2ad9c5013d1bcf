#include "backend/core/server/kakao_zat_validator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "backend/core/log/log_writer.h"
#include "backend/core/log/logger.h"
#include "backend/core/log/nim_log.h"
#include "backend/core/server/http_client_statics.h"
#include "testsupport/http_test_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

constexpr std::string_view kValidatePath = "/service/v3/zat/validate";

class MessageFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& e) const override { return e.message; }
};

// Keeps the message of every error line; the validator's lines come from its
// I/O thread, the test reads them after the call has ended.
class ErrorLines : public ILogWriter {
 public:
  const ILogFormatter& Formatter() const override { return formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& text, const LogEvent& source) override {
    std::lock_guard lock(mutex_);
    if (static_cast<int>(source.level) >= static_cast<int>(LogLevel::Error)) lines_.push_back(text);
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  MessageFormatter formatter_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

class KakaoZatValidatorTest : public testing::Test {
 protected:
  void SetUp() override {
    Logger::Builder builder;
    builder.AddWriter(errors_);
    previous_root_ = NimLog::ExchangeRootLogger(builder.Build());
    KakaoVariables::SetValidateUrl(server_.Url(kValidatePath));
    KakaoVariables::SetAdminKey("admin-key");
  }
  void TearDown() override { NimLog::ExchangeRootLogger(previous_root_); }

  template <typename T>
  static T Await(async::Task<T> task) {
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    return task.Result();
  }

  static AccountContext WithCredentials(std::string credentials) {
    AccountContext context;
    context.credentials = std::move(credentials);
    return context;
  }

  std::shared_ptr<ErrorLines> errors_ = std::make_shared<ErrorLines>();
  std::shared_ptr<ILogger> previous_root_;
  testsupport::HttpTestServer server_;
};

constexpr const char* kCredentials = R"({"token":"zat-1","appid":"app-9","appsecret":"s3cret","playerid":"p-7"})";

TEST_F(KakaoZatValidatorTest, TrueOnlyWhenTheApiAnswers200) {
  struct Case {
    int status;
    bool valid;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases{
      {200, true, {}},
      {401, false, {"Failed to recv response message [statusCode:Unauthorized]"}},
      {500, false, {"Failed to recv response message [statusCode:InternalServerError]"}},
      {429, false, {"Failed to recv response message [statusCode:TooManyRequests]"}},
      // Their usual names are not the reason phrase without blanks.
      {413, false, {"Failed to recv response message [statusCode:RequestEntityTooLarge]"}},
      {414, false, {"Failed to recv response message [statusCode:RequestUriTooLong]"}},
      {416, false, {"Failed to recv response message [statusCode:RequestedRangeNotSatisfiable]"}},
      {505, false, {"Failed to recv response message [statusCode:HttpVersionNotSupported]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    errors_->Clear();
    server_.OnJson("POST", std::string(kValidatePath), c.status, "{}");
    EXPECT_EQ(Await(KakaoZatValidator::Validate(WithCredentials(kCredentials))), c.valid);
    EXPECT_EQ(errors_->Lines(), c.errors);
  }
}

TEST_F(KakaoZatValidatorTest, SendsTheTokenWithTheAppHeadersAndAdminKey) {
  server_.OnJson("POST", std::string(kValidatePath), 200, "{}");
  ASSERT_TRUE(Await(KakaoZatValidator::Validate(WithCredentials(kCredentials))));
  ASSERT_EQ(server_.RequestCount(), 1u);
  const auto request = server_.Requests().front();
  EXPECT_EQ(core::Json::parse(request.body), core::Json::parse(R"({"zat":"zat-1"})"));
  const std::vector<std::pair<const char*, const char*>> headers{{"appId", "app-9"},
                                                                 {"appSecret", "s3cret"},
                                                                 {"playerId", "p-7"},
                                                                 {"Authorization", "KakaoAK admin-key"},
                                                                 {"Content-Type", "application/json; charset=utf-8"}};
  for (const auto& [name, value] : headers) {
    const auto* sent = request.headers.Find(name);
    ASSERT_NE(sent, nullptr) << name;
    EXPECT_EQ(*sent, value);
  }
}

TEST_F(KakaoZatValidatorTest, UnreadableCredentialsAreFalseWithoutARequest) {
  for (const char* credentials : {"", "not json", "[1]"}) {
    SCOPED_TRACE(credentials);
    EXPECT_FALSE(Await(KakaoZatValidator::Validate(WithCredentials(credentials))));
  }
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_EQ(errors_->Lines(), std::vector<std::string>(3, "credentials is Null"));
}

TEST_F(KakaoZatValidatorTest, AnUnsetEndpointFailsToSend) {
  // An endpoint nobody configured.
  KakaoVariables::SetValidateUrl("");
  KakaoVariables::SetAdminKey("");
  auto validation = KakaoZatValidator::Validate(WithCredentials(kCredentials));
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(validation));
  try {
    (void)validation.Result();
    ADD_FAILURE() << "no error";
  } catch (const core::Exception& error) {
    EXPECT_STREQ(error.what(), "response is error [url:]");
  }
  EXPECT_EQ(errors_->Lines(), std::vector<std::string>{"response is error [url:]"});
}

TEST_F(KakaoZatValidatorTest, TheSharedTimeoutBoundsTheExchange) {
  server_.On("POST", std::string(kValidatePath), [](const net::ListenerRequest&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return net::ListenerResponse{};
  });
  HttpClientStatics::SetTimeout(std::chrono::seconds(1));
  auto validation = KakaoZatValidator::Validate(WithCredentials(kCredentials));
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(validation));
  EXPECT_THROW((void)validation.Result(), core::Exception);
  EXPECT_EQ(errors_->Lines(), std::vector<std::string>{"response is error [url:" + server_.Url(kValidatePath) + "]"});
}

TEST(HttpClientStatics, LogParametersHideCredentialHeaders) {
  net::HttpRequest request;
  request.method = "POST";
  request.url = "https://127.0.0.1:10443/service/v3/zat/validate";
  request.headers.Set("appId", "app-9");
  request.headers.Set("appSecret", "s3cret");
  request.headers.Set("authorization", "KakaoAK admin-key");
  request.body = R"({"zat":"zat-1"})";
  request.content_type = "application/json";
  net::HttpResponse response;
  response.status = 404;
  response.body = "missing";
  EXPECT_EQ(HttpClientStatics::GetHttpLogParam(request, response).dump(),
            R"({"request":{"Method":"POST","RequestUri":"https://127.0.0.1:10443/service/v3/zat/validate",)"
            R"("Headers":{"appId":"app-9","appSecret":"[redacted]","authorization":"[redacted]"},)"
            R"("ContentType":"application/json"},)"
            R"("response":{"HttpStatusCode":404,"ReasonPhrase":"Not Found","Content":"missing"}})");
}

TEST(HttpClientStatics, AResponseBodyThatIsNotUtf8IsLoggedWithReplacements) {
  net::HttpResponse response;
  response.status = 502;
  response.body = "bad \xC3\x28 and cut \xE2\x82";
  const auto param = HttpClientStatics::GetHttpLogParam(net::HttpRequest{}, response);
  EXPECT_EQ(param["response"]["Content"], "bad \uFFFD( and cut \uFFFD");
  EXPECT_NO_THROW((void)param.dump());
}

}  // namespace
}  // namespace bc::backend
