/*
 * Builds AppleAuthResult in each of its three ways, from an error message, from three strings and
 * from a native credential, and checks the fields, Ok() and the printed form. The token shared by
 * the cases carries an aud claim, so a result must report that audience although no caller hands
 * it over. Ok() is held to a non-empty user and token, not to a token that can be parsed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "auth/apple/apple_auth_result.h"
#include "platform/engine/capture_sink.h"
#include "platform/sdk/signin/apple/fake_apple_signin_sdk.h"
#include "tests/auth/apple/apple_token_fixtures.h"

namespace bc::auth::apple {
namespace {

using sdk::apple_signin::AppleSigninDriver;
using sdk::apple_signin::IAppleIDCredential;
using testing_support::TokenWithPayload;

const std::string kToken = TokenWithPayload(R"({"aud":"com.example.service","sub":"u1"})");

TEST(AppleAuthResult, AnErrorCarriesOnlyItsMessage) {
  const AppleAuthResult result("failed authentication");
  EXPECT_EQ(result.ErrorMessage, "failed authentication");
  // Joined into one string, so a single comparison shows that all four are empty.
  EXPECT_EQ(result.UserId + result.IdToken + result.Audience + result.AuthorizationCode, "");
  EXPECT_FALSE(result.Ok());
}

TEST(AppleAuthResult, FieldsTakeTheAudienceFromTheTokenAndOkNeedsUserAndToken) {
  struct Case {
    std::string user, token, code;
    std::string audience;
    bool ok;
  };
  engine::LogCapture quiet;
  // Ok() ignores the code, as the second row shows. The last row has a token without a dot: no
  // audience can be read from it, yet Ok() stays true because the token is not empty.
  for (const auto& c : std::vector<Case>{{"u1", kToken, "code", "com.example.service", true},
                                         {"u1", kToken, "", "com.example.service", true},
                                         {"", kToken, "code", "com.example.service", false},
                                         {"u1", "", "code", "", false},
                                         {"u1", "not-a-token", "code", "", true}}) {
    const AppleAuthResult result(c.user, c.token, c.code);
    EXPECT_EQ(result.UserId, c.user);
    EXPECT_EQ(result.IdToken, c.token);
    EXPECT_EQ(result.AuthorizationCode, c.code);
    EXPECT_EQ(result.Audience, c.audience) << c.token;
    EXPECT_EQ(result.ErrorMessage, "");
    EXPECT_EQ(result.Ok(), c.ok) << c.user << "/" << c.token;
  }
}

TEST(AppleAuthResult, ANativeCredentialsBytesReadAsTextAbsentOrEmptyGiveEmpty) {
  struct Case {
    std::optional<std::string> token, code;
    std::string expectedToken, expectedCode;
  };
  engine::LogCapture quiet;
  // Absent and empty bytes are separate rows that must end alike. The byte FF cannot occur in
  // UTF-8, so it is read as the replacement character U+FFFD, which is EF BF BD in UTF-8.
  for (const auto& c : std::vector<Case>{{kToken, "code-1", kToken, "code-1"},
                                         {std::nullopt, std::nullopt, "", ""},
                                         {std::string(), std::string(), "", ""},
                                         {kToken, std::string("c\xff"), kToken, "c\xef\xbf\xbd"}}) {
    const auto credential = AppleSigninDriver::AppleIdCredential("u1", c.token, c.code);
    // A cast to a reference throws if the driver returns another kind of credential, so the test
    // cannot go on with a wrong object.
    const AppleAuthResult result(dynamic_cast<const IAppleIDCredential&>(*credential));
    EXPECT_EQ(result.UserId, "u1");
    EXPECT_EQ(result.IdToken, c.expectedToken);
    EXPECT_EQ(result.AuthorizationCode, c.expectedCode);
    EXPECT_EQ(result.Audience, c.expectedToken.empty() ? "" : "com.example.service");
    // The user is "u1" in each row, so the token alone decides.
    EXPECT_EQ(result.Ok(), !c.expectedToken.empty());
  }
}

TEST(AppleAuthResult, TextFormHidesTheTokenAndTheCode) {
  EXPECT_EQ(AppleAuthResult("u1", kToken, "code-1").ToString(),
            "AppleAuthResult { UserId = u1, IdToken = ***, Audience = com.example.service, "
            "AuthorizationCode = ***, ErrorMessage =  }");
  // Empty secrets print as nothing instead of stars, so a log still shows whether a token or code
  // was there.
  EXPECT_EQ(AppleAuthResult("no").ToString(),
            "AppleAuthResult { UserId = , IdToken = , Audience = , AuthorizationCode = , ErrorMessage = no }");
}

}  // namespace
}  // namespace bc::auth::apple
