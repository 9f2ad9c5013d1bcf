/*
 * Counts redraw requests; RefreshCount reads the total since the component was made.
 */
#include "shell/Scene/lobby_scene.h"

namespace bc::shell {

void LobbyUI::RefreshUI() { ++refreshCount_; }

}  // namespace bc::shell
