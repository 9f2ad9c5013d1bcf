#pragma once

#include <cstdint>
#include <optional>

namespace bc::data::csv {

// Attributes a row class attaches to a member in its descriptor.

// The member is not bound.
struct CsvIgnoreAttribute {};

// Inclusive bounds that integer columns enforce; an absent bound does not limit.
struct CsvConstraintAttribute {
  std::optional<std::int64_t> Minimum;
  std::optional<std::int64_t> Maximum;
};

// Carried for authors; binding does not consult them.
struct ColumnOptions {
  bool Required = false;
};
struct CsvRequiredAttribute {
  bool Required = true;
};

struct MemberAttributes {
  bool ignored = false;
  CsvConstraintAttribute constraint;
  ColumnOptions options;

  void Apply(CsvIgnoreAttribute) { ignored = true; }
  void Apply(const CsvConstraintAttribute& c) { constraint = c; }
  void Apply(const CsvRequiredAttribute& r) { options.Required = r.Required; }
  void Apply(const ColumnOptions& o) { options = o; }
};

}  // namespace bc::data::csv
