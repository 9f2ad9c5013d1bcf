#include "platform/sdk/credential_store/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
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

// The file's text is never quoted in the warning: it holds secrets.
void KeepAside(const std::filesystem::path& path, std::string_view reason) {
  auto aside = path;
  aside += ".unreadable";
  std::error_code ignored;
  std::filesystem::rename(path, aside, ignored);
  engine::LogConsole::LogWarning("Credential file " + path.string() + " could not be read (" + std::string(reason) +
                                 "); kept as " + aside.string());
}

std::string SystemError(std::string_view action, const std::filesystem::path& path) {
  return std::string(action) + " " + path.string() + ": " + std::strerror(errno);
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
    entries.insert_or_assign(it.key(), it.value().get<std::string>());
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
}

void FileCredentialStore::Reload() {
  std::map<std::string, std::string, std::less<>> entries;
  std::error_code error;
  if (std::filesystem::is_regular_file(file_path_, error)) {
    const auto size = std::filesystem::file_size(file_path_, error);
    if (error || size > kMaxFileBytes) {
      KeepAside(file_path_, error ? "its size cannot be read" : "too large");
    } else {
      std::ifstream in(file_path_, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      if (auto reason = ReadEntries(text.str(), entries)) {
        KeepAside(file_path_, *reason);
        entries.clear();
      }
    }
  }
  std::lock_guard lock(mutex_);
  entries_ = std::move(entries);
}

}  // namespace bc::sdk::credential_store
