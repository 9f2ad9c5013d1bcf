/*
 * Builds a complete battle and keeps a history of what it raises. SpawnBattleOptions installs the
 * tables and collects the rules, assets and systems from which the TurnFixture base is
 * constructed; SpawnBattle then selects the mode and fills the heroes' health. After each step
 * AfterStep appends the raised events and spawned enemies to vectors that tests read directly or
 * through RaisedSoFar. The tables live in TableLoader, outside the battle, so constructing another
 * battle installs them anew.
 */
#pragma once

// A two-player battle over the turn sections, the authored timing assets,
// the spawner and the standard enemy kind, with a fixture mode (9) of four
// waves: wave 2 holds a boss pattern with boss-stage reinforcements, wave 4
// (the last) the stage boss. Heroes are the turn fixture's doubles that
// finish each move at once.

#include <memory>
#include <string>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_control_system.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/enemies/standard_enemy_kind.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/assembly/game_battle_rules.h"
#include "sim/spawn/pattern_spawn.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/spawn/spawner_hooks.h"
#include "sim/state/asset_getter.h"
#include "sim/state/tools.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {

// Written to GroupIdx of the stage and boss-wave rows and to the battle's ModeId; they must agree
// for the rows to belong to the mode played.
inline constexpr std::int32_t kFixtureMode = 9;

// Row is deduced from a vector argument, but a braced list gives nothing to deduce from, so such
// calls spell out the type.
template <typename Row>
data::DataContainer<Row> Container(std::vector<Row> rows) {
  return data::DataContainer<Row>(std::make_shared<const std::vector<Row>>(std::move(rows)));
}

// Enemies and counts pair up by position, and the one level serves the patterns and all free
// enemies. Wave 3 passes {1, 0, 2} with {2, 5, 1}: two of enemy 1 and one of enemy 2 spawn, while
// id 0 spawns nothing despite its count of 5.
inline data::StageTable Wave(int id, int wave, data::IntList patterns, int count, data::IntList enemies, data::IntList counts, int level) {
  data::StageTable row;
  row.Id = id;
  row.StringId = core::Format("STAGE_{0}", id);
  row.GroupIdx = kFixtureMode;
  row.WaveIndex = wave;
  row.PatternTypes = std::move(patterns);
  row.PatternCount = count;
  row.PatternHpLevel = level;
  row.PatternAtkLevel = level;
  // Both level lists take their length from enemies, so they must be filled before enemies is
  // moved into the row below; afterwards its size would no longer be the number of ids.
  row.EnemyHpLevel = data::IntList(enemies.size(), level);
  row.EnemyAtkLevel = data::IntList(enemies.size(), level);
  row.EnemyIds = std::move(enemies);
  row.EnemyCounts = std::move(counts);
  return row;
}

// The wave argument ties the row to a stage wave, and spawnIndex to a turn of that wave's boss
// stage. With a base level of 3, the first reinforcements have 10 + 3 = 13 health.
inline data::BossWaveTable BossWave(int id, int wave, int spawnIndex, data::IntList patterns, int count) {
  data::BossWaveTable row;
  row.Id = id;
  row.StringId = core::Format("BOSS_{0}", id);
  row.GroupIdx = kFixtureMode;
  row.WaveIndex = wave;
  row.SpawnIndex = spawnIndex;
  row.HpBaseLevel = 3;
  row.HpAddLevel = 2;
  row.AtkBaseLevel = 1;
  row.AtkAddLevel = 1;
  row.PatternTypes = std::move(patterns);
  row.PatternCount = count;
  return row;
}

