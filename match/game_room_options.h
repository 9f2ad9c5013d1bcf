#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/relay/property_table.h"
#include "platform/relay/relay_types.h"

namespace bc::match {

// The options every room of the game is made with: visible, open, hosted by
// the session plugin, with the relay settings' time-to-live values; only the
// seats, the keys the lobby sees and the properties differ.
relay::RoomOptions GameRoomOptions(std::int32_t maxPlayers, std::vector<std::string> lobbyKeys,
                                   relay::PropertyTable properties);

}  // namespace bc::match
