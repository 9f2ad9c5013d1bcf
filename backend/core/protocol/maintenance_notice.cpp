#include "backend/core/protocol/maintenance_notice.h"

#include <cmath>
#include <cstdint>

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"
#include "platform/core/time_span.h"

namespace bc::backend {

namespace {

// A document date-time: the epoch plus whole milliseconds of "_seconds" and
// of "_nanoseconds", each rounded half away from zero. An unfit value keeps
// the default.
void ReadDocumentDateTime(const core::Json& object, const char* key, core::DateTime& out) {
  if (!object.is_object()) return;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return;
  double seconds = 0;
  double nanoseconds = 0;
  ReadMember(*it, "_seconds", seconds);
  ReadMember(*it, "_nanoseconds", nanoseconds);
  const double ms = std::round(seconds * 1000.0) + std::round(nanoseconds / 1'000'000.0);
  // Past ±1e15 ms lies outside the calendar anyway, and the cast stays defined.
  if (!std::isfinite(ms) || std::abs(ms) > 1e15) return;
  try {
    out = core::DateTime::UnixEpoch() + core::TimeSpan::FromMilliseconds(static_cast<std::int64_t>(ms));
  } catch (const std::exception&) {
    // Outside the calendar: the default stays.
  }
}

}  // namespace

std::string MaintenanceNotice::ToString() const {
  return core::RecordText("MaintenanceNotice")
      .Member("StartDate", StartDate)
      .Member("EndDate", EndDate)
      .Member("UpdateAt", UpdateAt)
      .Member("DefaultLanguage", DefaultLanguage)
      .Member("Messages", Messages)
      .Finish();
}

void from_json(const core::Json& json, MaintenanceNotice& notice) {
  ReadDocumentDateTime(json, "StartDate", notice.StartDate);
  ReadDocumentDateTime(json, "EndDate", notice.EndDate);
  ReadDocumentDateTime(json, "UpdateAt", notice.UpdateAt);
  ReadMember(json, "DefaultLanguage", notice.DefaultLanguage);
  ReadMember(json, "Messages", notice.Messages);
}

}  // namespace bc::backend
