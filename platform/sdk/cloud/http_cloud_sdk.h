#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdk/cloud/cloud_functions.h"

namespace bc::sdk::cloud {

// The headless SDK: callable functions are HTTP POSTs to the settings' base
// address, file downloads HTTP GETs from the storage base address; the
// dependency check answers what the driver set (Available at first).
class HttpCloudSdk : public ICloudSdk {
 public:
  static constexpr std::chrono::seconds kCallTimeout{30};
  // A download fails when no byte arrives for this long; a slow one that moves goes on.
  static constexpr std::chrono::seconds kDownloadStallTimeout{60};

  async::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  std::string ProjectId() const override;
  // Fails with CloudException: the HTTP status for an error answer, 0 when none arrived.
  async::Task<CallableResult> CallAsync(std::string region, std::string name) override;
  async::Task<void> GetFileAsync(std::string bucket, std::string path, std::string file_uri,
                                 StorageProgress progress, async::CancellationToken token) override;

  // Journal.
  std::atomic<int> dependency_checks{0};

 private:
  friend class CloudSdkDriver;
  std::atomic<DependencyStatus> dependency_status_{DependencyStatus::Available};
};

// What tests do to the stand-in.
class CloudSdkDriver {
 public:
  explicit CloudSdkDriver(HttpCloudSdk& sdk) : sdk_(sdk) {}
  void SetDependencyStatus(DependencyStatus status) { sdk_.dependency_status_ = status; }

 private:
  HttpCloudSdk& sdk_;
};

// "{base}/{project}/{region}/{name}", each name one encoded path segment.
std::string CallableUrl(const CloudSettings& settings, std::string_view region, std::string_view name);

// "{storage base}/{bucket}/{path}", the bucket and the whole object path each
// one encoded segment; an empty or dot name is an ArgumentException.
std::string StorageObjectUrl(const CloudSettings& settings, std::string_view bucket, std::string_view path);

// The absolute local path of a "file:///..." address, percent-decoded. An
// address with a host, query or fragment, or whose decoded path would hold
// dot steps, empty names, encoded separators or NUL, is an ArgumentException.
std::filesystem::path LocalPathOfFileUri(std::string_view file_uri);

}  // namespace bc::sdk::cloud
