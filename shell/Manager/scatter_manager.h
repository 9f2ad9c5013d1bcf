#pragma once

#include <cstdint>

#include "platform/async/task.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/vector3.h"
#include "shell/Manager/base_manager.h"
#include "shell/UI/Popup/scatter_object.h"
#include "shell/shell_prefab_components.h"

namespace bc::data {
struct ItemTable;
}  // namespace bc::data

namespace bc::shell {

// Plays the reward-collection effect: icons burst out from a point and fly
// together to a destination. The values are authored in the root template.
class ScatterManager : public BaseManager, public TemplateLinked {
 public:
  engine::ObjectRef<ScatterObject> scatterObject;  // template of one flying icon
  std::int32_t maxCount = 0;                       // the most icons one call makes
  float spreadDistance = 0;                        // burst length, in the icon's local units
  float scatterDuration = 0;                       // seconds of the burst, and of the wait before gathering
  float gatherDuration = 0;                        // seconds of the flight to the destination

  // Makes up to maxCount icons at `origin` (local to this object), one per
  // frame, each bursting outwards for scatterDuration; scatterDuration later
  // they all fly to the world point `dest`, shrinking, and are destroyed on
  // arrival. Completes when the last has arrived. With a row, the icons show
  // its sprite. Two calls may run at once.
  async::Task<void> ScatterObjects(const data::ItemTable* itemTable, engine::Vector3 origin, engine::Vector3 dest,
                                   float scale, std::int32_t count);
};

}  // namespace bc::shell
