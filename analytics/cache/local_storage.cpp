/*
 * Keeps one file per event in a directory, with a count in memory so that asking how many there
 * are needs no listing. The constructor takes the count from the disk; saving, dequeuing and
 * clearing then adjust it while they hold the file permit. Trimming and dequeuing advance the same
 * open listing, so each continues where the other stopped. Files come in the order the file system
 * lists them, which need not be the order of the events.
 */
#include "analytics/cache/local_storage.h"

#include <atomic>
#include <fstream>
#include <system_error>
#include <utility>

#include "analytics/cache/event_cache_locks.h"
#include "analytics/cache/semaphore_resolver.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;

// An entry whose type cannot be read counts as no event file, because the failed query returns
// false.
bool IsEventFile(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && !LocalStorage::IsTemporaryName(entry.path());
}

void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after the close, because buffered bytes may reach the disk only then and a full disk
  // would show up no earlier.
  if (!out) throw core::IOException("Could not write the event cache file " + path.filename().string());
}

// Reads a file no larger than `limit`; the size is checked before anything
// is allocated for it.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path, std::uintmax_t limit) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw core::IOException("Could not read the event cache file " + path.filename().string());
  // A file of exactly `limit` bytes is still accepted.
  if (size > limit) {
    throw core::IOException("The event cache file " + path.filename().string() + " is larger than " +
                            std::to_string(limit) + " bytes");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken ends the read early and fails here. An empty file
  // passes and gives an empty vector.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw core::IOException("Could not read the event cache file " + path.filename().string());
  }
  return bytes;
}

std::string TemporaryName(const std::string& name) {
  // Unique per write, so two writers of one name never share a temporary file.
  static std::atomic<std::uint64_t> next{0};
  // The first write of a process under the name "a" goes to "a.0.tmp"; the ending is what
  // IsTemporaryName looks for.
  return name + "." + std::to_string(next.fetch_add(1)) + std::string(LocalStorage::kTemporarySuffix);
}

}  // namespace

std::filesystem::path LocalStorage::DefaultDirectory() {
  return engine::Application::PersistentDataPath() / std::string(kDirectoryName);
}

bool LocalStorage::IsTemporaryName(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // The length test must come first: for a shorter name the unsigned subtraction would wrap and
  // compare would throw.
  return name.size() >= kTemporarySuffix.size() &&
         name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) == 0;
}

void LocalStorage::EnsureDirectory(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw core::IOException("Could not create the event cache directory: " + error.message());
}

LocalStorage::LocalStorage(std::int32_t fileLimit, std::filesystem::path directory)
    : directory_(std::move(directory)), fileLimit_(fileLimit) {
  // With a limit of 0, SaveAsync would go on to delete files until none was counted, the new one
  // included.
  if (fileLimit_ <= 0) throw core::ArgumentOutOfRangeException("The file limit must be positive.");
  EnsureDirectory(directory_);
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error)) {
    if (IsTemporaryName(it->path())) {
      std::error_code ignored;
      // Removal is best effort; a leftover that stays is still kept out of the count and the
      // listing by its name.
      std::filesystem::remove(it->path(), ignored);
    } else if (IsEventFile(*it)) {
      ++count_;
    }
  }
}

std::int32_t LocalStorage::CurrentFileCount() const { return count_; }

std::filesystem::path LocalStorage::NextListedFile() {
  // From where the listing stands to its end, then once more from the top
  // for files made after it passed their place.
  for (int pass = 0; pass < 2; ++pass) {
    std::error_code error;
    if (!listing_) {
      listing_.emplace(directory_, error);
      if (error) {
        listing_.reset();
        return {};
      }
    }
    auto& it = *listing_;
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
      // A listing may still show a file deleted after it was opened.
      std::error_code gone;
      if (!IsEventFile(*it) || !std::filesystem::exists(it->path(), gone)) continue;
      // The path is copied and the listing moved on before returning, because the step replaces
      // the entry and the caller is about to delete the file.
      auto path = it->path();
      it.increment(error);
      if (error) listing_.reset();
      return path;
    }
    // Reached at the end of the listing or on an error. If the listing stood past the last file,
    // the first pass finds nothing, and the second opens a new listing that shows files added
    // since.
    listing_.reset();
  }
  return {};
}

void LocalStorage::DeleteCounted(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // Lowered whether or not the removal worked, so the trimming loop in SaveAsync makes progress on
  // every turn.
  --count_;
}

async::Task<void> LocalStorage::SaveAsync(std::string name, std::vector<std::uint8_t> bytes) {
  auto lock = co_await SemaphoreResolver::WaitAsync(EventCacheLocks::Get().file);
  const auto path = directory_ / name;
  std::error_code error;
  // Must be asked before the rename, after which the path exists in either case and a replaced
  // file would be counted twice.
  const bool existed = std::filesystem::exists(path, error);
  const auto temporary = directory_ / TemporaryName(name);
  try {
    WriteAll(temporary, bytes);
    // The temporary file lies in the same directory, so the rename stays within one file system
    // and needs no copy.
    std::filesystem::rename(temporary, path);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  if (!existed) ++count_;
  // At the default limit, a new name raises the count from 8192 to 8193 and one deletion brings it
  // back.
  while (count_ > fileLimit_) {
    const auto first = NextListedFile();
    // The count can exceed what is on disk when files were removed from outside; without this exit
    // the loop would not end.
    if (first.empty()) break;
    DeleteCounted(first);
  }
}

async::Task<std::vector<std::uint8_t>> LocalStorage::DequeueAsync() {
  auto lock = co_await SemaphoreResolver::WaitAsync(EventCacheLocks::Get().file);
  if (count_ <= 0) throw Log::Fatal(core::FileNotFoundException("Could not find any loadable files."));
  const auto path = NextListedFile();
  if (path.empty()) {
    // Files removed from outside: without this reset the count would end
    // every run with this error until the program restarts.
    count_ = 0;
    throw Log::Fatal(core::FileNotFoundException("Could not find loadable file."));
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadAll(path, kMaxFileBytes);
  } catch (const core::IOException& e) {
    // The caller that ends its run on this error logs it: one warning line
    // per dropped file.
    DeleteCounted(path);
    throw core::IOException(std::string(e.what()) + "; the file is deleted.");
  }
  // Deleted only after a full read: if the process stops before this line, the file is still there
  // for a later run.
  DeleteCounted(path);
  co_return bytes;
}

async::Task<void> LocalStorage::ClearAll() {
  auto lock = co_await SemaphoreResolver::WaitAsync(EventCacheLocks::Get().file);
  // Closed first, since an open listing would go on walking the removed directory and not the one
  // created below.
  listing_.reset();
  std::error_code error;
  std::filesystem::remove_all(directory_, error);
  EnsureDirectory(directory_);
  count_ = 0;
}

}  // namespace bc::analytics
