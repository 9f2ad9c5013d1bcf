/*
 * Returns already completed tasks, so awaiting a default step holds nothing up.
 */
#include "shell/Manager/base_manager.h"

namespace bc::shell {

async::Task<void> BaseManager::OnInitialize() { return async::CompletedTask(); }

async::Task<void> BaseManager::OnDispose() { return async::CompletedTask(); }

}  // namespace bc::shell
