#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "platform/async/task.h"

namespace bc::analytics {

// The cache directory: one file per stored event, a file count kept in
// memory and a file limit. Every file operation holds the process-wide file
// lock for its whole duration; the count changes only under it.
//
// Files are written under a temporary name and renamed, so a crash mid-write
// never leaves a half file that would be taken for an event; temporary names
// are neither listed nor counted, and leftovers go at construction. A file
// that cannot be taken (unreadable, or larger than kMaxFileBytes) is deleted
// with a warning and uncounted, so it cannot block every later run.
class LocalStorage {
 public:
  static constexpr std::int32_t kDefaultFileLimit = 8192;
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
  static constexpr std::string_view kDirectoryName = "velmora-event-logging-cache";
  static constexpr std::string_view kTemporarySuffix = ".tmp";

  // The application's persistent data directory joined with kDirectoryName.
  static std::filesystem::path DefaultDirectory();

  // Creates the directory when missing, removes leftover temporary files and
  // counts the files in it.
  explicit LocalStorage(std::int32_t fileLimit = kDefaultFileLimit,
                        std::filesystem::path directory = DefaultDirectory());

  const std::filesystem::path& Directory() const { return directory_; }
  std::int32_t FileLimit() const { return fileLimit_; }

  // Writes `bytes` under `name`, replacing a file of that name (the count
  // grows only for a new name); then deletes first-listed files while the
  // count is above the limit.
  async::Task<void> SaveAsync(std::string name, std::vector<std::uint8_t> bytes);
  // The bytes of the first listed file, which is deleted. FileNotFoundException
  // when the count is 0 or no file is listed (the count is then reset to 0);
  // IOException for a file that could not be taken.
  async::Task<std::vector<std::uint8_t>> DequeueAsync();

  bool HasLoadableData() const { return CurrentFileCount() > 0; }
  std::int32_t CurrentFileCount() const;
  // Deletes and recreates the directory; count 0.
  async::Task<void> ClearAll();

  static void EnsureDirectory(const std::filesystem::path& path);
  static bool IsTemporaryName(const std::filesystem::path& path);

 private:
  // The next event file in the file system's listing order, empty when none.
  // One open listing is walked a step per call and opened again at its end,
  // so a full directory costs no more per call than a small one (opening a
  // listing of thousands of files reads a large block of it first).
  std::filesystem::path NextListedFile();
  void DeleteCounted(const std::filesystem::path& path);

  std::filesystem::path directory_;
  std::optional<std::filesystem::directory_iterator> listing_;
  std::int32_t fileLimit_;
  std::atomic<std::int32_t> count_{0};
};

}  // namespace bc::analytics
