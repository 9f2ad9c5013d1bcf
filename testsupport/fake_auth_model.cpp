/*
 * Plays the account server in memory: requests arrive as JSON or plain arguments, and each answer
 * is an HTTP status with a body that carries a resultCode. Authenticate finds or makes an account
 * and issues tokens; AuthorisedAccount and Reissue later look those tokens up instead of parsing
 * them. Accounts, refresh tokens and access tokens are kept in separate maps that Forget clears
 * together. One counter, serial_, numbers accounts, device rows, refresh tokens and JWT ids, so a
 * number is not used twice across them. The request methods take no bearer token:
 * AuthorisedAccount and MayChange answer that question for whoever calls them.
 */
#include "testsupport/fake_auth_model.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/device_clock.h"
#include "platform/crypto/base64.h"

namespace bc::testsupport {
namespace {

constexpr std::string_view kGuest = "SIGN_IN_WITH_GUEST";
constexpr std::string_view kBearer = "Bearer ";

std::string Base64Url(std::string_view text) {
  std::string encoded = crypto::Base64Encode(
      crypto::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  for (char& c : encoded) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  // JWT parts carry no padding, so the text is cut at the first '='. "unsigned" encodes to 12
  // characters with one '=' and keeps 11; without padding nothing is erased.
  encoded.erase(std::find(encoded.begin(), encoded.end(), '='), encoded.end());
  return encoded;
}

// "yyyy-MM-ddTHH:mm:ssZ", the form the server writes its dates in.
std::string IsoText(const core::DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", time.Year(), time.Month(), time.Day(),
                time.Hour(), time.Minute(), time.Second());
  return text;
}

// The HTTP status and the resultCode are separate numbers: an invalid token is status 401 with
// code 100.
FakeAuthAnswer Code(int status, int result_code) { return {status, core::Json{{"resultCode", result_code}}}; }
FakeAuthAnswer Ok() { return Code(200, 0); }
FakeAuthAnswer MissingArgument() { return Code(400, 1); }
FakeAuthAnswer InvalidToken() { return Code(401, 100); }
FakeAuthAnswer NotFoundAccount() { return Code(404, 200); }

// A body that is no object, a missing key and a value that is no string all give empty text, which
// the request methods then treat as a missing argument.
std::string Text(const core::Json& body, const char* key) {
  std::string value;
  if (body.is_object() && body.contains(key) && body[key].is_string()) value = body[key].get<std::string>();
  return value;
}

std::optional<std::int64_t> GameId(const core::Json& body) {
  // The id has to be a JSON integer; the same digits sent as a string count as missing.
  if (!body.is_object() || !body.contains("gameId") || !body["gameId"].is_number_integer()) return std::nullopt;
  return body["gameId"].get<std::int64_t>();
}

}  // namespace

FakeAuthModel::FakeAuthModel()
    : clock_([] { return core::DeviceClock::UtcNow(); }),
      access_lifetime_(core::TimeSpan::FromMinutes(60)),
      id_lifetime_(core::TimeSpan::FromMinutes(60)) {}

std::optional<std::string> FakeAuthModel::AuthorisedAccount(const std::optional<std::string>& authorization) const {
  // The prefix is matched exactly, with its case and its one space.
  if (!authorization || !authorization->starts_with(kBearer)) return std::nullopt;
  const auto grant = access_tokens_.find(authorization->substr(kBearer.size()));
  // The end is exclusive: with the default 60 minutes, a token issued at 12:00 is refused from
  // 13:00 on.
  if (grant == access_tokens_.end() || !(Now() < grant->second.expires_at)) return std::nullopt;
  return grant->second.account_id;
}

bool FakeAuthModel::MayChange(const std::string& bearer_account, const std::string& account_id) const {
  // An unknown account passes too, so the request itself can answer that the account was not
  // found.
  return bearer_account == account_id || !Find(account_id);
}

std::string FakeAuthModel::MintJwt(const std::string& subject, core::TimeSpan lifetime) {
  const auto now = Now();
  const core::Json header{{"alg", "none"}, {"typ", "JWT"}};
  // The times are whole seconds, so two tokens made within one second would be identical without
  // the serial in jti. Access tokens are map keys, and the same text would overwrite the earlier
  // entry.
  const core::Json payload{{"sub", subject},
                           {"iat", now.ToUnixMilliseconds() / 1000},
                           {"exp", (now + lifetime).ToUnixMilliseconds() / 1000},
                           {"jti", std::to_string(++serial_)}};
  return Base64Url(header.dump()) + "." + Base64Url(payload.dump()) + "." + Base64Url("unsigned");
}

core::Json FakeAuthModel::IssueTokens(const std::string& account_id, const std::string& refresh_token) {
  const std::string access = MintJwt(account_id, access_lifetime_);
  // Access tokens issued earlier stay valid until they expire or the account is forgotten. The id
  // token is not recorded, so it does not work as a bearer token.
  access_tokens_[access] = {account_id, Now() + access_lifetime_};
  return {{"accessToken", access}, {"refreshToken", refresh_token}, {"idToken", MintJwt(account_id, id_lifetime_)}};
}

// Looks for a platform login within one game, so the same credentials may belong to another
// account in another game. The link points into the account's own list and holds only until that
// list changes; null means nobody has the login.
std::pair<std::string, const FakeAuthModel::Link*> FakeAuthModel::Holder(std::int64_t game_id, const std::string& type,
                                                                        const std::string& credentials) const {
  for (const auto& [id, account] : accounts_) {
    if (account.game_id != game_id) continue;
    for (const auto& link : account.links) {
      if (link.platform_type == type && link.credentials == credentials) return {id, &link};
    }
  }
  return {"", nullptr};
}

FakeAuthModel::Account* FakeAuthModel::Find(const std::string& account_id) {
  const auto it = accounts_.find(account_id);
  return it == accounts_.end() ? nullptr : &it->second;
}

const FakeAuthModel::Account* FakeAuthModel::Find(const std::string& account_id) const {
  const auto it = accounts_.find(account_id);
  return it == accounts_.end() ? nullptr : &it->second;
}

void FakeAuthModel::Forget(const std::string& account_id) {
  accounts_.erase(account_id);
  // Without this, Reissue would go on giving out tokens for an account that no longer exists.
  std::erase_if(refresh_tokens_, [&](const auto& entry) { return entry.second == account_id; });
  std::erase_if(access_tokens_, [&](const auto& entry) { return entry.second.account_id == account_id; });
}

FakeAuthAnswer FakeAuthModel::Authenticate(const core::Json& body) {
  const std::string type = Text(body, "platformType");
  const std::string uuid = Text(body, "uuid");
  const auto game_id = GameId(body);
  if (type.empty() || uuid.empty() || !game_id) return MissingArgument();
  // A guest is known by its device; other platforms by their credentials.
  const std::string credentials = type == kGuest ? uuid : Text(body, "platformCredentials");
  // A guest cannot fail here, because its credentials are the uuid already checked above.
  if (credentials.empty()) return Code(400, 101);

  auto [account_id, link] = Holder(*game_id, type, credentials);
  const bool is_new = link == nullptr;
  if (is_new) {
    // With the counter at 0, a first sign-in makes account-1, row-2 and refresh-3, and its two
    // JWTs take ids 4 and 5.
    account_id = "account-" + std::to_string(++serial_);
    accounts_[account_id] = {*game_id, {{type, credentials, Now()}}, {}};
  }
  Account& account = accounts_[account_id];
  // A device already known to the account adds no second row, so AccountsOfUuid lists each account
  // once for it.
  if (std::none_of(account.devices.begin(), account.devices.end(), [&](const auto& d) { return d.uuid == uuid; })) {
    account.devices.push_back({"row-" + std::to_string(++serial_), uuid, Now()});
  }
  const std::string refresh = "refresh-" + std::to_string(++serial_);
  // Each sign-in adds a refresh token and leaves the earlier ones usable.
  refresh_tokens_[refresh] = account_id;
  core::Json result = IssueTokens(account_id, refresh);
  return {200, {{"resultCode", 0},
                {"result",
                 {{"accountId", account_id},
                  {"idToken", result["idToken"]},
                  {"accessToken", result["accessToken"]},
                  {"refreshToken", refresh},
                  {"isNewAccount", is_new}}}}};
}

FakeAuthAnswer FakeAuthModel::AccountsOfUuid(const std::string& uuid, const std::string& game_id) const {
  if (uuid.empty() || game_id.empty()) return MissingArgument();
  core::Json rows = core::Json::array();
  for (const auto& [id, account] : accounts_) {
    // The game id is text here and is compared as text, so "07" does not match game 7. No match
    // gives an empty list with status 200, not a 404.
    if (std::to_string(account.game_id) != game_id) continue;
    for (const auto& device : account.devices) {
      if (device.uuid != uuid) continue;
      rows.push_back({{"id", device.row_id},
                      {"accountId", id},
                      {"uuid", uuid},
                      {"gameId", account.game_id},
                      {"createdDate", IsoText(device.created_at)}});
    }
  }
  return {200, {{"resultCode", 0}, {"result", rows}}};
}

FakeAuthAnswer FakeAuthModel::Platforms(const std::string& account_id) const {
  if (account_id.empty()) return MissingArgument();
  const Account* account = Find(account_id);
  if (!account) return NotFoundAccount();
  core::Json list = core::Json::array();
  for (const auto& link : account->links) list.push_back({{"platformType", link.platform_type}});
  return {200, {{"resultCode", 0}, {"result", list}}};
}

FakeAuthAnswer FakeAuthModel::AddPlatform(const core::Json& body) {
  const std::string account_id = Text(body, "accountId");
  const std::string type = Text(body, "newPlatformType");
  const std::string credentials = Text(body, "newPlatformCredentials");
  if (account_id.empty() || type.empty() || credentials.empty()) return MissingArgument();
  Account* account = Find(account_id);
  if (!account) return NotFoundAccount();
  const auto [holder, link] = Holder(account->game_id, type, credentials);
  // A login held by another account is refused, and the answer names that account and the date of
  // the link so the client can offer a choice.
  if (link && holder != account_id) {
    // Not HTTP 401: that status means an invalid token to the client.
    return {409, {{"resultCode", 401},
                  {"result", {{"code", 401}, {"accountId", holder}, {"linkedDate", IsoText(link->linked_at)}}}}};
  }
  // A login the account already holds falls through to success without a duplicate.
  if (!link) account->links.push_back({type, credentials, Now()});
  return Ok();
}

FakeAuthAnswer FakeAuthModel::OverwritePlatform(const core::Json& body) {
  const std::string account_id = Text(body, "accountId");
  const std::string type = Text(body, "newPlatformType");
  const std::string credentials = Text(body, "newPlatformCredentials");
  if (account_id.empty() || type.empty() || credentials.empty()) return MissingArgument();
  Account* account = Find(account_id);
  if (!account) return NotFoundAccount();
  const auto [holder, link] = Holder(account->game_id, type, credentials);
  // Returning here keeps the link and its original date when the account already holds the login.
  if (link && holder == account_id) return Ok();
  if (link) {
    // The holder is known to exist, so this lookup inserts nothing and the account pointer stays
    // valid. The former holder keeps its account even if this was its last link.
    auto& links = accounts_[holder].links;
    std::erase_if(links, [&](const Link& l) { return l.platform_type == type && l.credentials == credentials; });
  }
  account->links.push_back({type, credentials, Now()});
  return Ok();
}

FakeAuthAnswer FakeAuthModel::DeletePlatform(const std::string& account_id, const std::string& platform_type) {
  if (account_id.empty() || platform_type.empty()) return MissingArgument();
  Account* account = Find(account_id);
  if (!account) return NotFoundAccount();
  auto& links = account->links;
  const auto it = std::find_if(links.begin(), links.end(), [&](const Link& l) { return l.platform_type == platform_type; });
  // An unlinked platform is reported before the last-link rule, so asking for a wrong type on an
  // account with one link gives 404, not 400.
  if (it == links.end()) return Code(404, 400);
  // The last link stays, since no sign-in would lead to the account without it.
  if (links.size() == 1) return Code(400, 402);
  links.erase(it);
  return Ok();
}

FakeAuthAnswer FakeAuthModel::DeleteAccount(const std::string& account_id) {
  if (account_id.empty()) return MissingArgument();
  if (!Find(account_id)) return NotFoundAccount();
  Forget(account_id);
  return Ok();
}

FakeAuthAnswer FakeAuthModel::Reissue(const core::Json& body) {
  // The refresh token is the proof here: the access token may well have expired.
  const auto it = refresh_tokens_.find(Text(body, "refreshToken"));
  if (it == refresh_tokens_.end()) return InvalidToken();
  // Both values are copied before the entry may be erased, which would leave the iterator
  // unusable.
  const std::string account_id = it->second;
  std::string refresh = it->first;
  // With rotation a refresh token works once, and using it again gives the invalid token answer.
  // Without it the same token is handed back and stays valid.
  if (rotate_refresh_) {
    refresh_tokens_.erase(it);
    refresh = "refresh-" + std::to_string(++serial_);
    refresh_tokens_[refresh] = account_id;
  }
  return {200, {{"resultCode", 0}, {"result", IssueTokens(account_id, refresh)}}};
}

}  // namespace bc::testsupport
