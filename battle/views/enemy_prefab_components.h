#pragma once

#include "battle/views/enemy_view.h"
#include "platform/core/json.h"

namespace bc::battle {

// Reads EnemyView's template fields into `view` (a derived view's reader
// calls it first). References are child paths from the view's object
// (the template's root); materials are named:
//   {"type": "EnemyView", "anim": "Body", "defaultMaterial": "Sprite",
//    "damageEffectMaterial": "EnemyHit", "monsterBodySprite": "Body",
//    "objHpSliderGroup": "HpGroup", "objTrailEffect": "Trail", "hpSlider": "HpGroup/Canvas/Fill"}
void ReadEnemyViewFields(EnemyView& view, const core::Json& fields);

// Lets enemy view templates carry an EnemyView. Safe to call again.
void RegisterEnemyPrefabComponents();

}  // namespace bc::battle
