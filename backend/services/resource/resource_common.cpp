#include "backend/services/resource/deploy_config.h"
#include "platform/core/composite_format.h"

namespace bc::backend {

std::string ResourceCommon::GetBucketName(std::string_view project_id) {
  return core::CompositeFormatOf(Storage::BucketNameFormat, project_id);
}

std::string ResourceCommon::GetBucketUrl(std::string_view project_id) { return "gs://" + GetBucketName(project_id); }

std::string ResourceCommon::GetFileName(std::int64_t version) { return core::CompositeFormatOf("{0}.zip", version); }

std::string ResourceCommon::GetRemotePath(std::string_view category, std::int64_t version) {
  std::string path(Storage::Root);
  path += '/';
  path += Storage::Encrypt;
  path += '/';
  path += category;
  path += '/';
  path += GetFileName(version);
  return path;
}

}  // namespace bc::backend
