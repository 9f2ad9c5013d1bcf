#pragma once

#include <cstdint>
#include <string>

#include "analytics/game/event_log_manager.h"
#include "shell/Manager/manager_ports.h"

namespace bc::shell {

// The root's eventLog: the game's analytics manager as a client manager. It
// starts and stops with the others but has no step of its own.
class EventLogManagerComponent : public IEventLogManager {
 public:
  void SendEventFunnel(std::int32_t type, std::int32_t id) override;
  // The parameters' members in their order, routed the client's default way.
  void SendGameEvent(std::string eventName, core::Json parameters, EventRouting routing) override;

  const analytics::EventLogManager& Manager() const { return manager_; }

 private:
  analytics::EventLogManager manager_;
};

// Makes the root template's "EventLogManager" this manager. Start-up calls it
// once it has installed the event-logging client.
void RegisterEventLogManagerComponent();

}  // namespace bc::shell
