/*
 * Expands one list of row classes, BC_GAME_TABLES, into the pieces that have to agree for a table:
 * a container member of GameDataCenter, its registration in Describe and its kContainerOf entry.
 * The member bears the name of its row class, so generic code can get from a row type to its
 * container at compile time. Adding a table therefore takes a row class in one of the included row
 * headers and one line in the list; the three expansions follow from that.
 */
#pragma once

#include "data/service/container_list.h"
#include "data/service/data_container.h"
#include "data/tables/rows/ability_rows.h"
#include "data/tables/rows/battle_object_rows.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/rows/item_rows.h"
#include "data/tables/rows/misc_rows.h"
#include "data/tables/rows/quest_rows.h"
#include "data/tables/rows/shop_rows.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/rows/weapon_rows.h"

namespace bc::data {

// The game's tables in declaration order; each container is filled from the
// table named after its row class.
#define BC_GAME_TABLES(X)                                                                                       \
  X(ShopListTable)                                                                                              \
  X(RewardBoxTable)                                                                                             \
  X(ShopProductList)                                                                                            \
  X(ModeTable)                                                                                                  \
  X(WeaponMasteryTable)                                                                                         \
  X(CommonTable)                                                                                                \
  X(QuestGroupTable)                                                                                            \
  X(QuestTable)                                                                                                 \
  X(TutorialTable)                                                                                              \
  X(TutorialRewardTable)                                                                                        \
  X(WaveClearRewardTable)                                                                                       \
  X(ItemTable)                                                                                                  \
  X(ItemResourcesTable)                                                                                         \
  X(WeaponUpgradeTable)                                                                                         \
  X(SoundTable)                                                                                                 \
  X(RedDotTable)                                                                                                \
  X(TriggerTable)                                                                                               \
  X(EnemyTable)                                                                                                 \
  X(EnemyStatTable)                                                                                             \
  X(EnemyValueTable)                                                                                            \
  X(ProjectileTable)                                                                                            \
  X(StatusTable)                                                                                                \
  X(StageTable)                                                                                                 \
  X(BossWaveTable)                                                                                              \
  X(SpawnPatternTable)                                                                                          \
  X(AoeTable)                                                                                                   \
  X(CharacterExpTable)                                                                                          \
  X(MinionTable)                                                                                                \
  X(WeaponTable)                                                                                                \
  X(WeaponStatTable)                                                                                            \
  X(WeaponSkillTable)                                                                                           \
  X(WeaponSkillValueTable)                                                                                      \
  X(AbilityTable)                                                                                               \
  X(AbilityValueTable)

// Holds one container per listed row class. Describe hands out pointers to members rather than
// addresses inside an object, so the registration is not tied to a particular instance. The
// members are constructed in list order and destroyed in reverse, so moving a line in the list
// changes both.
class GameDataCenter : public IGameDataCenter {
 public:
// For ShopListTable this becomes DataContainer<::bc::data::ShopListTable> ShopListTable;. The type
// needs its full path because the member takes over the plain name inside the class; without it
// the name would change meaning within the declaration, which compilers may reject.
#define BC_DECLARE_CONTAINER(Row) DataContainer<::bc::data::Row> Row;
  // The semicolon belongs to the macro above, so the list itself carries no separators. A row
  // class listed twice would declare the same member twice and fail to compile.
  BC_GAME_TABLES(BC_DECLARE_CONTAINER)
#undef BC_DECLARE_CONTAINER

  static void Describe(ContainerList<GameDataCenter>& containers);
};

// The container of row type Row in a data center; none for a type without one.
template <typename Row>
inline constexpr DataContainer<Row> GameDataCenter::* kContainerOf = nullptr;

// For EnemyTable this makes kContainerOf<EnemyTable> equal to &GameDataCenter::EnemyTable, so
// center.*kContainerOf<EnemyTable> is that container. Outside the class the plain name means the
// row class again, so DataContainer<Row> needs no full path here. A row type without a table keeps
// the null of the general template, and since applying .* to a null member pointer is undefined,
// generic code has to test for null first.
#define BC_CONTAINER_OF(Row) \
  template <>                \
  inline constexpr DataContainer<Row> GameDataCenter::* kContainerOf<Row> = &GameDataCenter::Row;
// These specializations have to be visible before kContainerOf is first used for their row types,
// so they stand in the header right after the class. In a source file they would leave other code
// with the null of the general template.
BC_GAME_TABLES(BC_CONTAINER_OF)
#undef BC_CONTAINER_OF

}  // namespace bc::data
