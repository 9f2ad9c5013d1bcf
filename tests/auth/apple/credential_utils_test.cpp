/*
 * Tests the two steps that get an audience out of an identity token: turning Base64url into
 * standard Base64, and reading the aud claim from the middle segment. The signature is not looked
 * at, so the result is a hint and no proof of who issued the token. Input that cannot be read
 * gives an empty audience and a warning, and that warning must not carry any of the token.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auth/apple/credential_utils.h"
#include "platform/engine/capture_sink.h"
#include "tests/auth/apple/apple_token_fixtures.h"

namespace bc::auth::apple {
namespace {

using testing_support::Base64Url;
using testing_support::TokenWithPayload;

constexpr const char* kWarning = "Invalid idToken, could not extract audience";

TEST(Base64UrlToStdBase64, SwapsTheUrlLettersAndPadsToFour) {
  struct Case {
    std::string in, out;
  };
  // Six letters get two padding signs, seven get one. A single letter gets three, which no decoder
  // should take for valid Base64; the function only fills up to four and leaves that judgement to
  // the decoding. Standard letters pass unchanged.
  for (const auto& [in, out] : std::vector<Case>{{"", ""},
                                                 {"ab-_", "ab+/"},
                                                 {"abcde-", "abcde+=="},
                                                 {"abcdef_", "abcdef/="},
                                                 {"a", "a==="},
                                                 {"ab+/", "ab+/"}}) {
    EXPECT_EQ(CredentialUtils::Base64UrlToStdBase64(in), out) << in;
  }
}

TEST(ExtractAudience, ReadsTheUnverifiedAudOrWarnsAndGivesEmpty) {
  // Claims whose encodings end in two and in three letters past a multiple of
  // four, and that hold the letters Base64url swaps ("???" and "~~~").
  const std::string twoOver = R"({"aud":"web???~~~","x":1})";
  const std::string threeOver = R"({"aud":"sv???~~"})";
  // These checks guard the test data. The first claims are 25 bytes, which encode to 34 letters,
  // two past a multiple of four; the second are 17 bytes and give 23 letters, three past one.
  // Edited claims could lose those lengths without notice.
  ASSERT_EQ(Base64Url(twoOver).size() % 4, 2u);
  ASSERT_EQ(Base64Url(threeOver).size() % 4, 3u);
  ASSERT_NE(Base64Url(twoOver).find_first_of("-_"), std::string::npos);
  ASSERT_NE(Base64Url(threeOver).find_first_of("-_"), std::string::npos);

  struct Case {
    const char* what;
    std::string token;
    std::string audience;
    bool warns;
  };
  // A missing aud is a normal token and stays silent, while an aud of the wrong type warns. A
  // missing signature segment does no harm, but without a dot there is no payload to read.
  const std::vector<Case> cases{
      {"payload of 4n+2 letters", TokenWithPayload(twoOver), "web???~~~", false},
      {"payload of 4n+3 letters", TokenWithPayload(threeOver), "sv???~~", false},
      {"no signature segment", Base64Url("{}") + "." + Base64Url(threeOver), "sv???~~", false},
      {"no aud claim", TokenWithPayload(R"({"sub":"u"})"), "", false},
      {"no dot", Base64Url(twoOver), "", true},
      {"empty token", "", "", true},
      {"letters outside Base64", "h.e*yJ.s", "", true},
      {"payload of 4n+1 letters", "h.abcde.s", "", true},
      {"payload not JSON", TokenWithPayload("not json"), "", true},
      {"aud not a text", TokenWithPayload(R"({"aud":7})"), "", true},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so a warning from an earlier row cannot count for this one.
    engine::LogCapture capture;
    EXPECT_EQ(CredentialUtils::ExtractAudience(c.token), c.audience) << c.what;
    EXPECT_EQ(capture.Contains(kWarning), c.warns) << c.what;
  }
}

TEST(ExtractAudience, TheWarningNeverCarriesTheToken) {
  engine::LogCapture capture;
  const std::string token = TokenWithPayload("secret-claims-not-json");
  EXPECT_EQ(CredentialUtils::ExtractAudience(token), "");
  for (const auto& message : capture.Messages()) {
    EXPECT_EQ(message.find("secret-claims"), std::string::npos) << message;
    // Looks for the first ten letters after the first dot, the start of the encoded payload, since
    // a leak could show the encoded form as well as the plain one.
    EXPECT_EQ(message.find(token.substr(token.find('.') + 1, 10)), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace bc::auth::apple
