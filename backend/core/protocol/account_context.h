#pragma once

#include <cstdint>
#include <string>

#include "platform/core/json.h"

namespace bc::backend {

// Who is logging in: the account, its id token, the device and the app session.
struct AccountContext {
  std::string accountId;
  // The auth server's id token; kept out of the text form.
  std::string credentials;
  std::string Uuid;
  std::string SessionId;
  bool IsSessionActive = false;
  // Unix milliseconds.
  std::int64_t SessionStartedAt = 0;

  AccountContext() = default;
  AccountContext(std::string account_id, std::string credentials, std::string uuid, std::string session_id,
                 bool is_session_active, std::int64_t session_started_at);

  // One shared instance of empty texts, false and 0.
  static const AccountContext& Empty();

  std::string ToString() const;
  friend bool operator==(const AccountContext&, const AccountContext&) = default;
};

void to_json(core::Json& json, const AccountContext& context);
void from_json(const core::Json& json, AccountContext& context);

}  // namespace bc::backend
