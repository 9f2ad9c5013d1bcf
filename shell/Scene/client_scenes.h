#pragma once

namespace bc::shell {

// Registers the client's four scenes with the engine: "SplashScene",
// "TitleScene", "LobbyScene" and "GameScene" (the last three empty until
// their controllers land).
void RegisterClientScenes();

}  // namespace bc::shell
