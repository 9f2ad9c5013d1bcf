/*
 * Extends the family fixture in two stages. The constructor installs rules and hub link, registers
 * asset types, loads the assets and prepares the globals for both slots. A test may then edit the
 * rows in tables and call UseTables(), which copies them into a new data center; later edits need
 * another call. Rules, hub link and center are set through static calls, so they are shared beyond
 * the fixture object.
 */
#pragma once

// A battle frame for the minions and abilities: the battle state with
// enemies, skill entries and minions, two players with a hero and a skill
// holder each, the minion kinds and their authored assets, an enemy kind
// that takes damage, and table rows a test may change before UseTables.

#include <memory>
#include <string>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/abilities/ability_kinds.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/standard_enemy_kind.h"
#include "sim/heroes/player_stats.h"
#include "sim/heroes/skill_hub_link.h"
#include "sim/minions/minion_kinds.h"
#include "sim/minions/minion_model.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::ally_test {

using family_test::Fp;

// Stat totals from the heroes' rules; StringIds from the installed tables.
struct AllyRules : BattleRules {
  // Makes damage rolls follow the weapon stats a test sets through Stats(), such as a critical
  // rate of 0.5.
  FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) override { return PlayerStats::GetTotalStat(f, p, stat); }
};

// The hub calls that enemies' damage raises, forwarded to the skill hub.
struct HubLink : SkillHubLink {
  void UpdateAll_DamagedEnemy(fw::Frame& f, PlayerRef p, EntityRef e) override { EventSystemContainer::UpdateAll_DamagedEnemy(f, p, e); }
  void UpdateAll_CriticalAttack(fw::Frame& f, PlayerRef p, EntityRef e) override {
    EventSystemContainer::UpdateAll_CriticalAttack(f, p, e);
  }
  void UpdateAll_EnemyDeath(fw::Frame& f, PlayerRef p, EntityRef e) override { EventSystemContainer::UpdateAll_EnemyDeath(f, p, e); }
};

inline data::MinionTable MinionRow(std::int32_t id, std::string stringId, double dieAnimTime, double minDistance, double maxDistance,
                                   double valueA, double valueB, double valueC) {
  // The row stores floats, so a double like 0.8 loses precision here. Expected values must start
  // from the float as well, as in ConvertToFP(0.8f), to match exactly.
  data::MinionTable row;
  row.Id = id;
  row.StringId = std::move(stringId);
  row.IsTargeting = true;
  row.DieAnimTime = static_cast<float>(dieAnimTime);
  row.MoveSpeed = 3;
  row.Hp = 20;
  row.MinDistance = static_cast<float>(minDistance);
  row.MaxDistance = static_cast<float>(maxDistance);
  row.ValueA = static_cast<float>(valueA);
  row.ValueB = static_cast<float>(valueB);
  row.ValueC = static_cast<float>(valueC);
  return row;
}

inline data::EnemyTable EnemyRow(std::int32_t id, data::EEnemyClass cls) {
  data::EnemyTable row;
  row.Id = id;
  // The fixed prefix has five zeros, so the name has its six digits for ids 1 to 9: 3 becomes
  // E_000003.
  row.StringId = "E_00000" + std::to_string(id);
  row.EnemyClass = cls;
  return row;
}

struct Tables {
  // For the first minion ValueA 2 means two move sections of life. For the second ValueB 1.5 is
  // the damage factor of its blast and ValueC 2 the radius.
  std::vector<data::MinionTable> Minion{MinionRow(1, "MN_000001", 0.5, 1, 6, 2, 1, 0), MinionRow(2, "MN_000002", 0.8, 0.5, 8, 1, 1.5, 2)};
  std::vector<data::EnemyTable> Enemy{EnemyRow(1, data::EEnemyClass::Normal), EnemyRow(2, data::EEnemyClass::Elite),
                                      EnemyRow(3, data::EEnemyClass::Boss)};
  std::vector<data::AbilityTable> Ability;
  std::vector<data::AbilityValueTable> AbilityValue;
};

