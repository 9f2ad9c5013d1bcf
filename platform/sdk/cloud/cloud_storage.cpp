#include "platform/sdk/cloud/cloud_storage.h"

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include "platform/sdk/cloud/http_cloud_sdk.h"

namespace bc::sdk::cloud {

namespace {

constexpr std::string_view kBucketScheme = "gs://";

// A name that a URL path would read as a step up or a step in place, or as nothing.
bool IsDotOrEmpty(std::string_view name) { return name.empty() || name == "." || name == ".."; }

}  // namespace

CloudStorage::CloudStorage(std::shared_ptr<ICloudSdk> sdk, std::string_view bucket_url) : sdk_(std::move(sdk)) {
  if (!bucket_url.starts_with(kBucketScheme)) {
    throw core::ArgumentException("storage bucket address must start with \"gs://\"");
  }
  bucket_ = std::string(bucket_url.substr(kBucketScheme.size()));
  if (IsDotOrEmpty(bucket_) || bucket_.find('/') != std::string::npos) {
    throw core::ArgumentException("storage bucket address names no bucket");
  }
}

CloudStorage CloudApp::Storage(std::string_view bucket_url) const { return CloudStorage(sdk_, bucket_url); }

std::string StorageObjectUrl(const CloudSettings& settings, std::string_view bucket, std::string_view path) {
  if (IsDotOrEmpty(bucket) || IsDotOrEmpty(path)) throw core::ArgumentException("storage object name is empty or a dot name");
  auto parsed = boost::urls::parse_uri(settings.StorageBaseUrl);
  if (!parsed) throw CloudException(0, "invalid storage base address");
  boost::urls::url url(*parsed);
  auto segments = url.segments();
  // A trailing "/" in the base would leave an empty segment before ours.
  if (!segments.empty() && segments.back().empty()) segments.pop_back();
  segments.push_back(bucket);
  // The whole object name is one segment: its "/" are encoded, so no part of
  // it, "../" included, can step out of the bucket.
  segments.push_back(path);
  return std::string(url.buffer());
}

std::filesystem::path LocalPathOfFileUri(std::string_view file_uri) {
  auto parsed = boost::urls::parse_uri(file_uri);
  const auto refuse = [] { return core::ArgumentException("not a local file address"); };
  if (!parsed || parsed->scheme_id() != boost::urls::scheme::file) throw refuse();
  if (!parsed->has_authority() || !parsed->encoded_host().empty() || parsed->has_port() || parsed->has_userinfo() ||
      parsed->has_query() || parsed->has_fragment() || !parsed->is_path_absolute()) {
    throw refuse();
  }
  std::filesystem::path path("/");
  for (const auto segment : parsed->segments()) {
    // Decoding must not make new separators, steps up or a cut in the name.
    if (IsDotOrEmpty(segment) || segment.find('/') != std::string::npos ||
        segment.find('\0') != std::string::npos) {
      throw refuse();
    }
    path /= segment;
  }
  if (path == "/") throw refuse();
  return path;
}

}  // namespace bc::sdk::cloud