// Enemies 1, 2, 3 and 6 are normal, 13 a boss, 15 the stage boss; every
// one has 10 health plus 1 per level. Projectile 1 is a straight shot.
inline void UseFixtureTables() {
  auto center = std::make_shared<data::GameDataCenter>();
  std::vector<data::EnemyTable> enemies;
  std::vector<data::EnemyStatTable> stats;
  for (const int id : {1, 2, 3, 6, 13, 15}) {
    data::EnemyTable e;
    e.Id = id;
    // Padded to six digits, so id 13 becomes E_000013, the same name under which
    // SpawnBattleOptions adds the enemy's asset. A new id must be added to both lists.
    e.StringId = core::Format("E_{0:06}", id);
    e.EnemyClass = id >= 13 ? data::EEnemyClass::Boss : data::EEnemyClass::Normal;
    // Enemy 15 is of class Boss as well, so code that checks only the class treats it like 13.
    e.IsStageBoss = id == 15;
    enemies.push_back(e);
    data::EnemyStatTable s;
    s.Id = id;
    s.StringId = e.StringId;
    s.Hp = 10;
    s.LevelPerHp = 1;
    s.Attack = 1;
    stats.push_back(s);
  }
  data::ProjectileTable shot;
  shot.Id = 1;
  shot.StringId = "PT_000001";
  shot.Damage = 1.5f;
  shot.MoveSpeed = 8;
  shot.RemainTime = 3;
  center->ProjectileTable = Container<data::ProjectileTable>({shot});
  center->EnemyTable = Container(enemies);
  center->EnemyStatTable = Container(stats);
  center->StageTable = Container<data::StageTable>({
      Wave(1, 1, {10001}, 1, {1}, {2}, 0),
      Wave(2, 2, {30001}, 1, {1}, {1}, 1),
      Wave(3, 3, {10002}, 1, {1, 0, 2}, {2, 5, 1}, 2),
      Wave(4, 4, {30003}, 1, {}, {}, 3),
  });
  // The last row is never chosen, so these three rows give wave 2 reinforcements on boss-stage
  // turns 1 and 2 only.
  center->BossWaveTable = Container<data::BossWaveTable>({
      BossWave(1, 2, 1, {10001}, 1),
      BossWave(2, 2, 2, {10001}, 1),
      BossWave(3, 2, 3, {10001}, 1),
  });
  data::TableLoader::SetGameDataCenter(center);
}

// The section rules a battle with the spawner and enemies needs.
struct SpawnTestSectionRules : SectionRules {
  // The spawn overrides forward to SpawnerHooks, so the battle runs the game's own spawn code here
  // and not a double.
  EntityRef CreatePatternSpawner(fw::Frame& f) override { return SpawnerHooks::CreatePatternSpawner(f); }
  void SetStagePattern(fw::Frame& f, const SpawnSectionData& data, std::int32_t stage) override {
    SpawnerHooks::SetStagePattern(f, data, stage);
  }
  std::optional<bool> PlaySpawnAction(fw::Frame& f, const SpawnSectionData& data, std::string_view name) override {
    return SpawnerHooks::PlaySpawnAction(f, data, name);
  }
  std::vector<EntityRef> Enemies(fw::Frame& f) override { return EnemyFrame::GetFilterEnemy(f); }
  // True from the moment the Death state is set, although the entity can exist until its death
  // animation has ended.
  bool IsEnemyDead(fw::Frame& f, EntityRef e) override { return f.Get<EnemyModel>(e).MEnemyState == EEnemyState::Death; }
};

// Records the entry of the result section.
class ResultRecorder final : public fw::SystemBase, public ISignalOnResultSection_Init {
 public:
  explicit ResultRecorder(int* entries) : entries_(entries) {}
  std::string_view Name() const override { return "ResultSection"; }
  void OnResultSection_Init(fw::Frame& f) override {
    // Counts each entry instead of setting a flag, so a result entered twice would show as 2.
    ++*entries_;
    BattleFrame::Of(f).Globals().TurnSection = EGameTurnSection::ResultSection;
  }

 private:
  int* entries_;
};

// One spawned enemy as its spawn event and the frame saw it.
struct Spawned {
  std::int32_t Id = 0;
  FPVector2 Position;
  int Tick = 0;
  // Tick is compared too: two runs are equal only if each enemy also appeared on the same tick.
  friend bool operator==(const Spawned&, const Spawned&) = default;
};

inline TurnFixtureOptions SpawnBattleOptions(std::int32_t seed, int* resultEntries) {
  // Runs while the base class argument is being evaluated, so the tables are in place before
  // TurnFixture starts building the battle.
  UseFixtureTables();
  TurnFixtureOptions o;
  o.addState = [](fw::Schema& schema) { AddProjectileState(schema); };
  o.battleRules = std::make_shared<GameBattleRules>();
  o.sectionRules = std::make_shared<SpawnTestSectionRules>();
  o.addAssets = [](fw::AssetStore& assets) {
    const std::string content = std::string(BC_SOURCE_DIR) + "/content/";
    assets.LoadDirectory(content + "sim_templates");
    assets.LoadDirectory(content + "waves");
    // Every id gets its own asset object, all of the one type E_000001.
    for (const int id : {1, 2, 3, 6, 13, 15}) assets.Add(core::Format("Resources/AssetObject/Enemy/E_{0:06}", id), std::make_unique<E_000001>());
  };
  // The pointer is captured by value, since the parameter itself is gone when the fixture calls
  // this.
  o.addSystems = [resultEntries](BattleSystems& systems) {
    systems.EnemyControl = std::make_unique<EnemyControlSystem>();
    systems.Sections[13] = std::make_unique<ResultRecorder>(resultEntries);
  };
  o.seed = seed;
  return o;
}

