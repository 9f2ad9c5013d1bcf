/*
 * Copies four boolean JSON fields into the matching switches, each through one tolerant helper.
 */
#include "analytics/auto_track_options.h"

namespace bc::analytics {
namespace {

// An absent field leaves `out` as it was, so a second read keeps the first read's value.
void ReadFlag(const core::Json& json, const char* key, bool& out) {
  if (!json.is_object()) return;
  const auto it = json.find(key);
  if (it != json.end() && it->is_boolean()) out = it->get<bool>();
}

}  // namespace

void EventLoggingAutoTrackOptions::ReadJson(const core::Json& json) {
  ReadFlag(json, "trackSessionStart", trackSessionStart);
  ReadFlag(json, "trackSessionPause", trackSessionPause);
  ReadFlag(json, "trackSessionResume", trackSessionResume);
  ReadFlag(json, "trackSessionEnd", trackSessionEnd);
}

}  // namespace bc::analytics
