/*
 * Turns an actor record into one JSON object whose keys are the field names, spelled exactly as
 * declared.
 */
#include "platform/relay/relay_player.h"

#include "platform/core/json.h"

namespace bc::relay {

std::string RelayPlayer::ToJson() const {
  core::Json j;
  j["ActorNumber"] = ActorNumber;
  j["UserId"] = UserId;
  j["NickName"] = NickName;
  j["IsInactive"] = IsInactive;
  j["IsLocal"] = IsLocal;
  j["IsMasterClient"] = IsMasterClient;
  return j.dump();
}

}  // namespace bc::relay
