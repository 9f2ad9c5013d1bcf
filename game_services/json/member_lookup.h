#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/json.h"

namespace bc::game_services::json {

// Finds the members of one reply object by a record's member names: the
// exact name first, then the name ignoring letter case. Both indexes are
// built once per object, so reading a record of many members does not scan
// the object once per member.
class MemberLookup {
 public:
  explicit MemberLookup(const core::Json& object);

  // The member's value, or none when the object has no such member.
  const core::Json* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, const core::Json*> exact_;
  // Lower-case names; of names equal but for case the first one counts.
  std::unordered_map<std::string, const core::Json*> folded_;
};

}  // namespace bc::game_services::json
