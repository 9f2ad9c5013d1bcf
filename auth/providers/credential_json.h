#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bc::auth::credential_json {

// A compact JSON object of text members, keys in the order given.
std::string Compact(const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace bc::auth::credential_json
