#include "platform/engine/resources.h"

#include <fstream>
#include <map>
#include <mutex>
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
                                 }};
  return state;
}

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

std::shared_ptr<Asset> Resources::Build(std::string_view path) {
  Builder builder;
  {
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    auto it = state.builders.find(path);
    if (it == state.builders.end()) return nullptr;
    builder = it->second;
  }
  auto asset = builder();
  if (asset && asset->Name().empty()) asset->SetName(NameOf(path));
  return asset;
}

std::optional<core::Json> Resources::LoadJson(std::string_view path) {
  if (!IsPlainRelative(path)) return std::nullopt;
  auto file = Root() / std::filesystem::path(path);
  file += ".json";
  std::error_code error;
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
