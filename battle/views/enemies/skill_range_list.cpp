/*
 * Returns the previews still referenced, skips empty entries, then clears the list.
 */
#include "battle/views/enemies/skill_range_list.h"

namespace bc::battle {

void ReturnAll(SkillRangeList& list) {
  for (auto& preview : list) {
    if (preview) preview->Return();
  }
  list.clear();
}

}  // namespace bc::battle