class SpawnBattle : public TurnFixture {
 public:
  // The address of resultEntries_ is taken before that member is initialized, so the options may
  // only store it. The member becomes 0 after the base is built, which would wipe any count made
  // during construction.
  explicit SpawnBattle(std::int32_t seed = 7) : TurnFixture(SpawnBattleOptions(seed, &resultEntries_)) {
    G().ModeId = kFixtureMode;
    for (auto& stats : G().PlayerWeaponStats) {
      stats.MaxHealth = FP(100);
      stats.CurHealth = FP(100);
      stats.MaxHealthRate = FP::_1;
    }
  }

  int ResultEntries() const { return resultEntries_; }

  // Records every event and every spawned enemy.
  void AfterStep() override {
    // Counted first, so enemies spawned in the first step carry tick 1.
    ++ticks;
    const int eventSlot = schema->EventSlot(fw::TypeSeq<EventEnemySpawned>());
    for (const auto& r : frame->RaisedEvents()) {
      // Kept beyond the current step, so RaisedSoFar can look back over the whole battle.
      everyEvent.push_back(r);
      if (r.Slot != eventSlot) continue;
      const EntityRef e = static_cast<const EventEnemySpawned*>(r.Data.get())->EnemyRef;
      // Id and position are read from the frame after the step, not from the event, so the enemy
      // must still exist by then.
      spawned.push_back({F().Get<EnemyModel>(e).Id, F().Get<fw::Transform2D>(e).Position, ticks});
    }
  }
  // Plays the spawn part of the next turn: steps to the control section.
  bool ToNextControl() { return StepUntil(EGameTurnSection::ControlSection, 3000) > 0; }

  std::vector<EntityRef> LivingEnemies(bool bosses) {
    std::vector<EntityRef> out;
    for (auto [e, m] : F().Filter<EnemyModel>()) {
      const bool boss = m.MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss);
      // Dying enemies are left out even while their entities remain.
      if (m.MEnemyState != EEnemyState::Death && boss == bosses) out.push_back(e);
    }
    return out;
  }
  void Kill(EntityRef enemy) {
    DamageInfo info;
    // Far above the fixture's 10 health plus 1 per level, so one hit kills. Going through
    // TakeDamage as the current player's character lets the usual consequences of a death follow,
    // such as the boss count falling.
    info.DamageValue = FP(1000);
    EnemyModelOps::TakeDamage(F(), enemy, info, G().Players[G().PlayerTurn], G().Characters[G().PlayerTurn]);
  }

  // Every event of a kind raised so far, in order.
  template <typename E>
  std::vector<E> RaisedSoFar() const {
    std::vector<E> out;
    const int slot = schema->EventSlot(fw::TypeSeq<E>());
    for (const auto& r : everyEvent) {
      // The slot check is what makes the cast valid, because the stored data does not carry its
      // type.
      if (r.Slot == slot) out.push_back(*static_cast<const E*>(r.Data.get()));
    }
    return out;
  }
  // The log lines since the last step began (also outside a step).
  std::vector<std::string> Logs() const {
    std::vector<std::string> out;
    for (const auto& e : frame->RaisedEffects()) {
      if (e.EffectKind == fw::PresentationEffect::Kind::Log) out.push_back(e.Text);
    }
    return out;
  }
  const SpawnSectionData& SpawnData() { return *AssetGetter::GetTurnSectionData<SpawnSectionData>(F()); }

  int ticks = 0;
  std::vector<Spawned> spawned;
  std::vector<fw::RaisedEvent> everyEvent;

 private:
  // ResultRecorder writes here through a raw pointer, so the battle must stay at one address and
  // outlive its systems' last step.
  int resultEntries_ = 0;
};

}  // namespace bc::sim::testing