class AllyFixture : public family_test::FamilyFixture {
 public:
  AllyFixture() : FamilyFixture(MakeSchema()) {
    BattleRules::Install(std::make_shared<AllyRules>());
    SkillHubLink::Install(std::make_shared<HubLink>());
    // Types are registered before assets are loaded, because the JSON names its type and loading
    // has to find it.
    RegisterMinionAssetTypes(Assets());
    RegisterAbilityAssetTypes(Assets());
    E_000001::Register(Assets());
    Assets().LoadDirectory(std::string(BC_SOURCE_DIR) + "/content/abilities");
    // Three asset paths share one kind, so normal, elite and boss rows all lead to an enemy that
    // takes damage.
    for (const char* kind : {"E_000001", "E_000002", "E_000003"}) {
      Assets().AddFromJson(std::string("Resources/AssetObject/Enemy/") + kind, core::Json{{"type", "E_000001"}});
    }
    auto& g = G();
    // Scale and curve are both 1, so the travel time step equals DeltaTime until a test changes
    // them.
    g.CharacterMoveTimeScale = FP::_1;
    g.CurCurveT = FP::_1;
    g.SpawnMinionList = F().AllocateList<EntityRef>(8);
    g.SpawnEnemyList = F().AllocateList<EntityRef>(8);
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      const EntityRef holder = F().Create();
      // Each slot gets a holder with its own list, so skills of one player do not appear with the
      // other.
      F().Add(holder, PlayerSkill{F().AllocateList<EntityRef>(8)});
      g.PlayerSkillArray[slot] = holder;
      auto& w = g.PlayerWeaponStats[slot];
      w.MoveMana = FP::_1;
      w.MoveManaRate = FP::_1;
      w.AttackAngle = FP(90);
      w.CriticalDamage = FP::_2;
      w.OriginColliderRadius = FP::_0_50;
    }
  }

  // Static because the constructor calls it for the base class argument, before there is an
  // object. It adds to the base schema, so types registered there stay available.
  static std::shared_ptr<fw::Schema> MakeSchema() {
    auto schema = FamilyFixture::MakeSchema();
    AddSkillComponents(*schema);
    AddMinionState(*schema);
    return schema;
  }

  // Makes the declared rows the current tables.
  void UseTables() {
    // Call this before summoning, since a minion is filled from the current rows at its creation.
    auto center = std::make_shared<data::GameDataCenter>();
    center->MinionTable = Container(tables.Minion);
    center->EnemyTable = Container(tables.Enemy);
    center->AbilityTable = Container(tables.Ability);
    center->AbilityValueTable = Container(tables.AbilityValue);
    data::TableLoader::SetGameDataCenter(center);
  }

  FPVector2& Position(EntityRef e) { return F().Get<fw::Transform2D>(e).Position; }

  // A living enemy of the standard kind in the spawn list; tableId 1, 2, 3
  // make it normal, elite, boss.
  EntityRef SpawnEnemy(FPVector2 position, std::int32_t tableId = 1, FP health = FP(100)) {
    const EntityRef e = AddEnemy(position, FP::_0_50, tableId == 3);
    auto& m = Enemy(e);
    m.Id = tableId;
    m.MEnemyState = EEnemyState::Move;
    // An id other than 2 and 3 counts as normal. The class is set by hand here, not read from the
    // row.
    m.MEnemyClass = static_cast<std::uint8_t>(tableId == 3 ? data::EEnemyClass::Boss
                                                           : (tableId == 2 ? data::EEnemyClass::Elite : data::EEnemyClass::Normal));
    m.MaxHealth = health;
    m.CurHealth = health;
    F().ResolveList(G().SpawnEnemyList).Add(e);
    return e;
  }
  EnemyModel& Enemy(EntityRef e) { return F().Get<EnemyModel>(e); }

  // Beginning a step drops the events raised so far, so a test can count what the next call alone
  // raises.
  void ClearEvents() { F().BeginStep(nullptr); }

  Tables tables;

 private:
  template <typename Row>
  static data::DataContainer<Row> Container(const std::vector<Row>& rows) {
    // Copies the rows, so the container does not depend on the fixture's vectors.
    return data::DataContainer<Row>(std::make_shared<const std::vector<Row>>(rows));
  }
};

}  // namespace bc::sim::ally_test
