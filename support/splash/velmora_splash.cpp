/*
 * Copies the logo component in two steps: CloneInto takes over the image reference unchanged, then
 * RemapReferences replaces it through the clone map.
 */
#include "support/splash/velmora_splash.h"

#include "platform/engine/scene/game_object.h"

namespace bc::support::splash {

engine::Component& VelmoraSplash::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<VelmoraSplash>();
  copy.SubLogoImage = SubLogoImage;
  return copy;
}

void VelmoraSplash::RemapReferences(const engine::CloneMap& map) {
  SubLogoImage = engine::ObjectRef<engine::Image>(map.Map(SubLogoImage.Get()));
}

}  // namespace bc::support::splash
