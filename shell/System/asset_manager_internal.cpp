#include "shell/System/asset_manager_internal.h"

namespace bc::shell {

std::string AssetManagerInternal::MakeKey(std::string_view tag, std::string_view name, std::string_view type_name) {
  // Every lookup builds a key: one buffer, grown once to the longest key
  // seen, serves them all (main thread only).
  static std::string builder = [] {
    std::string text;
    text.reserve(10);
    return text;
  }();
  builder.clear();
  builder.append(tag).append(name).append(Underscore).append(type_name);
  return builder;
}

}  // namespace bc::shell
