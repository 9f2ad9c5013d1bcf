/*
 * Builds the relay room options from the configured relay settings and the three values the caller
 * supplies.
 */
#include "match/game_room_options.h"

#include <utility>

#include "match/relay_server_settings.h"

namespace bc::match {

relay::RoomOptions GameRoomOptions(std::int32_t maxPlayers, std::vector<std::string> lobbyKeys,
                                   relay::PropertyTable properties) {
  const auto& settings = RelayServerSettings::Get();
  relay::RoomOptions options;
  options.IsVisible = true;
  options.IsOpen = true;
  options.MaxPlayers = maxPlayers;
  options.Plugins = {settings.PluginName};
  // The settings hold seconds and the relay options milliseconds, so a setting of 20 becomes
  // 20000; the next time-to-live is converted the same way.
  options.PlayerTtlMs = settings.PlayerTtlSeconds * 1000;
  options.EmptyRoomTtlMs = settings.EmptyRoomTtlSeconds * 1000;
  options.CustomRoomPropertiesForLobby = std::move(lobbyKeys);
  options.CustomRoomProperties = std::move(properties);
  return options;
}

}  // namespace bc::match
