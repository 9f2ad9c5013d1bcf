#include "backend/core/protocol/resource_version_state.h"

#include "backend/core/protocol/culture_text_order.h"
#include "backend/core/protocol/record_json.h"
#include "backend/core/protocol/settings_record_reader.h"
#include "platform/core/record_text.h"

namespace bc::backend {

namespace {

int Sign(std::strong_ordering order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

// Culture-sensitive and case-sensitive, an absent text before any text.
int CompareTexts(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (!a || !b) return Sign(a.has_value() <=> b.has_value());
  return CultureCompare(*a, *b);
}

}  // namespace

int ResourceVersionState::CompareTo(const ResourceVersionState* other) const {
  if (other == nullptr) return 1;
  if (other == this) return 0;
  if (auto c = Version <=> other->Version; c != 0) return Sign(c);
  if (auto c = Size <=> other->Size; c != 0) return Sign(c);
  if (const int c = CompareTexts(PublisherToolHash, other->PublisherToolHash); c != 0) return c;
  return CompareTexts(Hash, other->Hash);
}

std::string ResourceVersionState::ToString() const {
  return core::RecordText("ResourceVersionState").Member("Version", Version).Member("Size", Size).Member("Hash", Hash).Finish();
}

namespace {

// PublisherToolHash stays out: it belongs to the publishing side.
constexpr auto state_fields =
    std::tuple{JsonField("Version", &ResourceVersionState::Version), JsonField("Size", &ResourceVersionState::Size),
               JsonField("Hash", &ResourceVersionState::Hash)};

}  // namespace

void to_json(core::Json& json, const ResourceVersionState& state) { WriteFields(json, state, state_fields); }
void from_json(const core::Json& json, ResourceVersionState& state) {
  const SettingsRecordReader reader(json);
  reader.Read("Version", state.Version);
  reader.Read("Size", state.Size);
  reader.Read("Hash", state.Hash);
}

}  // namespace bc::backend
