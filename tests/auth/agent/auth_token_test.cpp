#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "auth/agent/auth_token.h"
#include "auth/agent/jwt.h"
#include "platform/engine/capture_sink.h"
#include "support/log/package_loggers.h"
#include "tests/auth/agent/unsigned_jwt.h"

namespace bc::auth {
namespace {

using core::DateTime;
using core::Json;
using core::TimeSpan;
using testing_support::UnsignedJwt;

const DateTime kNow = DateTime::Create(2025, 3, 1, 12, 0, 0, 0, core::DateTimeKind::Utc);

std::int64_t UnixSeconds(const DateTime& time) { return time.ToUnixMilliseconds() / 1000; }

TEST(ExtractJwtPayload, ReadsTheThreeClaimsAndIgnoresOthers) {
  const auto token = UnsignedJwt({{"sub", "acc-1"}, {"iat", 100}, {"exp", 200}, {"role", "player"}});
  EXPECT_EQ(ExtractJwtPayload(token), (JwtPayload{"acc-1", 100, 200}));
  EXPECT_EQ(ExtractJwtPayload(UnsignedJwt(Json::object())), JwtPayload{});
}

TEST(ExtractJwtPayload, MalformedTokensFailAndTheDerivedMembersFallBack) {
  const std::string payload = testing_support::Base64Url(R"({"sub":"acc-1","iat":100,"exp":200})");
  const struct {
    const char* name;
    std::string token;
    const char* message;  // null: some error other than the format error
  } cases[] = {
      {"empty", "", "must not be null or empty"},
      {"blank", "  \t", "must not be null or empty"},
      {"two pieces", "h." + payload, "jwt must have 3 parts"},
      {"four pieces", "h." + payload + ".s.x", "jwt must have 3 parts"},
      {"payload length 1 mod 4", "h." + payload.substr(0, 5) + ".s", nullptr},
      {"payload not JSON", "h." + testing_support::Base64Url("sub=acc-1") + ".s", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.message != nullptr) {
      try {
        ExtractJwtPayload(c.token);
        ADD_FAILURE() << "no error";
      } catch (const InvalidJwtFormatException& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
    } else {
      EXPECT_THROW(ExtractJwtPayload(c.token), core::FormatException);
    }
    const AuthToken token{c.token, "refresh", c.token};
    EXPECT_EQ(token.AccountId(), "");
    EXPECT_EQ(token.AccessTokenExpiredAt(), AuthToken::InfiniteTime());
    EXPECT_EQ(token.IdTokenIssuedAt(), AuthToken::InfiniteTime());
    EXPECT_FALSE(token.IsAccessTokenExpiringWithin(kNow, TimeSpan::FromDays(1)));
  }
}

TEST(DecodeBase64, AcceptsUrlAlphabetWithoutPaddingExceptALengthOfOneModFour) {
  EXPECT_EQ(DecodeBase64("YWJj"), "abc");   // 0 mod 4
  EXPECT_EQ(DecodeBase64("YWI"), "ab");     // 3 mod 4
  EXPECT_EQ(DecodeBase64("YQ"), "a");       // 2 mod 4
  EXPECT_EQ(DecodeBase64("w6k-Pw"), "\xc3\xa9>?");
  EXPECT_EQ(DecodeBase64("w7_Dv8O_"), "\xc3\xbf\xc3\xbf\xc3\xbf");
  EXPECT_THROW(DecodeBase64("YWJjZ"), core::FormatException);  // 1 mod 4
}

TEST(DecodeBase64, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  const std::string replacement = "\xef\xbf\xbd";
  EXPECT_EQ(DecodeBase64("-_-_"), replacement + replacement + replacement);  // 0xfb 0xff 0xbf
  EXPECT_EQ(DecodeBase64(testing_support::Base64Url("a\xe2\x82")), "a" + replacement);  // cut inside a character

  // A bad byte in a claim the client ignores leaves the claims it reads.
  const std::string payload = std::string(R"({"sub":"acc-1","exp":200,"name":"caf)") + "\xe9" + R"("})";
  const std::string token = testing_support::Base64Url("{}") + "." + testing_support::Base64Url(payload) + ".sig";
  EXPECT_EQ(ExtractJwtPayload(token), (JwtPayload{"acc-1", 0, 200}));
  EXPECT_EQ((AuthToken{token, "r", token}).AccountId(), "acc-1");
}

TEST(AuthToken, ClaimsBecomeUtcTimesOrInfiniteAndExpiryCountsAsExpiring) {
  const DateTime issued = kNow - TimeSpan::FromMinutes(10);
  const struct {
    const char* name;
    Json claims;
    DateTime expiredAt;
    bool expiringWithinFiveMinutes;
  } cases[] = {
      {"far ahead", {{"exp", UnixSeconds(kNow + TimeSpan::FromHours(1))}}, kNow + TimeSpan::FromHours(1), false},
      {"just inside", {{"exp", UnixSeconds(kNow + TimeSpan::FromMinutes(5))}}, kNow + TimeSpan::FromMinutes(5), true},
      {"already expired", {{"exp", UnixSeconds(kNow - TimeSpan::FromHours(1))}}, kNow - TimeSpan::FromHours(1),
       true},
      {"exp zero", {{"exp", 0}}, AuthToken::InfiniteTime(), false},
      {"exp negative", {{"exp", -5}}, AuthToken::InfiniteTime(), false},
      {"no exp", Json::object(), AuthToken::InfiniteTime(), false},
      {"beyond the calendar", {{"exp", std::int64_t{1} << 40}}, AuthToken::InfiniteTime(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json claims = c.claims;
    claims["iat"] = UnixSeconds(issued);
    const AuthToken token{UnsignedJwt(claims), "refresh", UnsignedJwt(claims)};
    EXPECT_EQ(token.AccessTokenExpiredAt(), c.expiredAt);
    EXPECT_TRUE(token.AccessTokenExpiredAt().IsUtc());
    EXPECT_EQ(token.IdTokenExpiredAt(), c.expiredAt);
    EXPECT_EQ(token.AccessTokenIssuedAt(), issued);
    EXPECT_EQ(token.IsAccessTokenExpiringWithin(kNow, TimeSpan::FromMinutes(5)), c.expiringWithinFiveMinutes);
    EXPECT_EQ(token.IsIdTokenExpiringWithin(kNow, TimeSpan::FromMinutes(5)), c.expiringWithinFiveMinutes);
  }
  EXPECT_EQ(AuthToken::InfiniteTime(), DateTime::MaxValue());
}

TEST(AuthToken, AccountIdIsTheSubOfTheAccessTokenOnly) {
  EXPECT_EQ((AuthToken{UnsignedJwt({{"sub", "acc-7"}}), "r", UnsignedJwt({{"sub", "other"}})}).AccountId(), "acc-7");
  EXPECT_EQ((AuthToken{UnsignedJwt({{"exp", 5}}), "r", UnsignedJwt({{"sub", "other"}})}).AccountId(), "");
  EXPECT_EQ(AuthToken{}.AccountId(), "");
}

TEST(AuthToken, CanReissueNeedsAccessAndRefreshTokens) {
  EXPECT_TRUE((AuthToken{"a", "r", std::nullopt}.CanReissue()));
  EXPECT_FALSE((AuthToken{"a", " ", "i"}.CanReissue()));
  EXPECT_FALSE((AuthToken{std::nullopt, "r", "i"}.CanReissue()));
  EXPECT_FALSE((AuthToken{"", "r", "i"}.CanReissue()));
}

TEST(AuthToken, EqualityTellsAbsentFromEmpty) {
  EXPECT_EQ((AuthToken{"a", "r", "i"}), (AuthToken{"a", "r", "i"}));
  EXPECT_NE((AuthToken{"a", "r", std::nullopt}), (AuthToken{"a", "r", ""}));
  EXPECT_NE((AuthToken{"a", "r", "i"}), (AuthToken{"a", "R", "i"}));
}

TEST(AuthToken, HashFollowsEqualitySoTriplesCanKeyAnUnorderedSet) {
  const std::hash<AuthToken> hash;
  EXPECT_EQ(hash(AuthToken{"a", "r", "i"}), hash(AuthToken{"a", "r", "i"}));
  EXPECT_NE(hash(AuthToken{"a", "r", "i"}), hash(AuthToken{"i", "r", "a"})) << "the order of the texts counts";
  const std::unordered_set<AuthToken> triples = {
      {"a", "r", "i"}, {"a", "r", "i"}, {"a", "r", std::nullopt}, {"a", "r", ""}, {}, {}};
  EXPECT_EQ(triples.size(), 4u);
}

TEST(AuthToken, TextFormAndVerboseLinesNeverShowTokens) {
  support::AuthVLog::EnableFlags(support::LogLevel::Verbose);
  engine::LogCapture capture;
  // A payload cut short: the parser's own message would quote it.
  const std::string cutShort = "h." + testing_support::Base64Url(R"({"sub":"secret-sub)") + ".s";
  const AuthToken token{cutShort, "refresh-secret", "id.secret"};
  const std::string text = token.ToString();
  (void)token.AccountId();
  (void)token.IdTokenExpiredAt();
  std::string everything = text;
  for (const auto& line : capture.Messages()) everything += "\n" + line;
  EXPECT_EQ(everything.find("secret"), std::string::npos) << everything;
  EXPECT_NE(text.find("accessToken = ***"), std::string::npos) << text;
  EXPECT_TRUE(capture.Contains("The jwt payload is not valid JSON."));
  EXPECT_TRUE(capture.Contains("jwt must have 3 parts"));
}

TEST(AuthToken, JsonWritesAbsentAsNullAndReadsLeniently) {
  Json json = AuthToken{"a", std::nullopt, "i"};
  EXPECT_EQ(json.dump(), R"({"accessToken":"a","refreshToken":null,"idToken":"i"})");
  const auto read = core::ParseJson(R"({"idToken":5,"accessToken":"a","extra":true})").get<AuthToken>();
  EXPECT_EQ(read, (AuthToken{"a", std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace bc::auth
