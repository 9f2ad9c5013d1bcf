#include "shell/Manager/null_managers.h"

namespace bc::shell {

async::Task<OriginResponse> NullDataManager::SyncServerDataNoLoading(bool /*isNotice*/) { co_return OriginResponse{}; }

async::Task<bool> NullUserManager::CheckStamina(bool /*shouldCheckServer*/) { co_return true; }

async::Task<OriginResponse> NullUserManager::StartGame(relay::RelayClient* /*client*/) { co_return OriginResponse{}; }

}  // namespace bc::shell
