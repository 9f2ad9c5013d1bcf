/*
 * Registers the containers of GameDataCenter with a ContainerList, in the order of BC_GAME_TABLES.
 */
#include "data/tables/game_data_center.h"

namespace bc::data {

void GameDataCenter::Describe(ContainerList<GameDataCenter>& containers) {
#define BC_ADD_CONTAINER(Row) containers.Add(&GameDataCenter::Row);
  BC_GAME_TABLES(BC_ADD_CONTAINER)
#undef BC_ADD_CONTAINER
}

}  // namespace bc::data
