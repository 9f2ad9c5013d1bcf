#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/time_span.h"

namespace bc::testsupport {

// What the fake auth server answers for one request.
struct FakeAuthAnswer {
  int status = 200;
  core::Json body;
};

// The accounts, platform links and tokens behind the fake auth server. Not
// thread-safe: the server serialises calls.
class FakeAuthModel {
 public:
  FakeAuthModel();

  void SetClock(std::function<core::DateTime()> clock) { clock_ = std::move(clock); }
  void SetAccessTokenLifetime(core::TimeSpan lifetime) { access_lifetime_ = lifetime; }
  void SetIdTokenLifetime(core::TimeSpan lifetime) { id_lifetime_ = lifetime; }
  void SetRefreshRotation(bool rotate) { rotate_refresh_ = rotate; }

  // The account whose known, unexpired access token an "Authorization"
  // header value carries; none when it carries no such token.
  std::optional<std::string> AuthorisedAccount(const std::optional<std::string>& authorization) const;
  // Whether a bearer of `bearer_account` may change `account_id`: only its
  // own account. An unknown account is left to the route, which answers 404.
  bool MayChange(const std::string& bearer_account, const std::string& account_id) const;

  FakeAuthAnswer Authenticate(const core::Json& body);
  FakeAuthAnswer AccountsOfUuid(const std::string& uuid, const std::string& game_id) const;
  FakeAuthAnswer Platforms(const std::string& account_id) const;
  FakeAuthAnswer AddPlatform(const core::Json& body);
  FakeAuthAnswer OverwritePlatform(const core::Json& body);
  FakeAuthAnswer DeletePlatform(const std::string& account_id, const std::string& platform_type);
  FakeAuthAnswer DeleteAccount(const std::string& account_id);
  FakeAuthAnswer Reissue(const core::Json& body);

 private:
  struct Link {
    std::string platform_type;
    std::string credentials;  // the guest's is the device uuid
    core::DateTime linked_at;
  };
  struct DeviceRow {
    std::string row_id;
    std::string uuid;
    core::DateTime created_at;
  };
  struct Account {
    std::int64_t game_id = 0;
    std::vector<Link> links;
    std::vector<DeviceRow> devices;
  };

  core::DateTime Now() const { return clock_(); }
  std::string MintJwt(const std::string& subject, core::TimeSpan lifetime);
  core::Json IssueTokens(const std::string& account_id, const std::string& refresh_token);
  // The account holding a platform of a game, with the link itself.
  std::pair<std::string, const Link*> Holder(std::int64_t game_id, const std::string& type,
                                             const std::string& credentials) const;
  Account* Find(const std::string& account_id);
  const Account* Find(const std::string& account_id) const;
  void Forget(const std::string& account_id);

  std::function<core::DateTime()> clock_;
  core::TimeSpan access_lifetime_;
  core::TimeSpan id_lifetime_;
  bool rotate_refresh_ = false;
  std::int64_t serial_ = 0;  // makes every account, row and token unique
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> refresh_tokens_;  // token -> account id
  struct AccessGrant {
    std::string account_id;
    core::DateTime expires_at;
  };
  std::map<std::string, AccessGrant> access_tokens_;
};

}  // namespace bc::testsupport
