/*
 * Holds a login's identity and gives it two outside forms with different rules: the text form
 * masks the credential, while the JSON form carries it as an ordinary field. Both JSON directions
 * run through one field table, so a member added there is written and read alike. The constructor
 * and the text form list the members on their own and must be extended separately.
 */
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
  // Built on the first call, which the language makes thread-safe, and never changed afterwards.
  static const AccountContext empty;
  return empty;
}

// An empty credential prints as empty and any other as three asterisks, so a log shows whether one
// was set but not its length.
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

namespace {

constexpr auto context_fields = std::tuple{
    JsonField("accountId", &AccountContext::accountId),       JsonField("credentials", &AccountContext::credentials),
    JsonField("Uuid", &AccountContext::Uuid),                 JsonField("SessionId", &AccountContext::SessionId),
    JsonField("IsSessionActive", &AccountContext::IsSessionActive),
    JsonField("SessionStartedAt", &AccountContext::SessionStartedAt)};

}  // namespace

void to_json(core::Json& json, const AccountContext& context) { WriteFields(json, context, context_fields); }
void from_json(const core::Json& json, AccountContext& context) { ReadFields(json, context, context_fields); }

}  // namespace bc::backend
