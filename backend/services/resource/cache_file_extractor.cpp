#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "backend/core/log/logger_scope.h"
#include "backend/core/protocol/settings_record_reader.h"
#include "backend/services/io/whole_file.h"
#include "backend/services/resource/cache_file_handler.h"
#include "backend/services/resource/download_context.h"
#include "backend/services/resource/resource_manager.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

namespace fs = std::filesystem;
using History = CacheFileHandler::Extractor::History;

// Where an entry goes below `root`; an entry that would land outside it
// (rooted, climbing above it, or the directory itself) is refused, so an
// archive can never write over files of the app or of other categories.
fs::path ExtractPathOf(const fs::path& root, const std::string& relative) {
  const fs::path entry(relative);
  const fs::path normal = entry.lexically_normal();
  bool outside = relative.empty() || entry.has_root_path() || normal.empty() || normal == ".";
  if (!outside) outside = *normal.begin() == "..";
  if (outside) {
    throw core::IOException("resource archive entry '" + relative + "' leads outside '" + root.string() + "'");
  }
  return root / normal;
}

// An archive may list its own top directory ("./"): nothing to make, since
// the root exists already. A file by that name still has nowhere to go.
bool IsTheRootDirectoryEntry(const ResourceLoader::LoadedFile& file) {
  const fs::path entry(file.RelativePath);
  return file.Bytes.empty() && !entry.empty() && !entry.has_root_path() && entry.lexically_normal() == ".";
}

// The directory as the request check saw it: with "\" read as a separator,
// so the files land where the check allowed them, whatever the platform.
fs::path DirectoryOf(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return fs::path(text);
}

void WriteEntry(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw core::IOException("could not write " + path.string());
}

}  // namespace

void to_json(core::Json& json, const History& history) {
  to_json(json, static_cast<const ResourceVersionState&>(history));
  json["PublisherToolHash"] = nullptr;
  json["ExtractDir"] = history.ExtractDir;
}

void from_json(const core::Json& json, History& history) {
  from_json(json, static_cast<ResourceVersionState&>(history));
  std::optional<std::string> extractDir;
  SettingsRecordReader(json).Read("ExtractDir", extractDir);
  history.ExtractDir = extractDir.value_or("");
}

std::optional<History> CacheFileHandler::Extractor::ReadHistory(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  const core::Json json = core::Json::parse(ReadWholeFile(path));
  if (json.is_null()) return std::nullopt;
  return json.get<History>();
}

void CacheFileHandler::Extractor::WriteHistory(const std::string& path, const History& history) {
  core::Json json;
  to_json(json, history);
  ReplaceWholeFile(path, json.dump());
}

async::Task<bool> CacheFileHandler::Extractor::IsRequiredDownload(const LoadTarget& target) {
  const std::string path = ResourceManager::GetExtractHistoryFilePath(target.Category);
  std::optional<History> history;
  try {
    history = ReadHistory(path);
  } catch (...) {
    LoggerScope::Current()->InternalError("resource extract history file '" + path + "' is invalid", std::nullopt,
                                          std::current_exception());
  }
  // The unpacked files themselves are not looked at.
  const bool upToDate = history && history->Version == target.Version && history->Size == target.Size &&
                        history->Hash == target.Hash && history->ExtractDir == target_directory_;
  return async::Task<bool>::FromResult(!upToDate);
}

async::Task<void> CacheFileHandler::Extractor::OnDownloaded(const LoadTarget& targetOfCaller) {
  // Everything taken before the first suspension.
  const LoadTarget target = targetOfCaller;
  const auto context = Context();
  const async::CancellationToken token = context->CancellationToken();
  const auto archive = context->Owner()->GetCacheFileLoader(target);
  const fs::path root = DirectoryOf(target_directory_);
  const std::string historyPath = ResourceManager::GetExtractHistoryFilePath(target.Category);

  fs::remove(historyPath);
  fs::remove_all(root);
  fs::create_directories(root);

  // Straight from the archive: the download holds the write lock already, and
  // a read scope asked for under it would never be granted.
  auto files = archive->LoadAsync();
  for (;;) {
    auto step = files.MoveNextAsync();
    const bool more = co_await step;
    if (!more) break;
    const auto& file = files.Current();
    token.ThrowIfCancellationRequested();
    if (IsTheRootDirectoryEntry(file)) continue;
    const fs::path full = ExtractPathOf(root, file.RelativePath);
    if (!full.has_filename()) {
      fs::create_directories(full);  // a directory entry
      continue;
    }
    fs::create_directories(full.parent_path());
    WriteEntry(full, file.Bytes);
  }

  History history;
  history.Version = target.Version;
  history.Size = target.Size;
  history.Hash = target.Hash;
  history.ExtractDir = target_directory_;
  WriteHistory(historyPath, history);  // not cancellable: the files are all written
  fs::remove(ResourceManager::GetCacheFilePath(target));
}

std::shared_ptr<const ResourceLoader> CacheFileHandler::Extractor::MakeResourceLoader(const LoadTarget&) {
  return std::make_shared<ResourceLoader::FromSpecifiedDirectory>(DirectoryOf(target_directory_).string());
}

}  // namespace bc::backend
