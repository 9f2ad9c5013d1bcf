#pragma once

// A battle frame for the enemy kinds: the family fixture with the fifteen
// kinds registered at their paths, enemy, value, projectile and area rows a
// test declares, and a recording stand-in for the projectile family that
// places each shot as a bare entity at its departure.

#include <memory>
#include <string>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "sim/enemies/enemy_base.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/enemy_shot.h"
#include "sim/projectiles/projectile_comp.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::kinds_test {

using family_test::Fp;

inline std::string SixDigits(const char* prefix, int id) {
  std::string digits = std::to_string(id);
  return prefix + std::string(6 - digits.size(), '0') + digits;
}

inline std::string KindName(int kind) { return SixDigits("E_", kind); }

// Every enemy id k is kind E_00000k; its rows carry the id.
struct KindRows {
  std::vector<data::EnemyTable> Enemy;
  std::vector<data::EnemyValueTable> Value;
  std::vector<data::ProjectileTable> Projectile;
  std::vector<data::AoeTable> Aoe;
};

inline data::EnemyValueTable ValueRow(int kind, std::vector<float> values) {
  data::EnemyValueTable row;
  row.Id = kind;
  row.StringId = KindName(kind);
  values.resize(12, 0.0f);
  row.ValueA = values[0];
  row.ValueB = values[1];
  row.ValueC = values[2];
  row.ValueD = values[3];
  row.ValueE = values[4];
  row.ValueF = values[5];
  row.ValueG = values[6];
  row.ValueH = values[7];
  row.ValueI = values[8];
  row.ValueJ = values[9];
  row.ValueK = values[10];
  row.ValueL = values[11];
  return row;
}

inline data::EnemyTable EnemyRow(int kind, float a = 0, float b = 0, float c = 0) {
  data::EnemyTable row;
  row.Id = kind;
  row.StringId = KindName(kind);
  row.TimeValueA = a;
  row.TimeValueB = b;
  row.TimeValueC = c;
  return row;
}

inline data::ProjectileTable ProjectileRow(int id, float damage) {
  data::ProjectileTable row;
  row.Id = id;
  row.StringId = SixDigits("PT_", id);
  row.Damage = damage;
  return row;
}

struct KindTableRules : family_test::TableRules {
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id) override {
    std::shared_ptr<const data::ITableData> row;
    if (table == BattleTable::Enemy) row = data::TableLoader::GetTable<data::EnemyTable>(id);
    if (table == BattleTable::Projectile) row = data::TableLoader::GetTable<data::ProjectileTable>(id);
    if (row != nullptr) return row->StringId;
    return family_test::TableRules::StringIdOf(table, id);
  }
};

// Records every shot and places it as an entity at its departure.
struct RecordingShots : kinds::EnemyShotRules {
  std::vector<kinds::EnemyShotOrder> Orders;
  EntityRef SpawnEnemyShot(fw::Frame& f, const kinds::EnemyShotOrder& order) override {
    Orders.push_back(order);
    const EntityRef shot = f.Create();
    f.Add(shot, fw::Transform2D::Create(order.Departure));
    return shot;
  }
};

class KindFixture : public family_test::FamilyFixture {
 public:
  KindFixture() : FamilyFixture(MakeKindSchema()), shots_(std::make_shared<RecordingShots>()) {
    BattleRules::Install(std::make_shared<KindTableRules>());
    kinds::EnemyShotRules::Install(shots_);
    RegisterEnemyKindAssetTypes(Assets());
    for (int k = 1; k <= 15; ++k) {
      core::Json body = {{"type", KindName(k)}};
      if (k == 14) body["AnimationCurveDict"] = {{"RushCurve", {{"keys", {{{"time", 0}, {"value", 65536}}}}}}};
      if (k == 15) {
        body["AnimationLengthDict"] = {{"Base_attack_ready", 1.0}, {"Base_attack", 1.0}};
        body["AnimationEventLengthDict"] = {{"Base_attack_ready", 0.5}, {"Base_attack", 0.25}};
      }
      Assets().AddFromJson("Resources/AssetObject/Enemy/" + KindName(k), body);
    }
    F().Number = 100;
  }

