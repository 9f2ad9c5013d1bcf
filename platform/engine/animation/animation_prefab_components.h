#pragma once

namespace bc::engine {

// Lets templates carry a bare "Animator" (its states and parameters are set
// by the code that drives it). Safe to call again.
void RegisterAnimationPrefabComponents();

}  // namespace bc::engine
