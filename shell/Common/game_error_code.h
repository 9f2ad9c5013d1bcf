/*
 * Pairs each result code's name with its number in one macro list and expands that list into the
 * enum. OriginResponse casts the backend's raw errorCode to this type and prints its name in log
 * lines, so a number here has to match what the backend sends. GameResultResponse also treats
 * CachedEndGameData as an accepted send. Renaming an entry therefore changes log text and the
 * localisation key as well as the identifier.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::shell {

// The game's result codes. A code's name is also the localisation key of the
// message the player sees for it.
#define BC_GAME_ERROR_CODE(X)          \
  X(Fatal, -1)                         \
  X(Success, 0)                        \
  X(TryAgain, 2000)                    \
  X(NotEnoughResource, 2001)           \
  X(NotEnoughStamina, 2002)            \
  X(NotEnoughDiamond, 2003)            \
  X(NotEnoughGold, 2004)               \
  X(AlreadyMaxLevel, 2005)             \
  X(AlreadyGetAllRewards, 2006)        \
  X(AlreadyGetReward, 2007)            \
  X(BanUser, 2008)                     \
  X(NotReadyAdvertisement, 2009)       \
  X(IsNoHaveGetResponseMethod, 2010)   \
  X(AlreadyCompleteTutorialType, 2011) \
  X(FailAdvertisement, 2012)           \
  X(AlreadyDeadUser, 2013)             \
  X(MatchingCancelled, 2014)           \
  X(InvalidRoomCode, 2015)             \
  X(CanceledNotEnoughUser, 2016)       \
  X(GameCancelMatching, 2017)          \
  X(InValidRegion, 2018)               \
  X(NotFoundTable, 3000)               \
  X(InvalidTable, 3001)                \
  X(CachedEndGameData, 3002)           \
  X(NeedToTitle, 3003)                 \
  X(InvalidPlayerRef, 3004)            \
  X(NetworkConnectError, 3005)         \
  X(ServerConnectError, 3006)          \
  X(TimeOut, 3007)                     \
  X(NewResourceDownload, 3008)         \
  X(ForceUpdate, 3009)                 \
  X(ErrorApplicationQuit, 3010)        \
  X(LinkFail, 3011)                    \
  X(TitleLogin, 3012)                  \
  X(InvalidUserName, 4000)             \
  X(InvalidUserAccountId, 4001)        \
  X(DuplicateUserName, 4002)           \
  X(OverLimitLengthUserName, 4003)     \
  X(RequestedSameUserName, 4004)       \
  X(InvalidWeaponId, 5000)             \
  X(NoHaveWeapon, 5001)                \
  X(AlreadyHaveWeapon, 5002)           \
  X(InValidRequest, 5003)              \
  X(InvalidGamePassId, 6000)           \
  X(NotPremiumActivated, 6001)         \
  X(AlreadyPremiumActivated, 6002)     \
  X(NeedToPrevReward, 6003)            \
  X(NotEnoughPassExp, 6004)            \
  X(NotEnoughClearWave, 6005)          \
  X(NotFoundDB, 7000)                  \
  X(SoldOutProduct, 7001)              \
  X(NotVipUser, 7003)                  \
  X(NotFirstPurchase, 7006)            \
  X(NotAbleResetShopId, 7007)          \
  X(NotEnoughResetCount, 7008)         \
  X(NotReachedRemainTime, 7009)
// Every number is written out, so inserting or reordering entries shifts no other code. The
// numbering has gaps, for example 7002, 7004 and 7005, and a response can carry a number that has
// no name here, so a switch over the enum needs a path for unlisted values. The list macro must
// still be defined at this expansion and is dropped right after it.
BC_NAMED_ENUM(GameErrorCode, std::int32_t, BC_GAME_ERROR_CODE)
#undef BC_GAME_ERROR_CODE

}  // namespace bc::shell
