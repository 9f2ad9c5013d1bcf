#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/relay/property_table.h"

namespace bc::relay {

// The filter a random join in an SQL lobby may carry: `key op integer`
// terms joined by AND (any case), over the lobby columns "C0".."C9". Not
// general SQL: anything else is refused when parsed.
class SqlFilter {
 public:
  static constexpr std::size_t kMaxLength = 256;

  // None for a filter outside the grammar or over the length cap; an empty
  // filter matches every room.
  static std::optional<SqlFilter> Parse(std::string_view text);

  // Tests a room's properties as its lobby shows them: only the keys in
  // `shownKeys` are visible. A term whose key the room does not show, or
  // shows as no integer, fails.
  bool Matches(const PropertyTable& properties, const std::vector<std::string>& shownKeys) const;

 private:
  enum class Op : std::uint8_t { Eq, Ne, Lt, Le, Gt, Ge };
  struct Term {
    std::string Key;
    Op Compare = Op::Eq;
    std::int64_t Value = 0;
  };
  std::vector<Term> terms_;
};

}  // namespace bc::relay
