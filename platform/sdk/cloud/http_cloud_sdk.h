#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "platform/sdk/cloud/cloud_functions.h"

namespace bc::sdk::cloud {

// The headless SDK: callable functions are HTTP POSTs to the settings' base
// address; the dependency check answers what the driver set (Available at first).
class HttpCloudSdk : public ICloudSdk {
 public:
  static constexpr std::chrono::seconds kCallTimeout{30};

  async::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  std::string ProjectId() const override;
  // Fails with CloudException: the HTTP status for an error answer, 0 when none arrived.
  async::Task<CallableResult> CallAsync(std::string region, std::string name) override;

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

}  // namespace bc::sdk::cloud
