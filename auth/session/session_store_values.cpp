/*
 * Answers every value by asking AuthSessionStorage::DefaultInstance() afresh and caches nothing,
 * so a newly published store is seen at the next call.
 */
#include "auth/session/session_store_values.h"

#include "auth/session/auth_session_storage.h"

namespace bc::auth {

std::string SessionStoreValues::AccountId() {
  std::string account_id;
  // The result of TryGet is dropped: a missing account id is no error here, and account_id starts
  // out empty.
  AuthSessionStorage::DefaultInstance().TryGet(DataKeyConst::AccountId, account_id);
  return account_id;
}

std::string SessionStoreValues::SessionId() { return AuthSessionStorage::DefaultInstance().SessionId(); }

std::string SessionStoreValues::NextSessionId() { return AuthSessionStorage::DefaultInstance().NextSessionId(); }

core::DateTimeOffset SessionStoreValues::SessionStartedAt() {
  return AuthSessionStorage::DefaultInstance().SessionStartedAt();
}

std::int64_t SessionStoreValues::SessionElapsedMilliSeconds() {
  return AuthSessionStorage::DefaultInstance().SessionElapsedMilliSeconds();
}

}  // namespace bc::auth
