/*
 * Answers each awaited manager call at once with a default-built response, true or nothing,
 * without reading the arguments or waiting on anything.
 */
#include "shell/Manager/null_managers.h"

namespace bc::shell {

async::Task<OriginResponse> NullDataManager::SyncServerDataNoLoading(bool /*isNotice*/) { co_return OriginResponse{}; }

async::Task<bool> NullUserManager::CheckStamina(bool /*shouldCheckServer*/) { co_return true; }

async::Task<OriginResponse> NullUserManager::StartGame(relay::RelayClient* /*client*/) { co_return OriginResponse{}; }

sim::RuntimePlayer NullUserManager::CreateRuntimePlayerData(std::int32_t /*gameModeId*/) { return {}; }

async::Task<GameResultResponse> NullUserManager::EndGame(GameResultRequest /*request*/) {
  co_return GameResultResponse{};
}

async::Task<OriginResponse> NullUserManager::EndTestModeGame(GameEndResult /*result*/) { co_return OriginResponse{}; }

// The co_return makes this body a coroutine; an empty body would be a plain function that returns
// no task.
async::Task<void> NullUserManager::BackUpRoomInfo(relay::RelayClient* /*client*/, fw::Game& /*game*/) { co_return; }

async::Task<void> NullLoginManager::CloseCheck() { co_return; }

}  // namespace bc::shell
