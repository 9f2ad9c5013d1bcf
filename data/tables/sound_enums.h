#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

// Sound enumerations: a member's name is the clip name of the sound table,
// so EnumToString of a member is the clip to play.
namespace bc::data {

#define BC_E_SOUND_SFX(X)                                                                       \
  X(ingame_enter, 0) X(ingame_boss_oni_skill_attack_01, 1) X(ingame_boss_oni_skill_attack_02, 2) \
  X(ingame_frog_appear, 3) X(ingame_boss_toad_skill_attack, 4)                                   \
  X(ingame_boss_eye_skill_attack_01, 5) X(ingame_boss_eye_skill_attack_02, 6)                    \
  X(ingame_boss_lizard_skill_ready, 7) X(ingame_boss_bull_skill_hit, 8)                          \
  X(ingame_boss_bull_skill_ready, 9) X(ingame_boss_bull_skill_attack, 10) X(ingame_frog_move, 11) \
  X(ingame_frog_explosion, 12) X(ingame_tovik_fire_fireball_attack, 13)                          \
  X(ingame_tovik_brush_skill, 14) X(ingame_tovik_plum_ultimate_02, 15)                           \
  X(ingame_tovik_ocean_ultimate, 16) X(ingame_tovik_oni_ultimate, 17)                            \
  X(ingame_tovik_fire_meteor_attack, 18)
BC_NAMED_ENUM(ESoundSfx, std::int32_t, BC_E_SOUND_SFX)
#undef BC_E_SOUND_SFX

#define BC_E_SOUND_BGM(X) X(bgm_tovik_ingame, 0) X(bgm_tovik_ingame_boss, 1)
BC_NAMED_ENUM(ESoundBgm, std::int32_t, BC_E_SOUND_BGM)
#undef BC_E_SOUND_BGM

}  // namespace bc::data
