/*
 * Turns a row's IconName into a sprite, from atlas kUi for enemies and kOutGame for modes.
 */
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/rows/stage_rows.h"

namespace bc::data {

engine::SpriteHandle EnemyTable::GetSprite() const { return engine::LoadSprite(atlas::kUi, IconName); }
engine::SpriteHandle ModeTable::GetSprite() const { return engine::LoadSprite(atlas::kOutGame, IconName); }

}  // namespace bc::data
