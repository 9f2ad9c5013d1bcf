#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/cloud/cloud_functions.h"

namespace bc::sdk::cloud {

// One object of a bucket.
class StorageReference {
 public:
  StorageReference(std::shared_ptr<ICloudSdk> sdk, std::string bucket, std::string path)
      : sdk_(std::move(sdk)), bucket_(std::move(bucket)), path_(std::move(path)) {}

  const std::string& Bucket() const { return bucket_; }
  const std::string& Path() const { return path_; }

  // Writes the object into the local file of `file_uri` ("file://" and an
  // escaped absolute path) as it arrives, reporting each piece to `progress`
  // (when set). Fails with ArgumentException for an address that names no
  // plain local file, CloudException for a failed transfer (the HTTP status,
  // or 0 when no complete answer arrived), IOException when the file cannot be
  // written, or ends canceled with `token`; a failure leaves no partial file.
  async::Task<void> GetFileAsync(std::string file_uri, StorageProgress progress = {},
                                 async::CancellationToken token = {}) const {
    return sdk_->GetFileAsync(bucket_, path_, std::move(file_uri), std::move(progress), std::move(token));
  }

 private:
  std::shared_ptr<ICloudSdk> sdk_;
  std::string bucket_;
  std::string path_;
};

// The objects of one bucket.
class CloudStorage {
 public:
  // `bucket_url` is "gs://" and the bucket name; anything else is an ArgumentException.
  CloudStorage(std::shared_ptr<ICloudSdk> sdk, std::string_view bucket_url);

  const std::string& Bucket() const { return bucket_; }
  // `path` is the object's name, "/" included ("Resources/encrypt/Tables/3.zip").
  StorageReference Reference(std::string path) const { return StorageReference(sdk_, bucket_, std::move(path)); }

 private:
  std::shared_ptr<ICloudSdk> sdk_;
  std::string bucket_;
};

}  // namespace bc::sdk::cloud
