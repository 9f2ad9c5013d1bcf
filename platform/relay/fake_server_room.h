#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/timer_service.h"
#include "platform/relay/link.h"
#include "platform/relay/relay_types.h"
#include "platform/relay/server_plugin.h"

// The fake relay server's record of one room, with the rules that read
// only the room itself. Internal to the server.
namespace bc::relay::fake_server {

using Connection = std::shared_ptr<ServerConnection>;

struct Actor {
  std::int32_t Number = 0;
  std::string UserId;
  std::string NickName;
  Connection Link;  // null while inactive
  async::Timer Expiry;
};

struct ServerRoom {
  std::uint64_t Id = 0;
  std::string Name;
  std::string Region;
  std::string AppVersion;
  TypedLobby Lobby;
  RoomOptions Options;
  bool IsOpen = true;
  bool IsVisible = true;
  std::int32_t Master = 0;
  std::int32_t NextActor = 1;
  std::map<std::int32_t, Actor> Actors;
  PropertyTable Properties;
  async::Timer EmptyExpiry;
  std::vector<std::unique_ptr<ServerPlugin>> Plugins;
  std::unique_ptr<PluginHost> Host;  // made on first use

  bool HasActive() const {
    return std::any_of(Actors.begin(), Actors.end(), [](const auto& a) { return a.second.Link != nullptr; });
  }
  const Actor* InactiveOf(const std::string& userId) const {
    for (const auto& [n, a] : Actors) {
      if (a.Link == nullptr && a.UserId == userId) return &a;
    }
    return nullptr;
  }
  // Inactive seats count: they are held for their players.
  bool IsFull() const { return Options.MaxPlayers > 0 && static_cast<std::int32_t>(Actors.size()) >= Options.MaxPlayers; }
};

}  // namespace bc::relay::fake_server
