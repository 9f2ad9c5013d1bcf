/*
 * Builds a small battle by hand and gives tests access to its state. The constructor installs the
 * rules, makes the schema, systems and simulation, starts a run, steps once and then fills in the
 * players and heroes. After that a test changes the rules or the globals, calls Step with
 * commands, and reads the outcome from the frame, the recorded entries or the raised events. The
 * rules object is shared with the battle, so a change to it acts on the next rule call.
 */
#pragma once

// A two-player battle frame over this layer's schema, with rules that tests
// can steer and a section system that records the entry signals it gets.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"
#include "sim/state/battle_systems.h"
#include "sim/state/events.h"
#include "sim/state/signals.h"

namespace bc::sim::testing {

using fw::FP;
using fw::FPVector2;

// Rounds to the nearest raw step, with halves away from zero. The cast cuts toward zero, so
// negative values need -0.5: -0.4 gives -26214.4 - 0.5 and then -26214, the mirror of 0.4, where
// +0.5 would give -26213.
inline FP Fp(double v) { return FP::FromRaw(static_cast<std::int64_t>(v * 65536.0 + (v < 0 ? -0.5 : 0.5))); }

// Rules a test fills in; enemies are entities with a collider on the
// "Enemy" or "Boss" layer, and `dead` lists those in death.
struct TestRules : BattleRules {
  std::vector<EntityRef> dead;
  // Entities that count as neither living nor hittable without being listed as dead.
  std::vector<EntityRef> noModel;
  std::map<int, int> stageCounts;
  std::map<std::pair<BattleTable, int>, std::string> stringIds;
  std::vector<std::pair<PlayerRef, int>> added;
  std::vector<PlayerRef> initialised;
  std::vector<std::pair<FP, EntityRef>> damaged;
  FP maxHealth = FP(100);
  std::map<ETotalStat, FP> stats;
  bool anyBoss = false;

  static bool In(const std::vector<EntityRef>& v, EntityRef e) { return std::find(v.begin(), v.end(), e) != v.end(); }
  // The maximum health has its own field, and an entry for it in stats is ignored. A stat that the
  // test didn't set reads as zero.
  FP GetTotalStat(fw::Frame&, PlayerRef, ETotalStat stat) override {
    if (stat == ETotalStat::MaxHealth) return maxHealth;
    auto it = stats.find(stat);
    return it == stats.end() ? FP::_0 : it->second;
  }
  // Only notes the damage. The hero's health doesn't change, so tests check this list instead.
  void CharacterTakeDamage(fw::Frame&, FP damage, EntityRef hero, EntityRef, bool) override { damaged.emplace_back(damage, hero); }
  void AddPlayerSkillAbility(fw::Frame&, EntityRef, PlayerRef p, std::int32_t id) override { added.emplace_back(p, id); }
  void AllAbilityOnInitialize(fw::Frame&, PlayerRef p) override { initialised.push_back(p); }
  std::optional<FP> EnemyHitRadius(fw::Frame& f, EntityRef e) override {
    if (In(dead, e) || In(noModel, e)) return std::nullopt;
    const auto* c = f.TryGet<fw::PhysicsCollider2D>(e);
    return c != nullptr ? std::optional<FP>(c->Radius) : std::nullopt;
  }
  // Uses the same conditions as EnemyHitRadius, so an entity is living exactly when it has a hit
  // radius. Change both together.
  bool IsLivingEnemy(fw::Frame& f, EntityRef e) override { return f.Has<fw::PhysicsCollider2D>(e) && !In(dead, e) && !In(noModel, e); }
  bool AnyBossEnemy(fw::Frame&) override { return anyBoss; }
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id) override {
    auto it = stringIds.find({table, id});
    return it == stringIds.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::int32_t StageCount(std::int32_t modeId) override {
    auto it = stageCounts.find(modeId);
    return it == stageCounts.end() ? 0 : it->second;
  }
};

// Records every section entry it receives; the move section's entry writes
// its id, as the real entry step does.
class EntryRecorder : public fw::SystemBase,
                      public ISignalOnMoveSection_Init,
                      public ISignalOnEndTurnSection_Init,
                      public ISignalOnResultSection_Init {
 public:
  explicit EntryRecorder(std::vector<EGameTurnSection>* log) : log_(log) {}
  std::string_view Name() const override { return "MoveSection"; }
  void OnMoveSection_Init(fw::Frame& f) override {
    log_->push_back(EGameTurnSection::MoveSection);
    // Only the move section's entry writes the id; after the other two signals TurnSection keeps
    // its old value.
    BattleFrame::Of(f).Globals().TurnSection = EGameTurnSection::MoveSection;
  }
  void OnEndTurnSection_Init(fw::Frame&) override { log_->push_back(EGameTurnSection::EndTurnSection); }
  void OnResultSection_Init(fw::Frame&) override { log_->push_back(EGameTurnSection::ResultSection); }

 private:
  std::vector<EGameTurnSection>* log_;
};

class BattleFixture {
 public:
  BattleFixture() : rules(std::make_shared<TestRules>()) {
    // Installing replaces the rules for whatever runs afterwards, so the rules of the last fixture
    // built are the ones in force.
    BattleRules::Install(rules);
    schema = CreateBattleSchema();
    BattleSystems systems;
    // One place for each section system in the fixed order. The places left null have no system,
    // so tests call those steps themselves.
    systems.Sections.resize(SectionSystemOrder().size());
    // The recorder keeps the address of entries, so the fixture must stay where it was built;
    // moving it would leave the recorder writing to the old object.
    systems.Sections[8] = std::make_unique<EntryRecorder>(&entries);
    simulation = CreateBattleSimulation(schema, CreateBattleSystemList(std::move(systems)));
    fw::RunSettings settings;
    settings.Seed = 7;
    settings.PlayerCount = 2;
    frame = simulation->NewRun(settings, core::Json::object());
    Step();  // tick 1: systems initialised
    auto& g = G();
    g.Players[0] = PlayerRef::FromSlot(0);
    g.Players[1] = PlayerRef::FromSlot(1);
    g.GameStartState = EGameStartState::Common;
    F().CreateSectionEntity();
    for (int i = 0; i < 2; ++i) {
      // The heroes face each other at (-1, 0) and (1, 0), two units apart; with radius 0.5 each, a
      // gap of one unit is left between them.
      g.Characters[i] = AddHero(FPVector2(FP(i == 0 ? -1 : 1), FP::_0), PlayerRef::FromSlot(i));
      g.PlayerWeaponStats[i].MinDistance = FP(1);
      g.PlayerWeaponStats[i].MaxDistance = FP(4);
    }
  }

