#include "auth/agent/auth_token_storage.h"

#include <exception>
#include <utility>

#include "platform/async/main_thread_context.h"
#include "platform/async/switch_to.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/statics.h"
#include "platform/sdk/credential_store/credential_store.h"
#include "support/log/package_loggers.h"
#include "support/settings_asset/gloam_asset_setting.h"

namespace bc::auth {

using Log = support::AuthVLog;
using sdk::credential_store::CredentialStore;

namespace {

struct Instances {
  std::map<std::string, std::shared_ptr<AuthTokenStorage>> bySuffix;
  std::shared_ptr<AuthTokenStorage> last;
};

std::mutex& InstancesMutex() {
  static std::mutex mutex;
  return mutex;
}

// Held by LastCreatedInstance across "none yet" and the making, so two first
// callers get one storage. Not the instances mutex: Create takes that itself.
std::mutex& DefaultCreationMutex() {
  static std::mutex mutex;
  return mutex;
}

Instances& TheInstances() {
  static Instances instances;
  return instances;
}

// Each client of the process signs in on its own.
const core::StaticReset reset_instances{"auth.AuthTokenStorage", [] { TheInstances() = Instances{}; },
                                        core::MovesState(TheInstances)};

// The stored record writes an absent text as "".
std::string RecordText(const AuthToken& token) {
  core::Json json = core::Json::object();
  json["accessToken"] = token.accessToken.value_or("");
  json["refreshToken"] = token.refreshToken.value_or("");
  json["idToken"] = token.idToken.value_or("");
  return json.dump();
}

}  // namespace

AuthTokenStorage::AuthTokenStorage(std::string keySuffix)
    : storage_key_(support::Trim(std::string(DefaultStorageKey) + keySuffix)) {
  Log::Verbose("storageKey: " + storage_key_);
}

std::shared_ptr<AuthTokenStorage> AuthTokenStorage::Create(std::string keySuffix) {
  std::shared_ptr<AuthTokenStorage> storage(new AuthTokenStorage(keySuffix));
  storage->StartLoading();
  std::lock_guard lock(InstancesMutex());
  auto& instances = TheInstances();
  instances.bySuffix[keySuffix] = storage;
  instances.last = storage;
  return storage;
}

std::map<std::string, std::shared_ptr<AuthTokenStorage>> AuthTokenStorage::InstanceDict() {
  std::lock_guard lock(InstancesMutex());
  return TheInstances().bySuffix;
}

std::shared_ptr<AuthTokenStorage> AuthTokenStorage::LastCreatedInstance() {
  const auto last = [] {
    std::lock_guard lock(InstancesMutex());
    return TheInstances().last;
  };
  if (auto made = last()) return made;
  std::lock_guard creating(DefaultCreationMutex());
  if (auto made = last()) return made;
  return Create("");
}

AuthToken AuthTokenStorage::Get() const {
  std::lock_guard lock(mutex_);
  return token_;
}

std::uint64_t AuthTokenStorage::Replace(AuthToken token) {
  std::lock_guard lock(mutex_);
  token_ = std::move(token);
  return ++generation_;
}

bool AuthTokenStorage::IsCurrent(std::uint64_t generation) const {
  std::lock_guard lock(mutex_);
  return generation_ == generation;
}

void AuthTokenStorage::StartLoading() {
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    generation = generation_;
  }
  auto& main = async::MainThreadContext::Instance();
  if (main.IsMainThread()) {
    Load(generation);
    return;
  }
  main.Post([self = shared_from_this(), generation] { self->Load(generation); });
}

void AuthTokenStorage::Load(std::uint64_t generation) {
  AuthToken loaded;
  try {
    const std::string text = CredentialStore::Default()->Get(storage_key_).value_or("");
    if (!text.empty()) {
      const core::Json json = core::ParseJson(text);
      if (json.is_object()) json.get_to(loaded);
    }
  } catch (const core::FormatException&) {
    // The parser's message may quote the stored tokens.
    Log::Verbose("The stored token record is not valid JSON.");
  } catch (const std::exception& e) {
    Log::Verbose(e.what());
  }
  std::lock_guard lock(mutex_);
  // A save or clear made while loading is newer than what was stored.
  if (generation_ == generation) token_ = std::move(loaded);
}

async::Task<void> AuthTokenStorage::SaveAsync(AuthToken token) {
  const auto generation = Replace(token);
  return Persist(generation, std::move(token));
}

async::Task<bool> AuthTokenStorage::SaveIfUnchangedAsync(const AuthToken& expected, AuthToken token) {
  // One co_return after the awaits: GCC 12 mishandles a coroutine that
  // returns before its first suspension on one path and awaits on another.
  std::uint64_t generation = 0;
  bool saved = false;
  {
    std::lock_guard lock(mutex_);
    if (token_ == expected) {
      token_ = token;
      generation = ++generation_;
      saved = true;
    }
  }
  if (saved) {
    // Named first: GCC 12 may destroy the temporaries of a co_await expression twice.
    auto persisting = Persist(generation, std::move(token));
    co_await persisting;
  }
  co_return saved;
}

async::Task<void> AuthTokenStorage::ClearAsync() {
  const auto generation = Replace(AuthToken{});
  return Persist(generation, std::nullopt);
}

async::Task<void> AuthTokenStorage::Persist(std::uint64_t generation, std::optional<AuthToken> token) {
  const auto self = shared_from_this();  // the storage may be dropped before the main thread runs this
  co_await async::SwitchToMainThread();
  // Writes run in posting order, which need not be the order the memory
  // copy changed in; only the newest change writes.
  if (!IsCurrent(generation)) co_return;
  const auto store = CredentialStore::Default();
  if (token) {
    store->Set(storage_key_, RecordText(*token));
    store->Save();
  } else if (store->Has(storage_key_)) {
    store->Delete(storage_key_);
    store->Save();
  }
}

}  // namespace bc::auth
