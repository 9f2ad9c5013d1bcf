#pragma once

// Every game call contract with its sender, for code that names many.
#include "game_services/rpc/account_rpcs.h"
#include "game_services/rpc/cheat_rpcs.h"
#include "game_services/rpc/match_rpcs.h"
#include "game_services/rpc/player_data_rpcs.h"
#include "game_services/rpc/profile_rpcs.h"
#include "game_services/rpc/quest_rpcs.h"
#include "game_services/rpc/reward_rpcs.h"
#include "game_services/rpc/room_rpcs.h"
#include "game_services/rpc/running_room_rpcs.h"
#include "game_services/rpc/shop_rpcs.h"
#include "game_services/rpc/weapon_rpcs.h"
