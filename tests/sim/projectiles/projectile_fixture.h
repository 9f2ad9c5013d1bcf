/*
 * Builds a small running battle in the constructor and gives the tests helpers to fill it, fire
 * shots, advance time and read back what happened. Rules, schema and assets have to be in place
 * before the simulation is created, and one tick runs before the globals are filled in by hand.
 * Shots pass through the real info and spawn functions with a template picked by projectile id.
 * Hits come back along two paths: events copied out of the frame, and records that the skill asset
 * writes into the fixture's vectors. The assets and the simulation hold raw pointers to members,
 * so a fixture has to stay where it was built.
 */
#pragma once

// A stepped battle with the 2D physics and the projectile system: two
// heroes, enemies of the standard kind, walls, the nine projectile kinds
// and their templates, and a recording skill entry for each player.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/standard_enemy_kind.h"
#include "sim/heroes/player_stats.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/projectiles/projectile_kinds.h"
#include "sim/projectiles/projectile_system.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"
#include "sim/state/battle_systems.h"
#include "sim/state/events.h"

namespace bc::sim::projectile_test {

// Converts to fixed point with 16 fractional bits, rounding to the nearest raw value. The cast
// cuts towards zero, so the half must carry the sign of v: -0.7 gives -45875.2, then -45875.7,
// then raw -45875, where adding +0.5 would end at -45874.
inline FP Fp(double v) { return FP::FromRaw(static_cast<std::int64_t>(v * 65536.0 + (v < 0 ? -0.5 : 0.5))); }

// The heroes' stats as the battle has them; every enemy is of the
// standard kind, projectile ids name the kind PT_ + the id.
struct ProjectileRules : BattleRules {
  FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) override { return PlayerStats::GetTotalStat(f, p, stat); }
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id) override {
    // The enemy id is not looked at, so whatever id an EnemyModel carries leads to the same asset.
    if (table == BattleTable::Enemy) return "E_000001";
    // The prefix already holds five zeros, so only one-digit ids give a six-digit name: 9 becomes
    // PT_000009, while 10 would become PT_0000010.
    if (table == BattleTable::Projectile && id >= 1 && id <= 9) return "PT_00000" + std::to_string(id);
    return std::nullopt;
  }
  std::optional<std::int32_t> ProjectileIdx(fw::Frame& f, EntityRef e) override { return ProjectileFrame::ProjectileIdx(f, e); }
};

// A skill that writes down the projectile hits and hero hits it is told of.
struct HitRecord {
  PlayerRef Player;
  // Stays 0 in a record of a hero hit, which names an attacker instead.
  std::int32_t ProjectileId = 0;
  // In the order the battle reported them; empty for a hero hit, and also for a splash that
  // reached nobody.
  std::vector<EntityRef> Enemies;
  // Left at its default in a record of a projectile hit.
  EntityRef Attacker;
};

// One instance is registered as an asset and serves both players, so the player is taken from the
// skill data of each call. The overrides are const, which is why the records go out through
// pointers and not into members.
class RecordingSkill : public PlayerSkillBase {
 public:
  // The vectors are not owned and have to outlive the skill.
  explicit RecordingSkill(std::vector<HitRecord>* projectileHits, std::vector<HitRecord>* characterHits)
      : projectileHits_(projectileHits), characterHits_(characterHits) {}
  void UpdateProjectileHit(fw::Frame&, PlayerSkillData& d, std::int32_t id, const std::vector<EntityRef>& hits) const override {
    projectileHits_->push_back({d.MPlayerRef, id, hits, {}});
  }
  void UpdateCharacterHit(fw::Frame&, PlayerSkillData& d, EntityRef attacker) const override {
    characterHits_->push_back({d.MPlayerRef, 0, {}, attacker});
  }

 private:
  std::vector<HitRecord>* projectileHits_;
  std::vector<HitRecord>* characterHits_;
};

