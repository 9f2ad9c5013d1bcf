/*
 * Assembles the end-of-battle request from its three sources without sending it.
 */
#include <utility>

#include "shell/Manager/manager_ports.h"

namespace bc::shell {

GameResultRequest IUserManager::MakeGameEndRequest(const relay::RelayClient* client, const sim::GameResult& result,
                                                   std::vector<PlayDataForServer> players) {
  GameResultRequest request;
  // A null client and a client without a room take the same path, leaving roomName untouched.
  const relay::Room* room = client != nullptr ? client->CurrentRoom() : nullptr;
  if (room != nullptr) request.roomName = room->Name();
  request.gameResult = GameEndResult::From(result);
  request.listPlayUser = std::move(players);
  return request;
}

}  // namespace bc::shell
