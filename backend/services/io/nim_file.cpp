/*
 * Offers whole-file operations on paths that FullPath joins to a lazily read root folder. The root
 * is shared state behind a mutex and is kept until the registered reset clears it. Move, Copy and
 * Delete rest on Exists, so a blank path or a folder counts as no file for their source. Reading
 * and replacing go through the whole-file helpers, while appending writes to the file directly.
 */
#include "backend/services/io/nim_file.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>

#include "backend/services/io/whole_file.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"

namespace bc::backend {
namespace {

struct RootState {
  std::mutex mutex;
  // Empty until Root() first needs it and again after a reset, which makes the next call ask the
  // engine anew.
  std::optional<std::filesystem::path> root;
};

RootState& GetRootState() {
  static RootState state;
  static const core::StaticReset reset{"backend::NimFile::Root",
                                       [] {
                                         std::lock_guard lock(GetRootState().mutex);
                                         GetRootState().root.reset();
                                       },
                                       core::MovesMembers(GetRootState, &RootState::root)};
  return state;
}

bool IsBlank(std::string_view path) { return path.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

// Takes the path as the caller gave it, not the full one, and adds the system's reason.
[[noreturn]] void ThrowIo(std::string_view doing, std::string_view path, const std::error_code& error) {
  throw core::IOException("Could not " + std::string(doing) + " '" + std::string(path) + "': " + error.message() + ".");
}

void RequireFile(std::string_view path) {
  if (!NimFile::Exists(path)) {
    throw core::FileNotFoundException("Could not find file '" + NimFile::FullPath(path).string() + "'.");
  }
}

}  // namespace

std::filesystem::path NimFile::Root() {
  auto& state = GetRootState();
  std::lock_guard lock(state.mutex);
  if (!state.root) state.root = engine::Application::PersistentDataPath();
  return *state.root;
}

// With root "/data", "saves/a.txt" gives "/data/saves/a.txt", while "/tmp/a.txt" stays as it is,
// because operator/ drops the left side when the right side is absolute.
std::filesystem::path NimFile::FullPath(std::string_view path) { return Root() / std::filesystem::path(path); }

bool NimFile::Exists(std::string_view path) {
  if (IsBlank(path)) return false;
  std::error_code error;
  // The error_code overload does not throw: a status that cannot be read comes back as
  // file_type::none, which exists() answers with false.
  const auto status = std::filesystem::status(FullPath(path), error);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void NimFile::Move(std::string_view source, std::string_view destination) {
  RequireFile(source);
  const auto to = FullPath(destination);
  std::error_code error;
  // A POSIX rename silently replaces an existing file, so the refusal has to come before it.
  if (std::filesystem::exists(to, error)) {
    throw core::IOException("Cannot move to '" + to.string() + "': it exists already.");
  }
  std::filesystem::rename(FullPath(source), to, error);
  if (error) ThrowIo("move", source, error);
}

void NimFile::Copy(std::string_view source, std::string_view destination, bool overwrite) {
  RequireFile(source);
  const auto to = FullPath(destination);
  std::error_code error;
  if (!overwrite && std::filesystem::exists(to, error)) {
    throw core::IOException("Cannot copy to '" + to.string() + "': it exists already.");
  }
  // overwrite_existing can be passed in both cases, since an existing destination with overwrite
  // off was refused above.
  std::filesystem::copy_file(FullPath(source), to, std::filesystem::copy_options::overwrite_existing, error);
  if (error) ThrowIo("copy", source, error);
}

bool NimFile::Delete(std::string_view path) {
  if (!Exists(path)) return false;
  std::error_code error;
  std::filesystem::remove(FullPath(path), error);
  if (error) ThrowIo("delete", path, error);
  return true;
}

std::string NimFile::ReadAllText(std::string_view path) {
  // An empty path would join to the root folder itself, so it is refused before FullPath is used.
  if (IsBlank(path)) throw core::ArgumentException("The path is empty. (Parameter 'path')");
  return ReadWholeFile(FullPath(path));
}

std::vector<std::string> NimFile::ReadAllLines(std::string_view path) {
  const std::string text = ReadAllText(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\r\n\nb\n" gives "a", "" and "b": the empty line in the middle is kept, but the loop ends
  // once start reaches the size, so the final break adds no line. Empty text gives no lines.
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // Steps over "\r\n" as one break. For a "\r" that is the last character, compare sees just
    // that one character, finds no match and the step is 1.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

void NimFile::WriteAllText(std::string_view path, std::string_view text) {
  if (IsBlank(path)) throw core::ArgumentException("The path is empty. (Parameter 'path')");
  ReplaceWholeFile(FullPath(path), text);
}

void NimFile::AppendAllText(std::string_view path, std::string_view text) {
  if (IsBlank(path)) throw core::ArgumentException("The path is empty. (Parameter 'path')");
  const auto full = FullPath(path);
  // Append mode creates a missing file but not a missing folder; that case ends in the IOException
  // below, whereas WriteAllText makes the folders.
  std::ofstream out(full, std::ios::binary | std::ios::app);
  if (!out) ThrowIo("open", path, std::error_code(errno, std::generic_category()));
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closed before the test, because buffered bytes may fail only when they are flushed.
  out.close();
  if (!out) ThrowIo("append to", path, std::error_code(errno, std::generic_category()));
}

}  // namespace bc::backend
