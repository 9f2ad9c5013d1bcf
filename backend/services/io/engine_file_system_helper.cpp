/*
 * Keeps one stored task whose result holds the engine's two folders. GetAsync creates the task
 * under a mutex on first use and gives the stored one to later callers. The registered reset
 * empties it, after which the next call reads the folders again.
 */
#include "backend/services/io/engine_file_system_helper.h"

#include <mutex>

#include "backend/core/connection/run_on_main_thread.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"

namespace bc::backend {
namespace {

struct Shared {
  std::mutex mutex;
  async::Task<std::shared_ptr<EngineFileSystemHelper>> instance;
};

// Each client of the process keeps its own: its engine folders are its own.
Shared& GetShared() {
  static Shared shared;
  static const core::StaticReset reset{"backend::EngineFileSystemHelper",
                                       [] {
                                         std::lock_guard lock(GetShared().mutex);
                                         GetShared().instance = {};
                                       },
                                       core::MovesMembers(GetShared, &Shared::instance)};
  return shared;
}

}  // namespace

EngineFileSystemHelper::EngineFileSystemHelper()
    : persistent_data_path_(engine::Application::PersistentDataPath()), data_path_(engine::Resources::Root()) {}

async::Task<std::shared_ptr<EngineFileSystemHelper>> EngineFileSystemHelper::GetAsync() {
  auto& shared = GetShared();
  // The lock spans the check and the assignment, so two first callers share one task. The lambda
  // may run inline while the lock is held, so the constructor must not call GetAsync: a std::mutex
  // cannot be locked twice by one thread.
  std::lock_guard lock(shared.mutex);
  if (!shared.instance.IsValid()) {
    shared.instance = RunOnMainThreadContext([] {
      return async::Task<std::shared_ptr<EngineFileSystemHelper>>::FromResult(
          std::shared_ptr<EngineFileSystemHelper>(new EngineFileSystemHelper()));
    });
  }
  return shared.instance;
}

}  // namespace bc::backend
