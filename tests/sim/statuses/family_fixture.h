/*
 * Builds a complete small battle in one object, so that a test only has to declare rows, add
 * holders and read back the results. The constructor installs the rules, registers the asset
 * types, fills the store and creates both heroes; UseRows then supplies the tables. A lookup runs
 * from an id through TableLoader to the row's StringId, and from there to the asset at the
 * matching path. Rules and tables are set through static calls and not held by the frame, so the
 * latest ones installed apply whichever fixture is in use.
 */
#pragma once

// A battle frame for the statuses, areas and weapons families: the battle
// state with enemies, areas and skill entries, two players with a hero each,
// the kinds' assets at their paths and table rows a test fills in.

#include <map>
#include <memory>
#include <optional>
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
#include "sim/areas/aoe_kinds.h"
#include "sim/areas/aoe_model.h"
#include "sim/enemies/enemy_model.h"
#include "sim/heroes/player_stats.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"
#include "sim/statuses/status_data.h"
#include "sim/statuses/status_kinds.h"

namespace bc::sim::family_test {

// Rounds to the nearest raw unit. The cast cuts toward zero, so half a unit is added away from
// zero first: Fp(0.1) is 6553.6 + 0.5, cut to 6554, and Fp(-0.1) is -6554.
inline FP Fp(double v) { return FP::FromRaw(static_cast<std::int64_t>(v * 65536.0 + (v < 0 ? -0.5 : 0.5))); }

// Table rows a test declares; StringIds reach the asset paths through the
// rules, the rows through the table loader.
struct Rows {
  std::vector<data::StatusTable> Status;
  std::vector<data::AoeTable> Aoe;
  std::vector<data::WeaponTable> Weapon;
  std::vector<data::WeaponSkillTable> WeaponSkill;
  std::vector<data::AbilityTable> Ability;
};

// Names come from the current tables at each call, so rows given to UseRows later are found
// without installing the rules again. Total stats go to the real PlayerStats.
struct TableRules : BattleRules {
  FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) override { return PlayerStats::GetTotalStat(f, p, stat); }
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id) override {
    std::shared_ptr<const data::ITableData> row;
    if (table == BattleTable::Status) row = data::TableLoader::GetTable<data::StatusTable>(id);
    if (table == BattleTable::Aoe) row = data::TableLoader::GetTable<data::AoeTable>(id);
    if (table == BattleTable::Weapon) row = data::TableLoader::GetTable<data::WeaponTable>(id);
    // Reached with null both for an id without a row and for a table other than the three above.
    if (row == nullptr) return std::nullopt;
    return row->StringId;
  }
};

// With isDup true, entries of the same kind stack. With false, a second one from the same giver
// refreshes the first.
inline data::StatusTable StatusRow(std::int32_t id, std::string stringId, bool isDup = true) {
  data::StatusTable row;
  row.Id = id;
  row.StringId = std::move(stringId);
  row.IsDup = isDup;
  return row;
}

