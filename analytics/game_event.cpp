/*
 * Converts a stamped event to the cache's JSON and back. Writing builds each section with a small
 * helper; reading mirrors it, checking a section's shape before touching its fields. Missing or
 * null sections are tolerated, while wrong shapes and wrong member types both surface as
 * FormatException, so a caller has one error to handle for a bad record.
 */
#include "analytics/game_event.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::analytics {
namespace {

// These keys must match those in ConfigFrom letter for letter: a key renamed on one side only
// would be read as missing and leave its field at the default.
core::Json ConfigJson(const EventLogConfig& config) {
  return core::Json{{"GameId", config.GameId},
                    {"Env", config.Env},
                    {"SenderType", config.SenderType},
                    {"LogApiVersion", config.LogApiVersion}};
}

core::Json UserPropertyJson(const EventLogUserProperty& user) {
  return core::Json{{"UserId", user.UserId},   {"Version", user.Version},         {"Os", user.Os},
                    {"Country", user.Country}, {"Time", user.Time},               {"Uuid", user.Uuid},
                    {"SessionId", user.SessionId}, {"SessionTime", user.SessionTime}, {"Device", user.Device}};
}

core::Json TraceJson(const EventLogItemTrace& trace) {
  return core::Json{{"label", trace.label},
                    {"id", trace.id},
                    {"type", trace.type},
                    {"before", trace.before},
                    {"after", trace.after}};
}

// The name passed in tells which section was wrong; the stored content itself stays out of the
// message.
void Require(bool shape, const char* what) {
  if (!shape) throw core::FormatException(std::string("Stored event has a malformed ") + what + ".");
}

// Null, which is also what Member gives for a missing key, yields a default config; any other
// non-object raises.
EventLogConfig ConfigFrom(const core::Json& json) {
  EventLogConfig config;
  if (json.is_null()) return config;
  Require(json.is_object(), "Config");
  core::ReadField(json, "GameId", config.GameId);
  core::ReadField(json, "Env", config.Env);
  core::ReadField(json, "SenderType", config.SenderType);
  core::ReadField(json, "LogApiVersion", config.LogApiVersion);
  return config;
}

EventLogUserProperty UserPropertyFrom(const core::Json& json) {
  EventLogUserProperty user;
  if (json.is_null()) return user;
  Require(json.is_object(), "UserProperty");
  core::ReadField(json, "UserId", user.UserId);
  core::ReadField(json, "Version", user.Version);
  core::ReadField(json, "Os", user.Os);
  core::ReadField(json, "Country", user.Country);
  core::ReadField(json, "Time", user.Time);
  core::ReadField(json, "Uuid", user.Uuid);
  core::ReadField(json, "SessionId", user.SessionId);
  core::ReadField(json, "SessionTime", user.SessionTime);
  core::ReadField(json, "Device", user.Device);
  return user;
}

// Makes a missing key and an explicit null look the same to the callers. The result refers either
// into the given JSON, which must outlive its use, or to the static null, which is why that null
// is not a local.
const core::Json& Member(const core::Json& json, const char* key) {
  static const core::Json kNull;
  const auto it = json.find(key);
  return it == json.end() ? kNull : *it;
}

}  // namespace

// The options are stored as their number, so changing the numeric value of an existing flag would
// change the routing of events already in the cache.
core::Json ToJson(const GameEventLogData& event) {
  core::Json params = core::Json::array();
  for (const auto& param : event.ParamList) params.push_back(core::Json{{"name", param.name}, {"value", param.value}});
  core::Json traces = core::Json::array();
  for (const auto& trace : event.ItemTraceList) traces.push_back(TraceJson(trace));
  return core::Json{{"EventName", event.EventName},
                    {"ParamList", std::move(params)},
                    {"ItemTraceList", std::move(traces)},
                    {"Config", ConfigJson(event.Config)},
                    {"UserProperty", UserPropertyJson(event.UserProperty)},
                    {"LoggerOptions", static_cast<std::int32_t>(event.LoggerOptions)}};
}

GameEventLogData GameEventLogDataFromJson(const core::Json& json) {
  Require(json.is_object(), "record");
  GameEventLogData event;
  // Field reads throw the JSON library's own exception on a wrong type, such as text where a
  // number belongs; the catch below turns it into FormatException. The event is a local, so a
  // failure halfway never hands out a partly filled one.
  try {
    core::ReadField(json, "EventName", event.EventName);
    const core::Json& params = Member(json, "ParamList");
    // A missing or null list leaves the event with no parameters; the trace list below follows the
    // same rule.
    if (!params.is_null()) {
      Require(params.is_array(), "ParamList");
      for (const auto& param : params) {
        Require(param.is_object(), "ParamList");
        EventLogParam read;
        core::ReadField(param, "name", read.name);
        // A parameter without a "value" key is kept, with an absent value.
        read.value = EventValueFromJson(Member(param, "value"));
        event.ParamList.push_back(std::move(read));
      }
    }
    const core::Json& traces = Member(json, "ItemTraceList");
    if (!traces.is_null()) {
      Require(traces.is_array(), "ItemTraceList");
      for (const auto& trace : traces) {
        Require(trace.is_object(), "ItemTraceList");
        EventLogItemTrace read;
        core::ReadField(trace, "label", read.label);
        core::ReadField(trace, "id", read.id);
        core::ReadField(trace, "type", read.type);
        core::ReadField(trace, "before", read.before);
        core::ReadField(trace, "after", read.after);
        event.ItemTraceList.push_back(std::move(read));
      }
    }
    event.Config = ConfigFrom(Member(json, "Config"));
    event.UserProperty = UserPropertyFrom(Member(json, "UserProperty"));
    // Read as a plain number first and then cast, mirroring the write; a record without the key
    // gets the option value 0.
    std::int32_t options = 0;
    core::ReadField(json, "LoggerOptions", options);
    event.LoggerOptions = static_cast<LoggerOptions>(options);
  } catch (const core::Json::exception& e) {
    // A member of the wrong JSON type; the reader's message names no input.
    throw core::FormatException(std::string("Stored event is malformed: ") + core::WithoutQuotedInput(e.what()));
  }
  return event;
}

}  // namespace bc::analytics
