#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "auth/agent/auth_token.h"
#include "platform/async/task.h"

namespace bc::auth {

// Keeps one token triple in memory and, under its storage key, in the
// device's credential store. The memory copy changes at once on save and
// clear, so readers on any thread see the new triple; the store is written
// and flushed on the main thread.
class AuthTokenStorage : public std::enable_shared_from_this<AuthTokenStorage> {
 public:
  static constexpr std::string_view DefaultStorageKey = "VELMORA_AUTH_TOKEN_STORAGE_KEY";

  // Starts loading the stored triple (finished on return when called on the
  // main thread) and becomes LastCreatedInstance and InstanceDict()[suffix].
  static std::shared_ptr<AuthTokenStorage> Create(std::string keySuffix);

  const std::string& StorageKey() const { return storage_key_; }
  AuthToken Get() const;

  async::Task<void> SaveAsync(AuthToken token);
  // Saves `token` only when the memory copy still equals `expected`, so an
  // answer to a request made from a triple that has since been replaced or
  // cleared cannot bring it back; true when it saved.
  async::Task<bool> SaveIfUnchangedAsync(const AuthToken& expected, AuthToken token);
  async::Task<void> ClearAsync();

  static std::map<std::string, std::shared_ptr<AuthTokenStorage>> InstanceDict();
  // The storage made last; makes one with an empty suffix when none exists.
  static std::shared_ptr<AuthTokenStorage> LastCreatedInstance();

 private:
  explicit AuthTokenStorage(std::string keySuffix);
  static std::shared_ptr<AuthTokenStorage> Make(std::string keySuffix);

  // Replaces the memory copy and returns the generation that this change made.
  std::uint64_t Replace(AuthToken token);
  bool IsCurrent(std::uint64_t generation) const;
  void StartLoading();
  void Load(std::uint64_t generation);
  // On the main thread: writes `token` (or deletes the entry for none) and
  // flushes, unless a later save or clear has taken over.
  async::Task<void> Persist(std::uint64_t generation, std::optional<AuthToken> token);

  std::string storage_key_;
  mutable std::mutex mutex_;
  AuthToken token_;
  // Bumped by every save and clear, so a load that ends later keeps them.
  std::uint64_t generation_ = 0;
};

}  // namespace bc::auth
