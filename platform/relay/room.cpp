/*
 * Looks up actors in the client's copy of the room and turns requested changes into encoded frames
 * for the client to send. The setters leave the copy's fields alone and pass on the client's
 * answer.
 */
#include "platform/relay/room.h"

#include "platform/relay/relay_client.h"
#include "platform/relay/relay_protocol.h"

namespace bc::relay {

// The pointer refers into the map and dies with that entry.
const RelayPlayer* Room::GetPlayer(std::int32_t actorNumber) const {
  auto it = players_.find(actorNumber);
  return it == players_.end() ? nullptr : &it->second;
}

bool Room::SetCustomProperties(const PropertyTable& changes) { return client_->SendRoomChange(*this, wire::Encode(wire::Request(wire::SetProperties{changes}))); }
bool Room::SetIsOpen(bool open) { return client_->SendRoomChange(*this, wire::Encode(wire::Request(wire::SetRoomFlag{wire::RoomFlag::Open, open}))); }
bool Room::SetIsVisible(bool visible) {
  return client_->SendRoomChange(*this, wire::Encode(wire::Request(wire::SetRoomFlag{wire::RoomFlag::Visible, visible})));
}
bool Room::SetMasterClient(std::int32_t actorNumber) { return client_->SendRoomChange(*this, wire::Encode(wire::Request(wire::SetMaster{actorNumber}))); }

}  // namespace bc::relay
