#include "battle/effects/box_skill_range.h"

#include "battle/effects/remap_refs.h"

namespace bc::battle {

namespace {

void Show(const engine::ObjectRef<engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void E_000013_BoxSkillRange::ShowOutline() {
  Show(box, true);
  Show(effectGroup, false);
}

void E_000013_BoxSkillRange::Play() {
  Show(box, false);
  Show(effectGroup, true);
  // A bare Revert here would mark the marker free without putting it back
  // on its pool's stack, so it would never be handed out again and the
  // pool would grow by one instance per strike.
  Invoke(kStrikeSeconds, [this] { Return(); });
}

void E_000013_BoxSkillRange::Revert() {
  PSObject::Revert();
  ShowOutline();
}

engine::Component& E_000013_BoxSkillRange::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<E_000013_BoxSkillRange>();
  copy.box = box;
  copy.effectGroup = effectGroup;
  return copy;
}

void E_000013_BoxSkillRange::RemapReferences(const engine::CloneMap& map) {
  Remap(box, map);
  Remap(effectGroup, map);
}

}  // namespace bc::battle
