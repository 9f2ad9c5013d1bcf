/*
 * Checks that the Google and Apple credential factories turn a token and an audience into compact
 * JSON and refuse blank input with an invalid_argument. Both Create functions take the token
 * first, while the key order in the JSON differs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "auth/providers/apple_auth_credential_factory.h"
#include "auth/providers/google_auth_credential_factory.h"

namespace bc::auth {
namespace {

using Create = std::function<std::string(const std::string& token, const std::string& audience)>;

// The case table below holds pointers to these two objects, which outlive it.
const Create google = &GoogleAuthCredentialFactory::Create;
const Create apple = &AppleAuthCredentialFactory::Create;

TEST(CredentialFactoryTest, WritesCompactJsonWithEachPlatformsKeyOrder) {
  EXPECT_EQ(google("tok.en\"1", "web-id"), R"({"idToken":"tok.en\"1","aud":"web-id"})");
  EXPECT_EQ(apple("tok.en\"1", "svc-id"), R"({"aud":"svc-id","idToken":"tok.en\"1"})");
  // The braces follow the member order: token first for Google, audience first for Apple. Both
  // members take text, so a swapped pair would still compile.
  EXPECT_EQ((GoogleAuthCredentialFactory{"t", "a"}.ToJsonString()), R"({"idToken":"t","aud":"a"})");
  EXPECT_EQ((AppleAuthCredentialFactory{"a", "t"}.ToJsonString()), R"({"aud":"a","idToken":"t"})");
}

TEST(CredentialFactoryTest, RefusesABlankTokenOrAudienceWithoutNamingTheToken) {
  struct Case {
    const char* name;
    const Create* create;
    std::string token;
    std::string audience;
    std::string message;
  };
  const std::string googleMessage = "identifierToken or webClientId is null or empty.";
  const std::string appleMessage = "identifierToken or audience is null or empty.";
  const std::vector<Case> cases = {
      {"google, empty token", &google, "", "web-id", googleMessage},
      {"google, spaces as audience", &google, "secret-token", " \t ", googleMessage},
      {"google, empty audience", &google, "secret-token", "", googleMessage},
      {"apple, spaces as token", &apple, "  ", "svc-id", appleMessage},
      {"apple, empty audience", &apple, "secret-token", "", appleMessage},
  };
  // The whole message is compared, so a text that included "secret-token" would fail the case.
  for (const auto& c : cases) {
    try {
      (void)(*c.create)(c.token, c.audience);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
    }
  }
}

}  // namespace
}  // namespace bc::auth