// Speed is in units per second, life and cool in seconds. The flags for penetration, wall
// reflection and splash are not parameters; a test sets them on the returned row.
inline data::ProjectileTable Row(std::int32_t id, EProjectileType type, float damage = 10, float speed = 6, float life = 3,
                                 float cool = 0.5f) {
  data::ProjectileTable row;
  row.Id = id;
  row.StringId = "PT_00000" + std::to_string(id);
  row.ProjectileType = type;
  row.Damage = damage;
  row.MoveSpeed = speed;
  row.RemainTime = life;
  row.AttackCoolTime = cool;
  return row;
}

class ProjectileFixture {
 public:
  // Names both the skill asset and the StringId of each player's skill entry; the two have to
  // agree for the battle to reach the recorder.
  static constexpr const char* kSkillId = "CA_TEST01";

  ProjectileFixture() : rules(std::make_shared<ProjectileRules>()) {
    BattleRules::Install(rules);
    auto built = CreateBattleSchema();
    // The enemy, skill and projectile state is added before the simulation is created from this
    // schema, since the helpers below store those components in its frame.
    AddEnemyState(*built);
    AddSkillComponents(*built);
    AddProjectileState(*built);
    schema = built;
    // The types are registered first because AddFromJson picks the class to build by the "type"
    // name in the JSON.
    RegisterProjectileAssetTypes(assets);
    E_000001::Register(assets);
    assets.AddFromJson("Resources/AssetObject/Enemy/E_000001", core::Json{{"type", "E_000001"}});
    for (int k = 1; k <= 9; ++k) {
      const std::string name = "PT_00000" + std::to_string(k);
      assets.AddFromJson("Resources/AssetObject/Projectile/" + name, core::Json{{"type", name}});
      AddTemplate(k, Fp(0.25));
    }
    assets.Add(std::string("Resources/AssetObject/Ability/") + kSkillId, std::make_unique<RecordingSkill>(&projectileHits, &characterHits));
    BattleSystems systems;
    systems.Projectile = std::make_unique<ProjectileSystem>();
    simulation = CreateBattleSimulation(schema, CreateBattleSystemList(std::move(systems)), &assets);
    fw::RunSettings settings;
    settings.Seed = 11;
    settings.PlayerCount = 2;
    frame = simulation->NewRun(settings, core::Json::object());
    Step();  // tick 1: systems initialised
    auto& g = G();
    // With scale and curve at 1 shots travel at their full speed. A test sets CurCurveT to 0 to
    // freeze movement and ageing, or changes TurnSection to see which shots wait.
    g.CharacterMoveTimeScale = FP::_1;
    g.CurCurveT = FP::_1;
    g.TurnSection = EGameTurnSection::MoveSection;
    // Allocated before any test fires, because enemy shots are entered in this list when they
    // spawn.
    g.SpawnProjectileList = F().AllocateList<EntityRef>(8);
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      g.Players[slot] = PlayerRef::FromSlot(slot);
      // Slot 0 stands at (-6, -6) and slot 1 at (6, -6), away from the line y = 0 that many tests
      // fire along. A test that wants a hero struck moves it into the path.
      g.Characters[slot] = AddHero(FPVector2(FP(slot == 0 ? -6 : 6), FP(-6)), PlayerRef::FromSlot(slot));
      auto& w = g.PlayerWeaponStats[slot];
      w.MaxHealth = FP(100);
      w.CurHealth = FP(100);
      w.MaxHealthRate = FP::_1;
      w.CriticalDamage = FP(2);
      g.PlayerSkillArray[slot] = AddSkillHolder(PlayerRef::FromSlot(slot));
    }
    F().CreateSectionEntity();
  }

  BattleFrame& F() { return BattleFrame::Of(*frame); }
  _globals_& G() { return F().Globals(); }
  EntityRef Hero(int slot) { return G().Characters[slot]; }
  CharacterModel& HeroModel(int slot) { return F().Get<CharacterModel>(Hero(slot)); }
  FP HeroHealth(int slot) { return G().PlayerWeaponStats[slot].CurHealth; }

  // The template of projectile id k: a trigger circle on the breakable
  // layer with its ProjectileComp.
  void AddTemplate(int k, FP radius) {
    // Fixed-point values are written raw, so a radius of 0.25 appears as 16384. The rotation is an
    // arbitrary raw marker: a spawn test looks for exactly this value to prove that a kind which
    // does not turn kept its template's rotation.
    const core::Json body = {{"type", "EntityPrototype"},
                             {"components",
                              {{"Transform2D", {{"Rotation", 12345}}},
                               {"PhysicsCollider2D",
                                {{"Shape", "Circle"},
                                 {"Radius", radius.Raw()},
                                 {"Layer", BattleLayers().NameToLayer("Enemy_BreakableProjectile")},
                                 {"IsTrigger", true}}},
                               {"ProjectileComp", core::Json::object()}}}};
    assets.AddFromJson("Resources/EntityPrefab/Projectile/PT_00000" + std::to_string(k) + "EntityPrototype", body);
  }
  // k has to be 1 to 9, the ids the constructor adds templates for.
  const fw::EntityPrototype& Template(int k) {
    return *assets.Find<fw::EntityPrototype>("Resources/EntityPrefab/Projectile/PT_00000" + std::to_string(k) + "EntityPrototype");
  }

  EntityRef AddHero(FPVector2 position, PlayerRef p) {
    const EntityRef e = F().Create();
    F().Add(e, fw::Transform2D::Create(position));
    F().Add(e, fw::PhysicsCollider2D::CreateCircle(FP::_0_50, BattleLayers().NameToLayer("Character")));
    CharacterModel m;
    m.MEntityRef = e;
    m.MPlayerRef = p;
    F().Add(e, m);
    return e;
  }

  // Builds the chain the battle follows to a skill: holder entity, list of entries, entry with its
  // StringId, and from there the RecordingSkill asset. The caller stores the holder in
  // PlayerSkillArray.
  EntityRef AddSkillHolder(PlayerRef p) {
    const EntityRef holder = F().Create();
    PlayerSkill skill;
    skill.PlayerSkillDataList = F().AllocateList<EntityRef>(4);
    F().Add(holder, skill);
    const EntityRef entry = F().Create();
    PlayerSkillData d;
    d.StringId = String64(std::string_view(kSkillId));
    d.MPlayerRef = p;
    d.MPlayerSkillType = EPlayerSkillType::Ability;
    F().Add(entry, d);
    // The stored component and the local copy carry the same list handle, so an entry added
    // through the local one is seen by the battle too.
    F().ResolveList(skill.PlayerSkillDataList).Add(entry);
    return holder;
  }

  // The one radius goes into the collider and into both range fields, so that the physics and the
  // model agree on the enemy's size. The state is Move because a dead enemy is passed by.
  EntityRef AddEnemy(FPVector2 position, FP radius = FP::_0_50, FP health = FP(100)) {
    const EntityRef e = F().Create();
    F().Add(e, fw::Transform2D::Create(position));
    F().Add(e, fw::PhysicsCollider2D::CreateCircle(radius, BattleLayers().NameToLayer("Enemy")));
    EnemyModel m;
    m.Id = 1;
    m.MEntityRef = e;
    m.MEnemyState = EEnemyState::Move;
    m.MaxHealth = health;
    m.CurHealth = health;
    m.MaxHealthRate = FP::_1;
    m.HitColliderRange = radius;
    m.OriginHitColliderRange = radius;
    F().Add(e, m);
    return e;
  }
  FP EnemyHealth(EntityRef e) { return F().Get<EnemyModel>(e).CurHealth; }

  // A side wall: a solid box on the wall layer centred at x.
  EntityRef AddWall(FP x) {
    const EntityRef e = F().Create();
    F().Add(e, fw::Transform2D::Create(FPVector2(x, FP::_0)));
    F().Add(e, fw::PhysicsCollider2D::CreateBox(FPVector2(FP::_0_50, FP(50)), FP::_0, BattleLayers().NameToLayer("Wall")));
    F().Add(e, WallData{});
    return e;
  }

  // The quick way to fire: the shot is not critical and has no splash area. A test that needs
  // either changes the ProjectileInfo itself and calls Spawn.
  EntityRef Shoot(const data::ProjectileTable& row, EUnitType shooter, EntityRef attacker, FPVector2 from, FPVector2 to,
                  EntityRef target = EntityRef::None(), bool spawnEffect = false) {
    const ProjectileInfo info = ProjectileFrame::GetProjectileInfo(F(), row, shooter, attacker, from, to, target, spawnEffect);
    return ProjectileFrame::SpawnProjectile(F(), Template(row.Id), info);
  }
  EntityRef Spawn(const ProjectileInfo& info) { return ProjectileFrame::SpawnProjectile(F(), Template(info.Idx), info); }

  ProjectileComp& Comp(EntityRef e) { return F().Get<ProjectileComp>(e); }
  fw::Transform2D& At(EntityRef e) { return F().Get<fw::Transform2D>(e); }

  // The buffer is emptied before each tick, so after Step(n) Raised() finds the events of the last
  // tick, plus those raised by direct calls since. Use StepUntil when the events of a longer
  // stretch matter.
  void Step(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      collected.clear();
      seen_ = 0;
      simulation->Step(*frame, fw::TickInput{}, true);
      Collect();
    }
  }
  // Steps until `done` holds or `limit` ticks have run, collecting the
  // events of every tick; true when it held.
  template <typename Done>
  bool StepUntil(Done done, int limit = 600) {
    // Cleared once, ahead of the loop, unlike in Step.
    collected.clear();
    for (int i = 0; i < limit; ++i) {
      seen_ = 0;
      simulation->Step(*frame, fw::TickInput{}, true);
      Collect();
      // Tested after the tick, so at least one tick runs even if the condition held beforehand.
      // The default limit of 600 ticks is 10 s.
      if (done()) return true;
    }
    return false;
  }

  // Events raised since the last Step / StepUntil began (or, outside a
  // step, by the calls made on the frame since then).
  template <typename E>
  std::vector<E> Raised() {
    // Picks up events raised by calls made outside a step, such as a spawn or a direct destroy.
    Collect();
    std::vector<E> out;
    const int slot = schema->EventSlot(fw::TypeSeq<E>());
    for (const auto& r : collected) {
      // Events are stored without their type; the matching slot is what makes this cast valid.
      if (r.Slot == slot) out.push_back(*static_cast<const E*>(r.Data.get()));
    }
    return out;
  }
  std::vector<std::string> Logs() {
    std::vector<std::string> out;
    // Reads the frame's present effects directly and not the collected buffer, so lines from
    // earlier ticks of a longer run are not gathered.
    for (const auto& e : frame->RaisedEffects()) {
      if (e.EffectKind == fw::PresentationEffect::Kind::Log) out.push_back(e.Text);
    }
    return out;
  }

  // Kept as a member so that a test can install the same rules again after other code has
  // installed its own.
  std::shared_ptr<ProjectileRules> rules;
  std::shared_ptr<fw::Schema> schema;
  // Declared before the simulation and the frame: members are destroyed in reverse order, so the
  // store the simulation points to outlives both.
  fw::AssetStore assets;
  std::vector<HitRecord> projectileHits;
  std::vector<HitRecord> characterHits;
  std::unique_ptr<fw::Simulation> simulation;
  std::unique_ptr<fw::Frame> frame;

 private:
  // Copies only what lies beyond seen_, so calling Raised() twice in a row does not duplicate
  // events. Step and StepUntil set seen_ back to 0 before a tick, whose events are then read from
  // the start of the frame's list.
  void Collect() {
    for (std::size_t i = seen_; i < frame->RaisedEvents().size(); ++i) collected.push_back(frame->RaisedEvents()[i]);
    seen_ = frame->RaisedEvents().size();
  }
  std::vector<fw::RaisedEvent> collected;
  std::size_t seen_ = 0;
};

}  // namespace bc::sim::projectile_test
