#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/relay/property_table.h"
#include "platform/relay/relay_player.h"

namespace bc::relay {

class RelayClient;

// The client's copy of its current room. Changes requested here go to the
// server, which applies them and broadcasts them to every actor (this one
// included); the copy changes when that broadcast arrives in Service().
class Room {
 public:
  Room(RelayClient& client, std::string name) : client_(&client), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // Active and inactive actors.
  std::int32_t PlayerCount() const { return static_cast<std::int32_t>(players_.size()); }
  std::int32_t MaxPlayers() const { return maxPlayers_; }
  bool IsOpen() const { return isOpen_; }
  bool IsVisible() const { return isVisible_; }
  std::int32_t MasterClientId() const { return masterClientId_; }
  const std::map<std::int32_t, RelayPlayer>& Players() const { return players_; }
  const RelayPlayer* GetPlayer(std::int32_t actorNumber) const;
  const PropertyTable& CustomProperties() const { return properties_; }

  // Each answers false when the client is not in this room.
  bool SetCustomProperties(const PropertyTable& changes);
  bool SetIsOpen(bool open);
  bool SetIsVisible(bool visible);
  bool SetMasterClient(std::int32_t actorNumber);

 private:
  friend class RelayClient;
  RelayClient* client_;
  std::string name_;
  std::int32_t maxPlayers_ = 0;
  bool isOpen_ = true;
  bool isVisible_ = true;
  std::int32_t masterClientId_ = 0;
  std::map<std::int32_t, RelayPlayer> players_;
  PropertyTable properties_;
};

}  // namespace bc::relay
