/*
 * Indexes one JSON object by exact and by lower-cased key, then answers lookups from the exact
 * index before the folded one.
 */
#include "game_services/json/member_lookup.h"

#include <algorithm>
#include <cctype>

namespace bc::game_services::json {
namespace {

// Member names are ASCII identifiers; other bytes are compared as they are.
std::string Folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

}  // namespace

MemberLookup::MemberLookup(const core::Json& object) {
  // Both indexes stay empty, so every Find returns null.
  if (!object.is_object()) return;
  exact_.reserve(object.size());
  folded_.reserve(object.size());
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    // The views and pointers reach into the object, which must outlive this lookup and stay
    // unmodified.
    exact_.emplace(key, &it.value());
    folded_.emplace(Folded(key), &it.value());
  }
}

const core::Json* MemberLookup::Find(std::string_view name) const {
  if (auto it = exact_.find(name); it != exact_.end()) return it->second;
  if (auto it = folded_.find(Folded(name)); it != folded_.end()) return it->second;
  return nullptr;
}

}  // namespace bc::game_services::json
