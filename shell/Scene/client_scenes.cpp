#include "shell/Scene/client_scenes.h"

namespace bc::shell {

// Placeholder until the engine loads scenes by name.
void RegisterClientScenes() {}

}  // namespace bc::shell
