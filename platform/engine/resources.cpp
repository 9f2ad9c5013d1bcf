/*
 * Finds resources by slash-separated path from two sources: builders registered in code and JSON
 * files under a root directory. Build runs a registered builder, LoadJson reads a file, and
 * PathsUnder merges the paths of both kinds. The builders and the root are shared state behind one
 * mutex, which is held for lookups and changes but not while a builder runs or files are read. A
 * statics reset forgets the builders and restores the default root.
 */
#include "platform/engine/resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::engine {
namespace {

std::filesystem::path DefaultRoot() { return std::filesystem::path(BC_SOURCE_DIR) / "content"; }

struct State {
  std::mutex mutex;
  std::map<std::string, Resources::Builder, std::less<>> builders;
  std::filesystem::path root = DefaultRoot();
};

State& GetState() {
  static State state;
  static core::StaticReset reset{"engine.Resources", [] {
                                   std::lock_guard lock(GetState().mutex);
                                   GetState().builders.clear();
                                   GetState().root = DefaultRoot();
                                 },
                                 core::MovesMembers(GetState, &State::builders, &State::root)};
  return state;
}

// Refuses an empty path, a leading '/', a backslash and any "." or ".." part, so "ui/menu" passes
// and "ui/../menu" does not. Joined to the root, a path with a leading '/' would replace it and
// ".." would climb out of it.
bool IsPlainRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  for (const auto& part : std::filesystem::path(path)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

}  // namespace

void Resources::Register(std::string_view path, Builder builder) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.builders.insert_or_assign(std::string(path), std::move(builder));
}

void Resources::Unregister(std::string_view path) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  if (auto it = state.builders.find(path); it != state.builders.end()) state.builders.erase(it);
}

void Resources::SetRoot(std::filesystem::path root) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.root = std::move(root);
}

std::filesystem::path Resources::Root() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.root;
}

std::string Resources::NameOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool Resources::IsUnder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return true;
  if (folder.back() == '/') folder.remove_suffix(1);
  // The '/' test keeps "uikit/a" from counting as under "ui", and the size test must come first so
  // that the index is valid. A folder is not under itself.
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::vector<std::string> Resources::BuilderPathsUnder(std::string_view folder) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  std::vector<std::string> paths;
  for (const auto& [path, builder] : state.builders) {
    if (IsUnder(path, folder)) paths.push_back(path);
  }
  return paths;
}

std::vector<std::string> Resources::PathsUnder(std::string_view folder, std::vector<std::string> builder_paths) {
  // The set drops the duplicate when a path has both a builder and a file, and gives the result in
  // sorted order.
  std::set<std::string> paths(std::make_move_iterator(builder_paths.begin()),
                              std::make_move_iterator(builder_paths.end()));
  if (folder.empty() || IsPlainRelative(folder)) {
    const auto root = Root();
    std::error_code error;
    const auto start = root / std::filesystem::path(folder);
    if (std::filesystem::is_directory(start, error)) {
      for (auto it = std::filesystem::recursive_directory_iterator(start, error);
           !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        auto relative = it->path().lexically_relative(root);
        // With the root "content", the file content/ui/menu.json becomes "ui/menu", the form that
        // LoadJson takes.
        relative.replace_extension();
        paths.insert(relative.generic_string());
      }
    }
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<Asset> Resources::Build(std::string_view path) {
  Builder builder;
  {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    auto it = state.builders.find(path);
    if (it == state.builders.end()) return nullptr;
    // Copied so that it can run after the lock is released; a builder that calls Resources would
    // otherwise lock the mutex twice.
    builder = it->second;
  }
  auto asset = builder();
  // A name set by the builder is kept; without one, "ui/menu" gives "menu".
  if (asset && asset->Name().empty()) asset->SetName(NameOf(path));
  return asset;
}

std::optional<core::Json> Resources::LoadJson(std::string_view path) {
  if (!IsPlainRelative(path)) return std::nullopt;
  auto file = Root() / std::filesystem::path(path);
  // Appended, not set with replace_extension, so a dot in the name survives: "menu.big" becomes
  // "menu.big.json".
  file += ".json";
  std::error_code error;
  // A missing file gives nullopt while an oversized or malformed one throws, so callers can tell
  // absent from broken.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  if (size > kMaxFileBytes) {
    throw core::IOException("Resource \"" + std::string(path) + "\" is larger than " + std::to_string(kMaxFileBytes) +
                            " bytes.");
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    return core::ParseJson(text.str());
  } catch (const core::FormatException& e) {
    throw core::FormatException("Resource \"" + std::string(path) + "\" is not valid JSON: " + e.what());
  }
}

}  // namespace bc::engine
