#include "auth/providers/credential_json.h"

#include "platform/core/json.h"

namespace bc::auth::credential_json {

std::string Compact(const std::vector<std::pair<std::string, std::string>>& members) {
  core::Json object = core::Json::object();
  for (const auto& [key, value] : members) object[key] = value;
  return object.dump();
}

}  // namespace bc::auth::credential_json
