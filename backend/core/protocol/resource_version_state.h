#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/json.h"

namespace bc::backend {

// The state of one resource category's archive.
struct ResourceVersionState {
  // Names the remote object and the cache file.
  std::int64_t Version = 0;
  std::int64_t Size = 0;
  // Base64 of the archive's SHA-256 digest.
  std::optional<std::string> Hash;
  // The publishing side's own value: never read from or written to JSON and
  // left out of the text form.
  std::optional<std::string> PublisherToolHash;

  // Orders by Version, Size, PublisherToolHash, then Hash (texts in the
  // culture-sensitive order, letter case counting, an absent text first);
  // an absent other orders below. As an optional, an absent state orders
  // below every present one.
  int CompareTo(const ResourceVersionState* other) const;
  std::string ToString() const;

  friend bool operator==(const ResourceVersionState&, const ResourceVersionState&) = default;
  // Weak: texts the collation holds alike may differ in their bytes.
  friend std::weak_ordering operator<=>(const ResourceVersionState& a, const ResourceVersionState& b) {
    return a.CompareTo(&b) <=> 0;
  }
};

void to_json(core::Json& json, const ResourceVersionState& state);
// Reads by the settings record rules (SettingsRecordReader); what to_json
// writes reads back unchanged.
void from_json(const core::Json& json, ResourceVersionState& state);

}  // namespace bc::backend
