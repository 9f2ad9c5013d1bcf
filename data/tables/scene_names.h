#pragma once

#include <string_view>

namespace bc::data {

// The names of the game's scenes.
struct Strings {
  static constexpr std::string_view Scene_Title = "TitleScene";
  static constexpr std::string_view Scene_Lobby = "LobbyScene";
  static constexpr std::string_view Scene_Ingame = "GameScene";
  static constexpr std::string_view Scene_Splash = "SplashScene";
};

}  // namespace bc::data
