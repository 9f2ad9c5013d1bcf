#include "backend/services/resource/resource_loader.h"

#include <filesystem>
#include <fstream>

#include "backend/services/resource/deploy_config.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path, std::uintmax_t cap) {
  const auto size = std::filesystem::file_size(path);
  if (size > cap) throw core::IOException("file is too large: " + path.string());
  std::ifstream file(path, std::ios::binary);
  if (!file) throw core::FileNotFoundException("Could not find file '" + path.string() + "'.");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.gcount() != static_cast<std::streamsize>(bytes.size())) throw core::IOException("could not read " + path.string());
  return bytes;
}

std::filesystem::path FindDeployFile() {
  std::filesystem::path directory = std::filesystem::current_path();
  while (true) {
    const auto candidate = directory / DeployConfig::DefaultFileName;
    if (std::filesystem::is_regular_file(candidate)) return candidate;
    const auto parent = directory.parent_path();
    if (parent == parent.root_path() || parent == directory) {
      throw core::FileNotFoundException("can not find resource directory");
    }
    directory = parent;
  }
}

}  // namespace

async::AsyncGenerator<ResourceLoader::LoadedFile> ResourceLoader::AutoSearch::LoadAsync() const {
  const std::string category = category_;
  const auto config_path = FindDeployFile();
  const auto bytes = ReadWhole(config_path, kMaxFileBytes);
  const auto config = DeployConfig::Parse(std::string(bytes.begin(), bytes.end()));
  const DeployConfig::ResourceCategoryConfig* entry = nullptr;
  if (config) {
    auto it = config->Category.find(category);
    if (it != config->Category.end() && it->second) entry = &*it->second;
  }
  if (entry == nullptr) {
    throw core::InvalidOperationException("'" + category + "' not exist in '" + config_path.string() + "'");
  }
  for (const auto& file : ResourceCommon::IterateSourceFile(config_path.parent_path(), &config->DefaultExclude, *entry)) {
    LoadedFile loaded;
    loaded.RelativePath = file.RelativePath;
    loaded.Bytes = ReadWhole(file.FullPath, kMaxFileBytes);
    co_yield std::move(loaded);
  }
}

}  // namespace bc::backend
