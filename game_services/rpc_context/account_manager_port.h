#pragma once

#include <memory>
#include <utility>

#include "backend/services/account/account_manager.h"
#include "shell/Manager/manager_ports.h"

namespace bc::game_services {

// The backend account manager as the manager root hands it out (`acc`): the
// wrapper asks its client for the sender of each call.
class AccountManagerPort final : public shell::IAccountManager {
 public:
  explicit AccountManagerPort(std::shared_ptr<backend::AccountManager> account) : account_(std::move(account)) {}
  backend::IRpcGetter& RpcGetter() const override { return account_->RpcGetter(); }
  const std::shared_ptr<backend::AccountManager>& Account() const { return account_; }

 private:
  std::shared_ptr<backend::AccountManager> account_;
};

}  // namespace bc::game_services
