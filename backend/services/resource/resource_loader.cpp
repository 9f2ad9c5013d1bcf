#include "backend/services/resource/resource_loader.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "backend/services/resource/deploy_config.h"
#include "backend/services/resource/hashing.h"
#include "backend/services/resource/resource_archive_limits.h"
#include "platform/async/thread_pool.h"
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

std::int64_t VersionFromStem(const std::string& file_path) {
  const std::string stem = std::filesystem::path(file_path).stem().string();
  std::int64_t version = 0;
  const char* end = stem.data() + stem.size();
  const auto [at, error] = std::from_chars(stem.data(), end, version);
  if (stem.empty() || error != std::errc() || at != end) {
    throw core::FormatException("The input string '" + stem + "' was not in a correct format.");
  }
  return version;
}

}  // namespace

async::Task<ResourceLoader::CachedFileInfo> ResourceLoader::GetCachedFileInfoAsync(std::string path) {
  return async::ThreadPool::Shared().Run([path = std::move(path)] {
    CachedFileInfo info;
    if (!std::filesystem::exists(path)) return info;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw core::IOException("could not open " + path);
    info.Hash = Hashing::ComputeHashString(file);
    info.Size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    return info;
  });
}

ResourceLoader::FromNimbrelResourceFile::FromNimbrelResourceFile(std::string project_id, std::string file_path)
    : project_id_(std::move(project_id)), file_path_(std::move(file_path)), version_(VersionFromStem(file_path_)) {}

ResourceLoader::FromNimbrelResourceFile::FromNimbrelResourceFile(std::string project_id, std::string file_path,
                                                                 std::int64_t version, bool encrypted)
    : project_id_(std::move(project_id)), file_path_(std::move(file_path)), version_(version), encrypted_(encrypted) {}

namespace {

// The directory is copied into the sequence, which may outlive its loader.
async::AsyncGenerator<ResourceLoader::LoadedFile> LoadDirectory(std::filesystem::path directory) {
  if (!std::filesystem::is_directory(directory)) {
    throw core::DirectoryNotFoundException("Could not find a part of the path '" + directory.string() + "'.");
  }
  const auto cap = ResourceArchiveLimits::Current().MaxEntryBytes;
  for (const auto& path : ResourceCommon::IterateSourceEntry(directory, "*")) {
    ResourceLoader::LoadedFile loaded;
    loaded.RelativePath = ResourceFileReference::GetRelativePath(directory, path);
    loaded.Bytes = ReadWhole(path, cap);
    co_yield std::move(loaded);
  }
}

}  // namespace

async::AsyncGenerator<ResourceLoader::LoadedFile> ResourceLoader::FromSpecifiedDirectory::LoadAsync() const {
  return LoadDirectory(directory_);
}

namespace {

// The category is copied into the sequence, which may outlive its loader.
async::AsyncGenerator<ResourceLoader::LoadedFile> SearchCategory(std::string category) {
  const auto config_path = FindDeployFile();
  const auto bytes = ReadWhole(config_path, ResourceLoader::AutoSearch::kMaxFileBytes);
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
    ResourceLoader::LoadedFile loaded;
    loaded.RelativePath = file.RelativePath;
    loaded.Bytes = ReadWhole(file.FullPath, ResourceLoader::AutoSearch::kMaxFileBytes);
    co_yield std::move(loaded);
  }
}

}  // namespace

async::AsyncGenerator<ResourceLoader::LoadedFile> ResourceLoader::AutoSearch::LoadAsync() const {
  return SearchCategory(category_);
}

}  // namespace bc::backend
