#pragma once

#include "game_services/json/binding.h"
#include "game_services/records/db_item.h"
#include "game_services/records/db_playing_room_info.h"
#include "game_services/records/db_reward.h"
#include "game_services/records/db_shop.h"
#include "game_services/records/db_weapon.h"
#include "shell/Common/db_item_info.h"
#include "shell/Common/db_quest.h"
#include "shell/Common/db_tutorial.h"
#include "shell/Common/db_user.h"
#include "shell/Common/game_end_records.h"

// The player records the contracts carry, under one name whichever library
// holds them. Qualified names let a response name a member after its type.
namespace bc::game_services::rec {

using game_services::DBItem;
using game_services::DBItemResourcesInfo;
using game_services::DBMasteryReward;
using game_services::DBMasteryRewardInfo;
using game_services::DBPlayingRoomInfo;
using game_services::DBProductInfo;
using game_services::DBShop;
using game_services::DBWaveClearReward;
using game_services::DBWaveClearRewardInfo;
using game_services::DBWeapon;
using game_services::DBWeaponInfo;
using shell::DBItemInfo;
using shell::DBQuest;
using shell::DBQuestGroupInfo;
using shell::DBQuestInfo;
using shell::DBTutorial;
using shell::DBTutorialInfo;
using shell::DBUser;

}  // namespace bc::game_services::rec
