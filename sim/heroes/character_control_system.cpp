#include "sim/heroes/character_control_system.h"

#include "sim/heroes/character_model_ops.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

void CharacterControlSystem::Update(fw::Frame& frame) {
  auto& f = BattleFrame::Of(frame);
  const EntityRef current = f.GetCurrentCharacterEntity();
  for (auto [e, model] : f.Filter<CharacterModel>()) {
    if (e == current && model.MCharacterState == ECharacterState::Death) CharacterModelOps::CheckCharacterDeath(f, model);
  }
}

// The map's per-tick distance check has no effect on the battle.
void MapControlSystem::Update(fw::Frame&) {}

}  // namespace bc::sim
