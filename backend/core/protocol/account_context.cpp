#include "backend/core/protocol/account_context.h"

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"

namespace bc::backend {

AccountContext::AccountContext(std::string account_id, std::string credentials_, std::string uuid,
                               std::string session_id, bool is_session_active, std::int64_t session_started_at)
    : accountId(std::move(account_id)),
      credentials(std::move(credentials_)),
      Uuid(std::move(uuid)),
      SessionId(std::move(session_id)),
      IsSessionActive(is_session_active),
      SessionStartedAt(session_started_at) {}

const AccountContext& AccountContext::Empty() {
  static const AccountContext empty;
  return empty;
}

std::string AccountContext::ToString() const {
  // A text form ends up in log lines, and no credential may.
  return core::RecordText("AccountContext")
      .Member("accountId", accountId)
      .Member("credentials", credentials.empty() ? "" : "***")
      .Member("Uuid", Uuid)
      .Member("SessionId", SessionId)
      .Member("IsSessionActive", IsSessionActive)
      .Member("SessionStartedAt", SessionStartedAt)
      .Finish();
}

void to_json(core::Json& json, const AccountContext& context) {
  json = core::Json::object();
  WriteMember(json, "accountId", context.accountId);
  WriteMember(json, "credentials", context.credentials);
  WriteMember(json, "Uuid", context.Uuid);
  WriteMember(json, "SessionId", context.SessionId);
  WriteMember(json, "IsSessionActive", context.IsSessionActive);
  WriteMember(json, "SessionStartedAt", context.SessionStartedAt);
}

void from_json(const core::Json& json, AccountContext& context) {
  ReadMember(json, "accountId", context.accountId);
  ReadMember(json, "credentials", context.credentials);
  ReadMember(json, "Uuid", context.Uuid);
  ReadMember(json, "SessionId", context.SessionId);
  ReadMember(json, "IsSessionActive", context.IsSessionActive);
  ReadMember(json, "SessionStartedAt", context.SessionStartedAt);
}

}  // namespace bc::backend
