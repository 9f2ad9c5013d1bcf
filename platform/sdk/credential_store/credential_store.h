#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bc::sdk::credential_store {

// The device's protected store of secrets: texts under text keys. Changes
// stay in memory until Save writes them to the device.
class ICredentialStore {
 public:
  // A key or value longer than this is refused: a record of that size is
  // damage or abuse, never a credential.
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;

  virtual ~ICredentialStore() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // Raises ArgumentException, changing nothing, when the key or the value
  // is over kMaxTextBytes or is not valid UTF-8.
  virtual void Set(std::string_view key, std::string_view value) = 0;
  virtual bool Has(std::string_view key) const = 0;
  // True when there was an entry to delete.
  virtual bool Delete(std::string_view key) = 0;
  // Writes every entry to the device; IOException when it cannot.
  virtual void Save() = 0;
};

// The store in use. Unless replaced, a FileCredentialStore under the
// engine's persistent data path, made on first use.
class CredentialStore {
 public:
  static std::shared_ptr<ICredentialStore> Default();
  // None goes back to the file store made on next use.
  static void SetDefault(std::shared_ptr<ICredentialStore> store);
};

}  // namespace bc::sdk::credential_store
