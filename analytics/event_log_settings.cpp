/*
 * Keeps the process's one copy of the event logging settings and reads it from the content file
 * when nobody has set it. Current and Set share a slot guarded by a mutex, while LoadDefaults
 * reads and checks the file without touching that slot. Callers receive copies, so a later Set
 * does not change settings already handed out.
 */
#include "analytics/event_log_settings.h"

#include <mutex>
#include <optional>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"

namespace bc::analytics {
namespace {

constexpr std::string_view kResourcePath = "EventLogging/EventLogSettings";

struct SettingsSlot {
  std::mutex mutex;
  std::optional<EventLogSettings> settings;
};

// The slot is created on first use, together with a registered reset that empties it, after which
// Current reads the file again.
SettingsSlot& Slot() {
  static SettingsSlot slot;
  static const core::StaticReset reset{"analytics.EventLogSettings",
                                       [] {
                                         std::lock_guard lock(slot.mutex);
                                         slot.settings.reset();
                                       },
                                       core::MovesMembers(Slot, &SettingsSlot::settings)};
  return slot;
}

[[noreturn]] void ThrowBad(std::string_view what) {
  std::string message(kResourcePath);
  message += ": ";
  message += what;
  throw core::InvalidOperationException(message);
}

// An absent member and one of another type give the same error. An empty text is accepted.
std::string ReadText(const core::Json& json, const char* member) {
  const auto it = json.find(member);
  if (it == json.end() || !it->is_string()) ThrowBad(std::string("\"") + member + "\" must be a text.");
  return it->get<std::string>();
}

// The parser's message quotes what it read last, which may be the key.
core::Json LoadSettingsJson() {
  std::optional<core::Json> json;
  try {
    json = engine::Resources::LoadJson(kResourcePath);
  } catch (const core::FormatException&) {
    // Replaces the parser's error with a fixed text, so no file content gets into the message.
    ThrowBad("not valid JSON.");
  }
  if (!json) ThrowBad("missing.");
  if (!json->is_object()) ThrowBad("not a JSON object.");
  return *std::move(json);
}

}  // namespace

EventLogSettings EventLogSettings::LoadDefaults() {
  const core::Json json = LoadSettingsJson();
  EventLogSettings settings;
  settings.collectorBaseAddress = ReadText(json, "collectorBaseAddress");
  settings.cacheKey = ReadText(json, "cacheKey");
  settings.cacheIv = ReadText(json, "cacheIv");
  settings.attributionDevKey = ReadText(json, "attributionDevKey");
  settings.attributionAppId = ReadText(json, "attributionAppId");
  // The type is tested before the value is read, so 30 passes while 30.5 and "30" are refused, as
  // are 0 and 3601.
  const auto timeout = json.find("postTimeoutSeconds");
  if (timeout == json.end() || !timeout->is_number_integer() || timeout->get<std::int64_t>() <= 0 ||
      timeout->get<std::int64_t>() > 3600) {
    ThrowBad("\"postTimeoutSeconds\" must be a whole number of seconds from 1 to 3600.");
  }
  settings.postTimeout = std::chrono::seconds(timeout->get<std::int64_t>());
  return settings;
}

EventLogSettings EventLogSettings::Current() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // Loading under the lock lets threads that arrive together share one read. If loading throws,
  // the slot stays empty and the next call tries again. After a Set the file is not read at all.
  if (!slot.settings) slot.settings = LoadDefaults();
  return *slot.settings;
}

void EventLogSettings::Set(const EventLogSettings& settings) {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.settings = settings;
}

}  // namespace bc::analytics
