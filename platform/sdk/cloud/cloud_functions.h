#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"

namespace bc::sdk::cloud {

// Whether the SDK's platform services can be used; only Available lets calls through.
#define BC_DEPENDENCY_STATUS(X) \
  X(Available, 0)               \
  X(ServicesMissing, 1)         \
  X(ServicesOutdated, 2)        \
  X(ServicesUnusable, 3)
BC_NAMED_ENUM(DependencyStatus, std::int32_t, BC_DEPENDENCY_STATUS)
#undef BC_DEPENDENCY_STATUS

// An SDK failure with the SDK's code: a dependency status, or the HTTP status
// of a failed call (0 when no answer arrived).
class CloudException : public core::Exception {
 public:
  CloudException(int code, const std::string& message) : core::Exception(message), code_(code) {}
  int ErrorCode() const noexcept { return code_; }
  std::string_view TypeName() const noexcept override { return "CloudException"; }

 private:
  int code_;
};

// What a callable function returned. The data arrives as JSON text and is kept
// as received, so its text form is the function's own answer.
class CallableResult {
 public:
  explicit CallableResult(std::string data) : data_(std::move(data)) {}
  const std::string& ToString() const { return data_; }

 private:
  std::string data_;
};

// Bytes of a file download received so far and the object's size (-1 when
// the server did not tell). Called on the network thread.
using StorageProgress = std::function<void(std::int64_t bytes_transferred, std::int64_t total_byte_count)>;

class CloudStorage;

// The SDK: the project's default app, its callable functions and its file storage.
class ICloudSdk {
 public:
  virtual ~ICloudSdk() = default;
  virtual async::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual std::string ProjectId() const = 0;
  // Calls the function `name` in `region` with no argument.
  virtual async::Task<CallableResult> CallAsync(std::string region, std::string name) = 0;
  // Downloads the object `path` of `bucket` into the local file named by the
  // "file://" address `file_uri`.
  virtual async::Task<void> GetFileAsync(std::string bucket, std::string path, std::string file_uri,
                                         StorageProgress progress, async::CancellationToken token) = 0;
};

// Where the functions live: "{BaseUrl}/{ProjectId}/{region}/{name}"; where
// stored objects live: "{StorageBaseUrl}/{bucket}/{object path}".
struct CloudSettings {
  // Reserved hosts, so an unconfigured build reaches nothing; deployments and tests set them.
  std::string BaseUrl = "https://functions.cloud.invalid";
  std::string ProjectId;
  std::string StorageBaseUrl = "https://storage.cloud.invalid";
};

class CallableReference {
 public:
  CallableReference(std::shared_ptr<ICloudSdk> sdk, std::string region, std::string name)
      : sdk_(std::move(sdk)), region_(std::move(region)), name_(std::move(name)) {}
  async::Task<CallableResult> CallAsync() const { return sdk_->CallAsync(region_, name_); }

 private:
  std::shared_ptr<ICloudSdk> sdk_;
  std::string region_;
  std::string name_;
};

class CloudFunctions {
 public:
  CloudFunctions(std::shared_ptr<ICloudSdk> sdk, std::string region)
      : sdk_(std::move(sdk)), region_(std::move(region)) {}
  CallableReference Callable(std::string name) const { return CallableReference(sdk_, region_, std::move(name)); }

 private:
  std::shared_ptr<ICloudSdk> sdk_;
  std::string region_;
};

class CloudApp {
 public:
  explicit CloudApp(std::shared_ptr<ICloudSdk> sdk) : sdk_(std::move(sdk)) {}
  // The app over the SDK in use.
  static CloudApp DefaultInstance();

  async::Task<DependencyStatus> CheckAndFixDependenciesAsync() const { return sdk_->CheckAndFixDependenciesAsync(); }
  std::string ProjectId() const { return sdk_->ProjectId(); }
  CloudFunctions Functions(std::string region) const { return CloudFunctions(sdk_, std::move(region)); }
  // The storage of the bucket "gs://{name}" (see cloud_storage.h).
  CloudStorage Storage(std::string_view bucket_url) const;

 private:
  std::shared_ptr<ICloudSdk> sdk_;
};

// The process-wide SDK and its settings.
class CloudSdk {
 public:
  // An HttpCloudSdk over the current settings unless replaced.
  static std::shared_ptr<ICloudSdk> Get();
  // None restores a fresh HttpCloudSdk.
  static void Set(std::shared_ptr<ICloudSdk> sdk);
  static CloudSettings Settings();
  static void SetSettings(CloudSettings settings);
};

}  // namespace bc::sdk::cloud
