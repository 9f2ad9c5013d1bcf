#pragma once

#include <string>

#include <fmt/format.h>

#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "platform/engine/scene/game_object.h"
#include "shell/Scene/lobby_scene.h"
#include "tests/match/join_game_fixture.h"

namespace bc::match::test {

// The join fixture (whose match session install makes the room screens
// readable from their templates) with a lobby and its screen.
class RoomScreensFixture : public JoinGameFixture {
 protected:
  RoomScreensFixture() {
    auto lobbyObject = engine::GameObject::Create("Lobby");
    lobby_ = &lobbyObject->AddComponent<shell::LobbyUI>();
    lobbyObject->AddComponent<shell::LobbyScene>().lobby = engine::ObjectRef<shell::LobbyUI>(lobby_);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(lobbyObject);
  }

  // The name of the room the manager's client is in; empty when in none.
  static std::string CurrentRoomName() {
    const relay::Room* room = RelayStatics::Client ? RelayStatics::Client->CurrentRoom() : nullptr;
    return room != nullptr ? room->Name() : std::string();
  }

  // A partner opens the code room of `code` in `mode` as the game names and
  // marks it, open to a guest unless asked otherwise.
  void PartnerOpensCodeRoom(Partner& partner, data::EGameMode mode, const std::string& code, bool open = true) {
    relay::EnterRoomArgs args;
    args.RoomName = fmt::format("{}{}", static_cast<int>(mode), code);
    args.Lobby = relay::TypedLobby{fmt::format("match_lobby_{}", static_cast<int>(mode)), relay::LobbyType::SqlLobby};
    args.Options.MaxPlayers = 2;
    args.Options.IsOpen = open;
    args.Options.CustomRoomPropertiesForLobby = {MatchingSqlKey::RoomOpen, MatchingSqlKey::IsPrivate};
    args.Options.CustomRoomProperties.Set(MatchingSqlKey::RoomOpen, 1);
    args.Options.CustomRoomProperties.Set(MatchingSqlKey::IsPrivate, 1);
    ASSERT_TRUE(partner.client->OpCreateRoom(args));
    ASSERT_TRUE(RunUntil([&partner] { return partner.heard.joinedRoom > 0; })) << "the partner's room never opened";
  }

  shell::LobbyUI* lobby_ = nullptr;
};

}  // namespace bc::match::test
