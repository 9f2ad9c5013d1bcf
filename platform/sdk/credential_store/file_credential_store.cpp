#include "platform/sdk/credential_store/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/log_console.h"

namespace bc::sdk::credential_store {

namespace {

void RefuseOversized(std::string_view what, std::string_view key, std::size_t size) {
  if (size <= ICredentialStore::kMaxTextBytes) return;
  // The key names the record; the value is a secret and never shown.
  throw core::ArgumentException("Credential " + std::string(what) + " for key '" +
                                std::string(key.substr(0, 64)) + "' is " + std::to_string(size) +
                                " bytes; the limit is " + std::to_string(ICredentialStore::kMaxTextBytes) + " bytes.");
}

// The file cannot hold text that is not UTF-8 (the writer would refuse it
// and with it every later save), so such text is refused when set.
void RefuseNonUtf8(std::string_view what, std::string_view key, std::string_view text) {
  try {
    (void)core::Json(std::string(text)).dump();
  } catch (const core::Json::type_error&) {
    // Neither text is shown: the key is not readable and the value is a secret.
    throw core::ArgumentException("A credential " + std::string(what) + " is not valid UTF-8 text" +
                                  (what == "value" ? " (key '" + std::string(key.substr(0, 64)) + "')." : "."));
  }
}

std::string SystemError(std::string_view action, const std::filesystem::path& path) {
  return std::string(action) + " " + path.string() + ": " + std::strerror(errno);
}

// Moves the file to the first free "<name>.unreadable[.N]": an earlier kept
// copy may be the only one of its credentials, so none is ever replaced.
// The file's text is never quoted in the warning: it holds secrets.
void KeepAside(const std::filesystem::path& path, std::string_view reason) {
  const std::string base = path.string() + ".unreadable";
  constexpr int kMaxKeptCopies = 100;
  for (int n = 1; n <= kMaxKeptCopies; ++n) {
    const std::string aside = n == 1 ? base : base + "." + std::to_string(n);
    // A hard link never replaces an existing name, unlike rename.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      engine::LogConsole::LogWarning("Credential file " + path.string() + " could not be read (" +
                                     std::string(reason) + "); kept as " + aside);
      return;
    }
    if (errno != EEXIST) break;
  }
  engine::LogConsole::LogWarning("Credential file " + path.string() + " could not be read (" + std::string(reason) +
                                 ") and could not be kept aside: " + std::strerror(errno));
}

// The whole file; IOException when it cannot be opened or read, so a
// failing disk or a denied access is never taken for bad content.
std::string ReadWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw core::IOException(SystemError("Could not open", path));
  std::string text;
  char buffer[8192];
  while (true) {
    const auto n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string error = SystemError("Could not read", path);
      ::close(fd);
      throw core::IOException(error);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > FileCredentialStore::kMaxFileBytes) break;  // grew since its size was read
  }
  ::close(fd);
  return text;
}

// Writes all of `text` to `fd` and makes it durable.
bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const auto n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

// Fills `entries` from the file's text; the reason when it is not an object
// of texts. The parser's own message may quote the text, so it is not used.
std::optional<std::string> ReadEntries(const std::string& text,
                                       std::map<std::string, std::string, std::less<>>& entries) {
  core::Json root;
  try {
    root = core::ParseJson(text);
  } catch (const core::FormatException&) {
    return "not valid JSON";
  }
  if (!root.is_object()) return "not an object";
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (!it.value().is_string()) return "a value is not a text";
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    const auto& value = it.value().get_ref<const std::string&>();
    // Set refuses such records, so one here is damage; the rest of the file still counts.
    if (it.key().size() > ICredentialStore::kMaxTextBytes || value.size() > ICredentialStore::kMaxTextBytes) {
      engine::LogConsole::LogWarning("Credential entry '" + it.key().substr(0, 64) + "' is over " +
                                     std::to_string(ICredentialStore::kMaxTextBytes) + " bytes and was dropped");
      continue;
    }
    entries.insert_or_assign(it.key(), value);
  }
  return std::nullopt;
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path directory)
    : directory_(std::move(directory)), file_path_(directory_ / kFileName) {
  Reload();
}

std::optional<std::string> FileCredentialStore::Get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void FileCredentialStore::Set(std::string_view key, std::string_view value) {
  RefuseOversized("key", key, key.size());
  RefuseOversized("value", key, value.size());
  RefuseNonUtf8("key", key, key);
  RefuseNonUtf8("value", key, value);
  std::lock_guard lock(mutex_);
  entries_.insert_or_assign(std::string(key), std::string(value));
}

bool FileCredentialStore::Has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return entries_.find(key) != entries_.end();
}

bool FileCredentialStore::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void FileCredentialStore::Save() {
  // Held through the rename: two saves that copied the entries in one order
  // must replace the file in that order, or the older copy would win.
  std::lock_guard saving(save_mutex_);
  std::string text;
  {
    std::lock_guard lock(mutex_);
    core::Json root = core::Json::object();
    for (const auto& [key, value] : entries_) root[key] = value;
    text = root.dump();
  }
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) throw core::IOException("Could not create " + directory_.string() + ": " + error.message());

  // mkstemp makes the file owner-only from the start, so the secrets are
  // never readable by others, not even before the rename.
  std::string temporary = file_path_.string() + ".XXXXXX";
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw core::IOException(SystemError("Could not create a file beside", file_path_));
  temporary = name.data();
  const bool written = WriteAll(fd, text);
  const std::string write_error = written ? "" : SystemError("Could not write", temporary);
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    throw core::IOException(write_error);
  }
  if (::rename(temporary.c_str(), file_path_.c_str()) != 0) {
    const std::string rename_error = SystemError("Could not replace", file_path_);
    ::unlink(temporary.c_str());
    throw core::IOException(rename_error);
  }
  // The rename itself lasts through a power loss only once the folder is synced.
  if (const int dir = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void FileCredentialStore::Reload() {
  std::map<std::string, std::string, std::less<>> entries;
  std::error_code error;
  if (std::filesystem::is_regular_file(file_path_, error)) {
    const auto size = std::filesystem::file_size(file_path_, error);
    if (error || size > kMaxFileBytes) {
      KeepAside(file_path_, error ? "its size cannot be read" : "too large");
    } else {
      // An I/O failure raises here and leaves the file where it is.
      const std::string text = ReadWholeFile(file_path_);
      if (text.size() > kMaxFileBytes) {
        KeepAside(file_path_, "too large");
      } else if (auto reason = ReadEntries(text, entries)) {
        KeepAside(file_path_, *reason);
        entries.clear();
      }
    }
  }
  std::lock_guard lock(mutex_);
  entries_ = std::move(entries);
}

}  // namespace bc::sdk::credential_store
