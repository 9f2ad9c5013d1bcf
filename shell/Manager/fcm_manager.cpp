/*
 * Sets the flag synchronously, before the completed task is returned.
 */
#include "shell/Manager/fcm_manager.h"

namespace bc::shell {

async::Task<void> FCMManager::OnInitialize() {
  isInitialized = true;
  return async::CompletedTask();
}

}  // namespace bc::shell
