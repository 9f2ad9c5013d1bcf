#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace bc::core {

// An app version of two to four non-negative components (major, minor,
// build, revision). An absent component orders below any present one, so
// 1.2 < 1.2.0 < 1.2.0.0: these are three different versions.
class Version {
 public:
  Version() = default;
  // Raises ArgumentOutOfRangeException for a negative component.
  Version(std::int32_t major, std::int32_t minor);
  Version(std::int32_t major, std::int32_t minor, std::int32_t build);
  Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);

  // "1.2", "1.2.3" or "1.2.3.4": decimal components, blanks around the
  // whole text allowed; none for anything else or a component past int32.
  static std::optional<Version> TryParse(std::string_view text);
  // As TryParse, raising FormatException naming the text.
  static Version Parse(std::string_view text);

  std::int32_t Major() const { return parts_[0]; }
  std::int32_t Minor() const { return parts_[1]; }
  // -1 when absent.
  std::int32_t Build() const { return parts_[2]; }
  std::int32_t Revision() const { return parts_[3]; }

  // The components it has, joined with ".".
  std::string ToString() const;

  friend bool operator==(const Version&, const Version&) = default;
  friend auto operator<=>(const Version&, const Version&) = default;

 private:
  std::int32_t parts_[4] = {0, 0, -1, -1};
};

// A version travels in JSON as its text form; anything else fails the read
// with FormatException.
void to_json(Json& json, const Version& version);
void from_json(const Json& json, Version& version);

}  // namespace bc::core
