/*
 * Writes an ability's description on a pooled notice and starts its timed return.
 */
#include "battle/ui/notify_font.h"

#include "battle/effects/remap_refs.h"

namespace bc::battle {

void NotifyFont::ShowDescription(const data::AbilityTable& row) {
  if (engine::TextMesh* label = textNotify.Get()) label->text = row.GetDesc();
  ReturnDelay(kShownSeconds);
}

engine::Component& NotifyFont::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<NotifyFont>();
  copy.textNotify = textNotify;
  return copy;
}

// CloneInto copies the source's label reference; this step maps it to the copy's own.
void NotifyFont::RemapReferences(const engine::CloneMap& map) { Remap(textNotify, map); }

}  // namespace bc::battle
