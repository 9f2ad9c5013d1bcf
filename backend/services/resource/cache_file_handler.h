#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/core/protocol/resource_version_state.h"
#include "backend/services/resource/load_target.h"
#include "backend/services/resource/resource_loader.h"
#include "platform/async/task.h"
#include "platform/core/json.h"

namespace bc::backend {

class DownloadContextInternal;

// Decides for one target of one run whether its archive must be fetched, and
// how the category's files are read afterwards. The target holds its handler,
// so the handler points back at its run only weakly.
class CacheFileHandler {
 public:
  class Default;
  class Extractor;

  explicit CacheFileHandler(std::weak_ptr<const DownloadContextInternal> context) : context_(std::move(context)) {}
  virtual ~CacheFileHandler() = default;
  CacheFileHandler(const CacheFileHandler&) = delete;
  CacheFileHandler& operator=(const CacheFileHandler&) = delete;

  // The run this handler serves; InvalidOperationException once it is gone.
  std::shared_ptr<const DownloadContextInternal> Context() const;

  virtual async::Task<bool> IsRequiredDownload(const LoadTarget& target) = 0;
  // Runs under the category's write lock, once the archive is the cache file.
  virtual async::Task<void> OnDownloaded(const LoadTarget& target) = 0;
  virtual std::shared_ptr<const ResourceLoader> MakeResourceLoader(const LoadTarget& target) = 0;

 private:
  std::weak_ptr<const DownloadContextInternal> context_;
};

// Keeps the downloaded archive as the cache; stale when its size or hash
// differs from the settings.
class CacheFileHandler::Default final : public CacheFileHandler {
 public:
  using CacheFileHandler::CacheFileHandler;

  async::Task<bool> IsRequiredDownload(const LoadTarget& target) override;
  async::Task<void> OnDownloaded(const LoadTarget& target) override;
  std::shared_ptr<const ResourceLoader> MakeResourceLoader(const LoadTarget& target) override;
};

// Unpacks the archive into a directory and records what it unpacked in the
// category's history file; the archive is deleted afterwards.
class CacheFileHandler::Extractor final : public CacheFileHandler {
 public:
  // What the history file of a category holds.
  struct History : ResourceVersionState {
    std::string ExtractDir;

    friend bool operator==(const History&, const History&) = default;
  };

  Extractor(std::weak_ptr<const DownloadContextInternal> context, std::string targetDirectory)
      : CacheFileHandler(std::move(context)), target_directory_(std::move(targetDirectory)) {}

  const std::string& TargetDirectory() const { return target_directory_; }

  // Stale unless the history names the target's version, size and hash and
  // this directory. A history that does not read is logged and counts as none.
  async::Task<bool> IsRequiredDownload(const LoadTarget& target) override;
  // Deletes the history and the directory, unpacks, writes the new history,
  // deletes the archive. An entry leading outside the directory fails it.
  async::Task<void> OnDownloaded(const LoadTarget& target) override;
  std::shared_ptr<const ResourceLoader> MakeResourceLoader(const LoadTarget& target) override;

  // None for a missing file or a JSON null; raises for anything unreadable.
  static std::optional<History> ReadHistory(const std::string& path);
  static void WriteHistory(const std::string& path, const History& history);

 private:
  std::string target_directory_;
};

// "PublisherToolHash" is written as null: the client never carries it.
void to_json(core::Json& json, const CacheFileHandler::Extractor::History& history);
void from_json(const core::Json& json, CacheFileHandler::Extractor::History& history);

}  // namespace bc::backend
