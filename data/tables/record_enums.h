/*
 * Names the numbers of integer table columns and player records, with one list of name and number
 * pairs per enumeration. Some lists are tied together by arithmetic: MasteryItemOf adds a weapon's
 * number to 1000 and PieceItemOf adds it to 1999, so Plum, 1, leads to items 1001 and 2000. The
 * weapon entries of EQuestGroup follow the same pattern, with Wood being 8 and 1008. Renumbering a
 * weapon would break these links. Lists may also have gaps: EBuyType has no 1, so a number from a
 * file need not match a name.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

// Enumerations naming the values of integer table columns and of the player
// records. The numbers travel in data files and records and never change.
namespace bc::data {

// The modes start at 1, so a zero-initialized EGameMode matches neither name. The same holds for
// EShopList, EQuestGroup and EFunnelType, which have no entry for 0 either; code that switches on
// them has to expect an unnamed value.
#define BC_E_GAME_MODE(X) X(EASY, 1) X(NORMAL, 2)
// One byte is enough here, but a wider column number needs a range check before it is converted:
// narrowing 257 to std::uint8_t gives 1, which would pass for EASY. Lists with larger numbers,
// such as EQuestGroup with 1001, use std::int32_t instead.
BC_NAMED_ENUM(EGameMode, std::uint8_t, BC_E_GAME_MODE)
#undef BC_E_GAME_MODE

#define BC_E_WEAPON_TYPE(X) \
  X(None, 0) X(Plum, 1) X(Ocean, 2) X(Fire, 3) X(Elec, 4) X(Oni, 5) X(Fan, 6) X(Brush, 7) X(Wood, 8)
BC_NAMED_ENUM(EWeaponType, std::uint8_t, BC_E_WEAPON_TYPE)
#undef BC_E_WEAPON_TYPE

#define BC_E_ITEM_TYPE(X) \
  X(Resources, 0) X(Mastery, 1) X(WeaponResources, 2) X(Ticket, 3) X(RewardBox, 4) X(MasteryStat, 5)
BC_NAMED_ENUM(EItemType, std::uint8_t, BC_E_ITEM_TYPE)
#undef BC_E_ITEM_TYPE

#define BC_E_BUY_TYPE(X) X(Resource, 0) X(Free, 2) X(AdFree, 3)
BC_NAMED_ENUM(EBuyType, std::int32_t, BC_E_BUY_TYPE)
#undef BC_E_BUY_TYPE

#define BC_E_SHOP_LIST(X) \
  X(GoldShop, 1) X(DiaShop, 2) X(EnergyPopup, 3) X(DrawShop, 4) X(NickNamePopup, 5)
BC_NAMED_ENUM(EShopList, std::int32_t, BC_E_SHOP_LIST)
#undef BC_E_SHOP_LIST

#define BC_SHOP_RESET_TYPE(X) X(Ad, 0) X(Gold, 1)
BC_NAMED_ENUM(ShopResetType, std::int32_t, BC_SHOP_RESET_TYPE)
#undef BC_SHOP_RESET_TYPE

#define BC_E_TUTORIAL_TYPE(X) X(None, 0) X(Main, 1) X(MasteryPass, 2) X(WeaponUnlock, 3)
BC_NAMED_ENUM(ETutorialType, std::int32_t, BC_E_TUTORIAL_TYPE)
#undef BC_E_TUTORIAL_TYPE

#define BC_E_QUEST_GROUP(X)                                                                 \
  X(Daily, 1) X(Weekly, 2) X(Plum, 1001) X(Ocean, 1002) X(Fire, 1003) X(Elec, 1004) X(Oni, 1005) \
  X(Fan, 1006) X(Brush, 1007) X(Wood, 1008)
BC_NAMED_ENUM(EQuestGroup, std::int32_t, BC_E_QUEST_GROUP)
#undef BC_E_QUEST_GROUP

// What a quest counts.
#define BC_E_QUEST_TYPE(X)                                                                     \
  X(None, 0) X(NormalKillCount, 1) X(BossKillCount, 2) X(PerfectAttackCount, 3) X(MoveMeter, 4) \
  X(WaveClearWithAlly, 5) X(AbilityGetCount_Attack, 6) X(AbilityGetCount_Defense, 7)           \
  X(AbilityGetCount_Utility, 8) X(PassiveSkillCount, 9) X(ActiveSkillCount, 10)                \
  X(WeaponLevelUpCount, 11) X(Login, 12) X(MasteryGetAmount, 13) X(StaminaUseAmount, 14)       \
  X(DailyQuestClear, 15) X(WeeklyQuestClear, 16) X(CriticalDamageAmount, 17)                   \
  X(ActiveSkillDamageAmount, 18) X(PassiveSkillDamageAmount, 19)                               \
  X(NormalAttackDamageAmount, 20) X(HealAmount, 21) X(AttackCount, 22)                         \
  X(Ocean_ManaSupportAmount, 23) X(Ocean_PassiveFailManaAmount, 24) X(Elec_ChainKillCount, 25) \
  X(Elec_ChainHitCount, 26) X(Oni_ActiveSkillStunCount, 27) X(Oni_HealByShield, 28)            \
  X(EasyModeClear, 29)
BC_NAMED_ENUM(EQuestType, std::int32_t, BC_E_QUEST_TYPE)
#undef BC_E_QUEST_TYPE

// Steps of the new-player funnel reported to analytics; EndFunnel is one past the last.
#define BC_E_FUNNEL_TYPE(X)                                                              \
  X(IsFirstEasyModeMatchingTry, 1250) X(IsFirstEasyModeMatchingSuccess, 1260)            \
  X(IsFirstEasyModeClear, 1270) X(IsFirstNormalModeMatchingTry, 1280)                    \
  X(IsFirstNormalModeMatchingSuccess, 1290) X(IsFirstNormalMode_Wave_10, 1300)           \
  X(IsFirstNormalMode_Wave_26, 1310) X(IsFirstNormalMode_Wave_51, 1320)                  \
  X(IsFirstNormalMode_Wave_76, 1330) X(IsFirstNormalModeClear, 1340) X(EndFunnel, 1341)
BC_NAMED_ENUM(EFunnelType, std::int32_t, BC_E_FUNNEL_TYPE)
#undef BC_E_FUNNEL_TYPE

}  // namespace bc::data
