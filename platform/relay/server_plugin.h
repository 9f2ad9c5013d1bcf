#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/async/timer_service.h"
#include "platform/relay/relay_types.h"

namespace bc::relay {

// What a room offers the plugin it hosts. Valid only inside the plugin's
// hooks and timer callbacks, which run under the server's lock.
class PluginHost {
 public:
  virtual ~PluginHost() = default;
  // Active actors in order of first join.
  virtual std::vector<std::int32_t> ActiveActors() const = 0;
  // Sends an event from the server (sender 0) to one actor; inactive: dropped.
  virtual void SendEvent(std::int32_t actor, std::uint8_t code, const PropertyValue& content) = 0;
  // Runs `callback` after `delay` on the server's timers, with the host
  // valid again; dropped when the room is gone by then.
  virtual async::Timer Schedule(async::Duration delay, std::function<void()> callback) = 0;
};

// Room logic that runs on the server, chosen by name in the room options.
class ServerPlugin {
 public:
  virtual ~ServerPlugin() = default;
  virtual void OnActorJoined(PluginHost& /*host*/, std::int32_t /*actor*/) {}
  virtual void OnActorInactive(PluginHost& /*host*/, std::int32_t /*actor*/) {}
  virtual void OnActorRejoined(PluginHost& /*host*/, std::int32_t /*actor*/) {}
  virtual void OnActorLeft(PluginHost& /*host*/, std::int32_t /*actor*/) {}
  // True when the plugin consumed the event; it then reaches no actor.
  virtual bool OnEvent(PluginHost& /*host*/, std::int32_t /*sender*/, const EventData& /*event*/) { return false; }
};

}  // namespace bc::relay
