#include "backend/services/account/account_manager.h"

#include <utility>

#include "auth/session/auth_session_storage.h"
#include "backend/core/connection/nimbrel_client.h"
#include "backend/core/log/nim_log.h"
#include "platform/core/errors.h"

namespace bc::backend {

AccountManager::AccountManager(std::shared_ptr<IBaseClient> client, std::shared_ptr<auth::AuthAgent> authAgent)
    : client_(std::move(client)),
      authAgent_(std::move(authAgent)),
      authSessionStorage_(auth::AuthSessionStorage::DefaultInstancePtr()),
      logger_(NimLog::Root()->CreateChild("AccountManager", std::nullopt)) {
  if (client_ == nullptr) throw core::ArgumentNullException::ForParameter("client");
  if (authAgent_ == nullptr) throw core::ArgumentNullException::ForParameter("authAgent");
}

void AccountManager::OnInitializedFromApp(IAccountManagerHost& app) {
  app_ = &app;
  logger_ = app.Logger()->CreateChild("AccountManager", std::nullopt);
}

void AccountManager::OnReleasedFromApp(const IAccountManagerHost& app) {
  if (app_ == &app) app_ = nullptr;
}

std::string AccountManager::AccountId() const { return authAgent_->GetAuthToken().AccountId(); }

bool AccountManager::HasLoginHistory() const {
  const auth::AuthToken token = authAgent_->GetAuthToken();
  const auto present = [](const std::optional<std::string>& text) { return text.has_value() && !text->empty(); };
  return present(token.accessToken) && present(token.refreshToken) && present(token.idToken);
}

IRpcGetter& AccountManager::RpcGetter() const {
  auto* getter = dynamic_cast<IRpcGetter*>(client_.get());
  if (getter == nullptr) throw core::NotSupportedException("The backend client has no typed senders.");
  return *getter;
}

IOptionalSetting& AccountManager::OptionalSetting() const {
  auto* client = dynamic_cast<NimbrelClient*>(client_.get());
  if (client == nullptr) throw core::NotSupportedException("Optional setting only available with NimbrelClient.");
  return *client;
}

async::Task<void> AccountManager::CloseAsync() { return client_->CloseAsync(); }

}  // namespace bc::backend