  static std::shared_ptr<fw::Schema> MakeKindSchema() {
    auto schema = MakeSchema();
    AddProjectileState(*schema);
    return schema;
  }

  // Shots go to the projectile family instead of the recorder.
  void UseProjectileFamily() { kinds::EnemyShotRules::Install(nullptr); }

  // Declares the rows; every kind named in `rows.Value` also gets an enemy
  // row (with no phase times) unless one is given.
  void Use(KindRows rows) {
    for (const auto& v : rows.Value) {
      bool has = false;
      for (const auto& e : rows.Enemy) has = has || e.Id == v.Id;
      if (!has) rows.Enemy.push_back(EnemyRow(v.Id));
    }
    auto center = std::make_shared<data::GameDataCenter>();
    center->EnemyTable = data::DataContainer<data::EnemyTable>(std::make_shared<const std::vector<data::EnemyTable>>(rows.Enemy));
    center->EnemyValueTable =
        data::DataContainer<data::EnemyValueTable>(std::make_shared<const std::vector<data::EnemyValueTable>>(rows.Value));
    center->ProjectileTable =
        data::DataContainer<data::ProjectileTable>(std::make_shared<const std::vector<data::ProjectileTable>>(rows.Projectile));
    center->AoeTable = data::DataContainer<data::AoeTable>(std::make_shared<const std::vector<data::AoeTable>>(rows.Aoe));
    data::TableLoader::SetGameDataCenter(center);
  }

  // A living enemy of the kind aimed at hero 0.
  EntityRef AddKind(int kind, FPVector2 at, FP radius = FP::_0_50) {
    const EntityRef e = AddEnemy(at, radius);
    auto& m = F().Get<EnemyModel>(e);
    m.Id = kind;
    m.MEnemyState = EEnemyState::Move;
    m.MoveSpeed = FP(2);
    m.MoveSpeedRate = FP::_1;
    m.Target = HeroEntity(0);
    return e;
  }

  EnemyModel& Model(EntityRef e) { return F().Get<EnemyModel>(e); }
  const EnemyBase& Kind(int kind) { return *F().FindAsset<EnemyBase>("Resources/AssetObject/Enemy/" + KindName(kind)); }
  const EnemyBase& KindOf(EntityRef e) { return Kind(Model(e).Id); }
  FPVector2 Position(EntityRef e) { return F().Get<fw::Transform2D>(e).Position; }
  std::vector<kinds::EnemyShotOrder>& Shots() { return shots_->Orders; }

  template <typename E>
  int Count() const {
    return static_cast<int>(Events<E>().size());
  }

  // One tick of time passes.
  void Tick() { ++F().Number; }

  // A start-turn walk for one enemy: the init hook, then the skill every
  // tick until it is done; the ticks it held the walk (-1 past `limit`).
  int StartTurn(EntityRef e, int limit = 2000) {
    KindOf(e).UpdateEnemyStartTurnSectionInit(F(), e);
    for (int held = 0; held <= limit; ++held) {
      if (KindOf(e).Skill_EnemyStartTurn(F(), e)) return held;
      Tick();
    }
    return -1;
  }

  // The after-control hook every tick for `ticks` ticks.
  void AfterControl(EntityRef e, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      KindOf(e).Skill_AfterControlSection(F(), e);
      Tick();
    }
  }

  // An enemy battle walk for one enemy: the skill every tick until done.
  int EnemyBattle(EntityRef e, int limit = 2000) {
    KindOf(e).UpdateEnemyBattleSectionInit(F(), e);
    for (int held = 0; held <= limit; ++held) {
      if (KindOf(e).Skill_EnemyBattle(F(), e)) return held;
      Tick();
    }
    return -1;
  }

  EntityRef AddWall(FPVector2 centre, FPVector2 halfExtents) {
    const EntityRef wall = F().Create();
    F().Add(wall, fw::Transform2D::Create(centre));
    F().Add(wall, fw::PhysicsCollider2D::CreateBox(halfExtents, FP::_0, BattleLayers().NameToLayer("Wall")));
    return wall;
  }

 private:
  std::shared_ptr<RecordingShots> shots_;
};

}  // namespace bc::sim::kinds_test
