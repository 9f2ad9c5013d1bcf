/*
 * Passes events on by two routes: funnel events go to the owned manager_, named events to the
 * static logger after their JSON members are converted.
 */
#include "shell/Manager/event_log_manager_component.h"

#include <utility>

#include "analytics/event_logger_manager.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"

namespace bc::shell {

void EventLogManagerComponent::SendEventFunnel(std::int32_t type, std::int32_t id) {
  manager_.SendEventFunnel(type, id);
}

void EventLogManagerComponent::SendGameEvent(std::string eventName, core::Json parameters, EventRouting routing) {
  analytics::EventValueMap values;
  // Parameters that are not an object, null included, still send the event, but with no values.
  if (parameters.is_object()) {
    for (const auto& [key, value] : parameters.items()) values.Set(key, analytics::EventValueFromJson(value));
  }
  // The routing's number is carried over unchanged, so EventRouting values must match those of
  // LoggerOptions.
  analytics::EventLoggerManager::SendGameEvent(eventName, values,
                                               static_cast<analytics::LoggerOptions>(static_cast<std::int32_t>(routing)));
}

void RegisterEventLogManagerComponent() {
  engine::PrefabComponents::Register(
      "EventLogManager", [](engine::GameObject& o, const core::Json&) { o.AddComponent<EventLogManagerComponent>(); });
}

}  // namespace bc::shell
