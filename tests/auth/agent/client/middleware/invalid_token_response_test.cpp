#include <gtest/gtest.h>

#include <string>

#include "auth/agent/client/middleware/auth_token_middleware.h"
#include "platform/engine/capture_sink.h"
#include "support/http/http_response_context.h"

namespace bc::auth {
namespace {

support::http::HttpResponseContext Response(int status, std::string body) {
  support::http::HttpResponseContext response;
  response.StatusCode = status;
  response.RawBody.assign(body.begin(), body.end());
  return response;
}

TEST(IsInvalidTokenResponseTest, StatusOrInvalidTokenCodeInTheBody) {
  struct Case {
    int status;
    std::string body;
    bool invalid;
  };
  const Case cases[] = {
      {401, "", true},
      {401, R"({"resultCode":0})", true},
      {200, R"({"resultCode":100})", true},
      {200, R"({"code":100})", true},
      {500, R"({"resultCode":3,"code":100,"result":null})", true},
      {200, R"({"resultCode":0,"result":{"code":100}})", false},
      {403, R"({"resultCode":101})", false},
      {200, "", false},
      {200, "null", false},
      {0, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsInvalidTokenResponse(Response(c.status, c.body)), c.invalid) << c.status << " " << c.body;
  }
}

TEST(IsInvalidTokenResponseTest, UnreadableBodyCountsAsNoneWithAWarning) {
  for (const std::string body : {"<html><body>Bad gateway</body></html>", "[100]"}) {
    engine::LogCapture capture;
    EXPECT_FALSE(IsInvalidTokenResponse(Response(502, body))) << body;
    EXPECT_TRUE(capture.Contains("Failed to parse response body: ")) << body;
  }
}

}  // namespace
}  // namespace bc::auth