class FamilyFixture {
 public:
  // A schema passed in must include the battle state, because the body creates heroes and the
  // section entity.
  explicit FamilyFixture(std::shared_ptr<fw::Schema> schema = MakeSchema())
      : schema_(std::move(schema)), frame_(fw::SimulationContext{schema_.get(), nullptr, &assets_}) {
    BattleRules::Install(std::make_shared<TableRules>());
    RegisterStatusAssetTypes(assets_);
    RegisterAreaAssetTypes(assets_);
    // These are the only assets at the start, six status kinds and five area kinds. A row with any
    // other StringId has no asset unless the test adds one.
    for (int k = 1; k <= 6; ++k) AddAsset("Resources/AssetObject/StatusData/S_00000" + std::to_string(k));
    for (int k = 1; k <= 5; ++k) AddAsset("Resources/AssetObject/AOE/AOE_00000" + std::to_string(k));
    frame_.DeltaTime = FP::FromFraction(1, 60);
    // A fixed seed makes the random draws repeat from run to run.
    frame_.RNG = fw::RngSession::FromSeed(7);
    auto& g = frame_.Globals();
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      g.Players[slot] = PlayerRef::FromSlot(slot);
      // The heroes stand ten units apart: slot 0 at (0, 0) and slot 1 at (10, 0).
      g.Characters[slot] = AddHero(FPVector2(FP(slot * 10), FP::_0), PlayerRef::FromSlot(slot));
      auto& w = g.PlayerWeaponStats[slot];
      w.MaxHealth = FP(100);
      // Half of the maximum, so both healing and damage can show.
      w.CurHealth = FP(50);
      w.MaxHealthRate = FP::_1;
      w.MaxMana = FP(100);
      w.MaxManaRate = FP::_1;
      w.Attack = FP(10);
      w.AttackRate = FP::_1;
      w.SkillAttackRate = FP::_1;
      w.AttackAngleRate = FP::_1;
      w.AttackRangeRate = FP::_1;
      w.CharacterScaleRate = FP::_1;
      w.ActiveSkillScaleRate = FP::_1;
    }
    frame_.CreateSectionEntity();
  }

  static std::shared_ptr<fw::Schema> MakeSchema() {
    auto schema = std::make_shared<fw::Schema>();
    AddBattleState(*schema);
    AddEnemyState(*schema);
    AddAreaState(*schema);
    return schema;
  }

  // Makes the declared rows the current tables.
  void UseRows(const Rows& rows) {
    // Builds a new center from copies of the rows. A second call replaces all the tables, so
    // earlier rows are gone, and editing a Rows object has no effect until it is passed in again.
    auto center = std::make_shared<data::GameDataCenter>();
    center->StatusTable = data::DataContainer<data::StatusTable>(std::make_shared<const std::vector<data::StatusTable>>(rows.Status));
    center->AoeTable = data::DataContainer<data::AoeTable>(std::make_shared<const std::vector<data::AoeTable>>(rows.Aoe));
    center->WeaponTable = data::DataContainer<data::WeaponTable>(std::make_shared<const std::vector<data::WeaponTable>>(rows.Weapon));
    center->WeaponSkillTable =
        data::DataContainer<data::WeaponSkillTable>(std::make_shared<const std::vector<data::WeaponSkillTable>>(rows.WeaponSkill));
    center->AbilityTable = data::DataContainer<data::AbilityTable>(std::make_shared<const std::vector<data::AbilityTable>>(rows.Ability));
    data::TableLoader::SetGameDataCenter(center);
  }

  BattleFrame& F() { return frame_; }
  _globals_& G() { return frame_.Globals(); }
  PlayerWeaponStat& Stats(int slot) { return G().PlayerWeaponStats[slot]; }
  EntityRef HeroEntity(int slot) { return G().Characters[slot]; }
  CharacterModel& Hero(int slot) { return frame_.Get<CharacterModel>(HeroEntity(slot)); }
  fw::AssetStore& Assets() { return assets_; }

  // The component is filled in while it is still a local, including its own entity and a status
  // list allocated from the frame, and only then added. Each hero needs its own list, since the
  // handle is what ties the entries to the holder.
  EntityRef AddHero(FPVector2 position, PlayerRef p) {
    const EntityRef e = frame_.Create();
    frame_.Add(e, fw::Transform2D::Create(position));
    frame_.Add(e, fw::PhysicsCollider2D::CreateCircle(FP::_0_50, BattleLayers().NameToLayer("Character")));
    CharacterModel m;
    m.MEntityRef = e;
    m.MPlayerRef = p;
    m.StatusDataList = frame_.AllocateList<StatusData>(8);
    frame_.Add(e, m);
    return e;
  }

  // The boss flag sets both the collider layer and the enemy class, which must agree. The radius
  // is used for the collider and for both hit ranges.
  EntityRef AddEnemy(FPVector2 position, FP radius = FP::_0_50, bool boss = false) {
    const EntityRef e = frame_.Create();
    frame_.Add(e, fw::Transform2D::Create(position));
    frame_.Add(e, fw::PhysicsCollider2D::CreateCircle(radius, BattleLayers().NameToLayer(boss ? "Boss" : "Enemy")));
    EnemyModel m;
    m.MEntityRef = e;
    m.MEnemyClass = static_cast<std::uint8_t>(boss ? data::EEnemyClass::Boss : data::EEnemyClass::Normal);
    m.MaxHealth = FP(1000);
    m.CurHealth = FP(1000);
    m.MaxHealthRate = FP::_1;
    m.Attack = FP(10);
    m.AttackRate = FP::_1;
    m.DamageRecievedRate = FP::_0;  // extra share of damage taken
    m.HitColliderRange = radius;
    m.OriginHitColliderRange = radius;
    m.StatusDataList = frame_.AllocateList<StatusData>(8);
    frame_.Add(e, m);
    return e;
  }

  // Returns a snapshot, so a test has to call it again after each turn end to see new counts.
  std::vector<StatusData> Statuses(EntityRef holder) {
    List<StatusData> list;
    if (const auto* h = frame_.TryGet<CharacterModel>(holder)) list = h->StatusDataList;
    if (const auto* m = frame_.TryGet<EnemyModel>(holder)) list = m->StatusDataList;
    return frame_.ResolveList(list).ToVector();
  }

  // The raised data is untyped, so the cast is valid only once the slot has been matched to E.
  // Copies are returned in the order they were raised. Nothing here clears the frame's list, so
  // tests count events from the start of the fixture.
  template <typename E>
  std::vector<E> Events() const {
    std::vector<E> out;
    const int slot = frame_.GetSchema().EventSlot(fw::TypeSeq<E>());
    for (const auto& raised : frame_.RaisedEvents()) {
      if (raised.Slot == slot) out.push_back(*static_cast<const E*>(raised.Data.get()));
    }
    return out;
  }

  std::vector<std::int32_t> Haptics() const {
    std::vector<std::int32_t> out;
    for (const auto& e : frame_.RaisedEffects()) {
      if (e.EffectKind == fw::PresentationEffect::Kind::Haptic) out.push_back(e.Value);
    }
    return out;
  }

  // The asset's type is the last part of its path: ".../S_000001" becomes type "S_000001". The
  // kinds must therefore be registered before this is called.
  void AddAsset(const std::string& path) {
    const auto slash = path.rfind('/');
    assets_.AddFromJson(path, core::Json{{"type", path.substr(slash + 1)}});
  }

 private:
  // The order of these members matters. The frame is built from raw pointers to the schema and the
  // store, so both must be constructed before it and destroyed after it.
  std::shared_ptr<fw::Schema> schema_;
  fw::AssetStore assets_;
  BattleFrame frame_;
};

}  // namespace bc::sim::family_test
