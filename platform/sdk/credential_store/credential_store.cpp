/*
 * Hands out one credential store for the process, made on first use and replaceable through
 * SetDefault, with a mutex around both paths.
 */
#include "platform/sdk/credential_store/credential_store.h"

#include <mutex>
#include <utility>

#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/sdk/credential_store/file_credential_store.h"

namespace bc::sdk::credential_store {

namespace {

std::mutex& SlotMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<ICredentialStore>& Slot() {
  static std::shared_ptr<ICredentialStore> store;
  return store;
}

// Each client of the process stands for its own device, so each keeps its own store.
const core::StaticReset reset_store{"sdk.credential_store", [] { Slot().reset(); }, core::MovesState(Slot)};

}  // namespace

std::shared_ptr<ICredentialStore> CredentialStore::Default() {
  std::lock_guard lock(SlotMutex());
  auto& store = Slot();
  // The constructor reads the file while the lock is held, so racing first callers share one set
  // of entries. If it throws, the slot stays null and the next call tries again.
  if (store == nullptr) store = std::make_shared<FileCredentialStore>(engine::Application::PersistentDataPath());
  return store;
}

void CredentialStore::SetDefault(std::shared_ptr<ICredentialStore> store) {
  std::lock_guard lock(SlotMutex());
  Slot() = std::move(store);
}

}  // namespace bc::sdk::credential_store