  BattleFrame& F() { return BattleFrame::Of(*frame); }
  _globals_& G() { return F().Globals(); }

  EntityRef AddHero(FPVector2 position, PlayerRef p) {
    const EntityRef e = F().Create();
    F().Add(e, fw::Transform2D::Create(position));
    F().Add(e, fw::PhysicsCollider2D::CreateCircle(Fp(0.5), BattleLayers().NameToLayer("Character")));
    CharacterModel m;
    // The model names its own entity and its player, so code that holds only the model can find
    // both.
    m.MEntityRef = e;
    m.MPlayerRef = p;
    F().Add(e, m);
    return e;
  }
  EntityRef AddEnemy(FPVector2 position, FP radius, std::string_view layer = "Enemy") {
    const EntityRef e = F().Create();
    F().Add(e, fw::Transform2D::Create(position));
    F().Add(e, fw::PhysicsCollider2D::CreateCircle(radius, BattleLayers().NameToLayer(layer)));
    return e;
  }

  // Steps one tick with the given commands per slot.
  void Step(std::vector<std::pair<int, fw::DeterministicCommand*>> commands = {}) {
    fw::TickInput tick;
    for (auto& [slot, command] : commands) {
      fw::ByteWriter w;
      schema->WriteCommand(w, *command);
      tick.Players[static_cast<std::size_t>(slot)].Commands.push_back(w.Take());
    }
    simulation->Step(*frame, tick, true);
  }

  template <typename E>
  std::vector<E> Raised() const {
    std::vector<E> out;
    // Events are stored without their type, and the schema's slot number is what identifies it.
    // The cast below is valid only because the slot was compared first.
    const int slot = schema->EventSlot(fw::TypeSeq<E>());
    for (const auto& r : frame->RaisedEvents()) {
      if (r.Slot == slot) out.push_back(*static_cast<const E*>(r.Data.get()));
    }
    return out;
  }
  std::vector<std::string> Logs() const {
    std::vector<std::string> out;
    for (const auto& e : frame->RaisedEffects()) {
      if (e.EffectKind == fw::PresentationEffect::Kind::Log) out.push_back(e.Text);
    }
    return out;
  }

  // Members are destroyed from the bottom up: the frame and the simulation go before the entries
  // and the schema that they use. Keep this order when adding members.
  std::shared_ptr<TestRules> rules;
  std::shared_ptr<fw::Schema> schema;
  std::vector<EGameTurnSection> entries;
  std::unique_ptr<fw::Simulation> simulation;
  std::unique_ptr<fw::Frame> frame;
};

}  // namespace bc::sim::testing
