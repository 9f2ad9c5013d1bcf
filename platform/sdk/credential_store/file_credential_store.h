#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/credential_store/credential_store.h"

namespace bc::sdk::credential_store {

// Keeps the entries as one JSON object in a file that only the owner may
// read or write. Save replaces the file as a whole (written beside it, then
// renamed over it), so a crash leaves either the old or the new entries.
class FileCredentialStore final : public ICredentialStore {
 public:
  static constexpr std::string_view kFileName = "credentials.json";
  // Larger files are not read: no set of credentials comes near it.
  static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

  // Reads the file under `directory` (made on first Save when missing).
  explicit FileCredentialStore(std::filesystem::path directory);

  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string_view value) override;
  bool Has(std::string_view key) const override;
  bool Delete(std::string_view key) override;
  void Save() override;

  // Drops unsaved changes and reads the file again, as a restarted app does.
  // A file whose content cannot be read is moved aside (never overwriting an
  // earlier kept one) and the store starts empty; an entry over
  // kMaxTextBytes is dropped. When the file cannot be opened or read, it
  // stays in place, nothing changes and IOException is raised (from the
  // constructor too).
  void Reload();

  const std::filesystem::path& FilePath() const { return file_path_; }

 private:
  std::filesystem::path directory_;
  std::filesystem::path file_path_;
  mutable std::mutex mutex_;
  std::mutex save_mutex_;  // taken before mutex_
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace bc::sdk::credential_store
