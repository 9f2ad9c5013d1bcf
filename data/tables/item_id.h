#pragma once

#include <cstdint>

#include "data/tables/record_enums.h"
#include "platform/core/enum_names.h"

namespace bc::data {

// The fixed ids of the item table.
#define BC_ITEM_ID(X)                                                                         \
  X(GOLD, 1) X(DIA, 2) X(STAMINA, 3) X(DIA_FREE, 4) X(GLOBAL_MASTERY, 1000) X(PLUM_MASTERY, 1001) \
  X(OCEAN_MASTERY, 1002) X(FIRE_MASTERY, 1003) X(ELEC_MASTERY, 1004) X(ONI_MASTERY, 1005)         \
  X(FAN_MASTERY, 1006) X(BRUSH_MASTERY, 1007) X(WOOD_MASTERY, 1008) X(PLUM_PIECE, 2000)           \
  X(OCEAN_PIECE, 2001) X(FIRE_PIECE, 2002) X(ELEC_PIECE, 2003) X(ONI_PIECE, 2004)                 \
  X(FAN_PIECE, 2005) X(BRUSH_PIECE, 2006) X(WOOD_PIECE, 2007) X(WEAPON_DRAW_TICKET, 3000)         \
  X(ENERGY_AD_CHARGE_TICKET, 3001) X(WEAPON_PIECE_CHOICE_TICKET, 3002) X(TICKET_GACHA_BOX, 4000)  \
  X(DIA_GACHA_BOX, 4001) X(MASTERYPASS_ATTACKRATE, 5000) X(MASTERYPASS_MAXHEALTHRATE, 5001)       \
  X(MASTERYPASS_CRIRATE, 5002) X(MASTERYPASS_CRIDAMAGERATE, 5003)
BC_NAMED_ENUM(ItemId, std::int32_t, BC_ITEM_ID)
#undef BC_ITEM_ID

// A weapon's mastery item: 1000 plus the weapon number (1000 itself is the global mastery).
constexpr ItemId MasteryItemOf(EWeaponType weapon) {
  return static_cast<ItemId>(1000 + static_cast<std::int32_t>(weapon));
}

// A weapon's piece item: 1999 plus the weapon number.
constexpr ItemId PieceItemOf(EWeaponType weapon) {
  return static_cast<ItemId>(1999 + static_cast<std::int32_t>(weapon));
}

}  // namespace bc::data
