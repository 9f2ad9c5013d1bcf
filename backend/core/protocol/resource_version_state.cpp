#include "backend/core/protocol/resource_version_state.h"

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"

namespace bc::backend {

namespace {

int Sign(std::strong_ordering order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

}  // namespace

int ResourceVersionState::CompareTo(const ResourceVersionState* other) const {
  if (other == nullptr) return 1;
  if (other == this) return 0;
  if (auto c = Version <=> other->Version; c != 0) return Sign(c);
  if (auto c = Size <=> other->Size; c != 0) return Sign(c);
  if (auto c = PublisherToolHash <=> other->PublisherToolHash; c != 0) return Sign(c);
  return Sign(Hash <=> other->Hash);
}

std::string ResourceVersionState::ToString() const {
  return core::RecordText("ResourceVersionState").Member("Version", Version).Member("Size", Size).Member("Hash", Hash).Finish();
}

void to_json(core::Json& json, const ResourceVersionState& state) {
  json = core::Json::object();
  WriteMember(json, "Version", state.Version);
  WriteMember(json, "Size", state.Size);
  WriteMember(json, "Hash", state.Hash);
}

void from_json(const core::Json& json, ResourceVersionState& state) {
  ReadMember(json, "Version", state.Version);
  ReadMember(json, "Size", state.Size);
  ReadMember(json, "Hash", state.Hash);
}

}  // namespace bc::backend
