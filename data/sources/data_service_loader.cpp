/*
 * Mirrors the CSV resources of one application folder into a folder of the same name under the
 * persistent data path, and remembers where that folder is. CopyResources drives the work: it
 * creates the target, publishes it through SetPath, loads the resources, lets NotUsedFileDelete
 * clear stale files and then rewrites the resources one by one. The remembered path sits in a
 * mutex-guarded state that the static reset sets back to empty.
 */
#include "data/sources/data_service_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"

namespace bc::data {
namespace {

struct PathState {
  std::mutex mutex;
  std::string path;
};

PathState& State() {
  static PathState state;
  return state;
}

const core::StaticReset kReset{"data.DataServiceLoader", [] { DataServiceLoader::SetPath({}); }};

constexpr std::uintmax_t kMaxResourceBytes = 64u * 1024u * 1024u;

}  // namespace

std::string DataServiceLoader::Path() {
  std::lock_guard lock(State().mutex);
  return State().path;
}

void DataServiceLoader::SetPath(std::string path) {
  std::lock_guard lock(State().mutex);
  State().path = std::move(path);
}

std::vector<CsvResource> DataServiceLoader::LoadTextResources(std::string_view resource_folder_name) {
  std::vector<CsvResource> resources;
  const auto folder = engine::Resources::Root() / std::filesystem::path(resource_folder_name);
  if (!std::filesystem::is_directory(folder)) return resources;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // A file of exactly 64 MiB (67,108,864 bytes) still loads; one byte more aborts the whole load
    // before that file is opened.
    if (entry.file_size() > kMaxResourceBytes) {
      throw core::IOException("resource file is too large: " + entry.path().string());
    }
    std::ifstream file(entry.path(), std::ios::binary);
    resources.emplace_back(entry.path().stem().string(),
                           Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  }
  // Directory iteration has no specified order, so sorting by name makes the result repeatable.
  std::sort(resources.begin(), resources.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return resources;
}

void DataServiceLoader::NotUsedFileDelete(const std::vector<CsvResource>& resources) {
  // With no resources there is nothing to compare against, so the folder keeps its files instead
  // of being emptied.
  if (resources.empty()) return;
  std::vector<std::string> expected;
  for (const auto& [name, bytes] : resources) expected.push_back(name + ".csv");
  // The paths are gathered first so that no file is removed while the directory is still being
  // iterated.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(Path())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.filename().string());
  // This comparison depends on order. The same files listed in another order fall through to the
  // loop, which finds them expected and removes nothing.
  if (names == expected) return;
  for (const auto& file : files) {
    if (std::find(expected.begin(), expected.end(), file.filename().string()) == expected.end()) {
      std::filesystem::remove(file);
    }
  }
}

void DataServiceLoader::CopyResources(std::string_view resource_folder_name) {
  const auto folder = engine::Application::PersistentDataPath() / std::filesystem::path(resource_folder_name);
  std::filesystem::create_directories(folder);
  // Must come before NotUsedFileDelete, which scans whatever folder Path() returns.
  SetPath(folder.string());
  const auto resources = LoadTextResources(resource_folder_name);
  NotUsedFileDelete(resources);
  for (const auto& [name, bytes] : resources) {
    std::ofstream file(folder / (name + ".csv"), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw core::IOException("could not write " + (folder / (name + ".csv")).string());
  }
}

}  // namespace bc::data
