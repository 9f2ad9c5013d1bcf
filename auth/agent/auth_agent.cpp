#include "auth/agent/auth_agent.h"

#include <condition_variable>
#include <utility>

#include "auth/session/auth_session_storage.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/statics.h"
#include "support/config/velmora_config.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

using Log = support::AuthVLog;

namespace {

struct DefaultSlot {
  std::mutex mutex;
  std::shared_ptr<AuthAgent> agent;
};

DefaultSlot& Default() {
  static DefaultSlot slot;
  static core::StaticReset reset{"auth.AuthAgent.DefaultInstance",
                                 [] {
                                   std::lock_guard lock(Default().mutex);
                                   Default().agent.reset();
                                 },
                                 core::MovesMembers(Default, &DefaultSlot::agent)};
  return slot;
}

}  // namespace

AuthAgent::VelmoraUuidProvider::VelmoraUuidProvider(const std::string& keySuffix)
    : uuid_(support::VelmoraUUID::GetUniqueId() + keySuffix) {
  Log::Verbose("AuthAgent.VelmoraUuidProvider:: uuid:" + uuid_);
}

std::shared_ptr<AuthAgent> AuthAgent::Create(std::shared_ptr<auth::AuthProviderRegistry> registry,
                                             std::string keySuffix) {
  return Create(std::move(registry), support::VelmoraConfig::Game::Id(), std::move(keySuffix));
}

std::shared_ptr<AuthAgent> AuthAgent::Create(std::shared_ptr<auth::AuthProviderRegistry> registry,
                                             std::int32_t gameId, std::string keySuffix) {
  std::shared_ptr<AuthAgent> agent(new AuthAgent(std::move(registry), gameId, std::move(keySuffix)));
  auto& slot = Default();
  std::lock_guard lock(slot.mutex);
  if (!slot.agent) slot.agent = agent;
  return agent;
}

AuthAgent::AuthAgent(std::shared_ptr<auth::AuthProviderRegistry> registry, std::int32_t gameId,
                     std::string keySuffix)
    : game_id_(gameId),
      token_storage_(AuthTokenStorage::Create(keySuffix)),
      session_storage_(AuthSessionStorage::DefaultInstancePtr()),
      auth_client_(AuthClientFactory::Create()),
      uuid_provider_(std::make_shared<VelmoraUuidProvider>(keySuffix)),
      registry_(registry ? std::move(registry) : std::make_shared<auth::AuthProviderRegistry>()) {
  const std::string accountId = token_storage_->Get().AccountId();
  if (!accountId.empty()) session_storage_->Set(DataKeyConst::AccountId, accountId, DataScope::Application);
}

AuthAgent::~AuthAgent() {
  // Calls off a pending automatic reissue; its wait ends without the agent.
  if (auto_reissue_source_) {
    try {
      auto_reissue_source_->Cancel();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
}

std::shared_ptr<AuthAgent> AuthAgent::DefaultInstance() {
  {
    auto& slot = Default();
    std::lock_guard lock(slot.mutex);
    if (slot.agent) return slot.agent;
  }
  Log::Warning("DefaultInstance has never instantiated yet. Creating new instance...");
  Create(std::make_shared<auth::AuthProviderRegistry>(), support::VelmoraConfig::Game::Id(), "");
  auto& slot = Default();
  std::lock_guard lock(slot.mutex);
  return slot.agent;
}

void AuthAgent::SetDefaultInstance(std::shared_ptr<AuthAgent> agent) {
  auto& slot = Default();
  std::lock_guard lock(slot.mutex);
  slot.agent = std::move(agent);
}

std::shared_ptr<support::IVelmoraUuidProvider> AuthAgent::UuidProvider() const {
  std::lock_guard lock(mutex_);
  return uuid_provider_;
}

void AuthAgent::SetUuidProvider(std::shared_ptr<support::IVelmoraUuidProvider> provider) {
  std::lock_guard lock(mutex_);
  uuid_provider_ = std::move(provider);
}

std::shared_ptr<AuthProviderRegistry> AuthAgent::GetAuthProviderRegistry() const {
  std::lock_guard lock(mutex_);
  return registry_;
}

void AuthAgent::SetAuthProviderRegistry(std::shared_ptr<auth::AuthProviderRegistry> registry) {
  std::lock_guard lock(mutex_);
  // None stands for no providers, so every call still finds a registry.
  registry_ = registry ? std::move(registry) : std::make_shared<auth::AuthProviderRegistry>();
}

void AuthAgent::SetTimerService(std::shared_ptr<async::TimerService> timers) {
  std::lock_guard lock(mutex_);
  timers_ = std::move(timers);
}

std::shared_ptr<async::TimerService> AuthAgent::TimersOwner() const {
  std::lock_guard lock(mutex_);
  return timers_;
}

std::string AuthAgent::Uuid() const {
  auto provider = UuidProvider();
  return provider ? provider->GetVelmoraUuid() : std::string();
}

AuthToken AuthAgent::GetAuthToken() const { return token_storage_->Get(); }

async::Task<void> AuthAgent::ClearAuthTokenAsync() {
  session_storage_->EndSession();
  session_storage_->Remove(DataKeyConst::AccountId);
  auto clearing = token_storage_->ClearAsync();
  co_await clearing;
}

void AuthAgent::ClearAuthToken() {
  auto& main = async::MainThreadContext::Instance();
  if (main.IsMainThread()) {
    // Blocking here would starve the main-thread write the clear waits for,
    // so the clear runs inline, serving the main-thread queue until it ends.
    auto task = ClearAuthTokenAsync();
    while (!task.IsCompleted()) {
      if (main.Drain() == 0) main.WaitForWork(std::chrono::milliseconds(5));
    }
    task.Result();
    return;
  }
  std::mutex mutex;
  std::condition_variable done_signal;
  bool done = false;
  std::exception_ptr error;
  auto finish = [&](std::exception_ptr failure) {
    std::lock_guard lock(mutex);
    error = std::move(failure);
    done = true;
    done_signal.notify_one();
  };
  main.Post([this, &finish] {
    try {
      auto task = ClearAuthTokenAsync();
      task.StatePtr()->OnCompleted([task, &finish] { finish(task.Error()); }, nullptr);
    } catch (...) {
      finish(std::current_exception());
    }
  });
  std::unique_lock lock(mutex);
  done_signal.wait(lock, [&] { return done; });
  if (error) std::rethrow_exception(error);
}

}  // namespace bc::auth
