#pragma once

// A two-player battle over the turn sections with the authored timing
// assets. The level-up, selection and end-of-turn places hold a stand-in
// that only passes each section on, so a turn comes round again; the rules
// of the other families are test doubles.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/areas/aoe_model.h"
#include "sim/assembly/battle_asset_types.h"
#include "sim/enemies/enemy_model.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_system.h"
#include "sim/skills/player_skill_data.h"
#include "sim/spawn/pattern_spawn_data.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"
#include "sim/state/battle_systems.h"
#include "sim/state/commands.h"
#include "sim/state/events.h"
#include "sim/state/signals.h"

namespace bc::sim::testing {

using fw::FP;
using fw::FPVector2;

// Heroes with a health pool; a hit that empties it kills the hero the way
// the damage rules do (death mark, then the end of the turn).
struct TurnBattleRules : BattleRules {
  std::map<int, FP> health{{0, FP(100)}, {1, FP(100)}};
  FP maxHealth = FP(100);
  FP maxMana = FP(10);
  std::vector<FP> damage;
  std::int32_t stages = 30;

  std::int32_t StageCount(std::int32_t) override { return stages; }

  FP GetTotalStat(fw::Frame&, PlayerRef, ETotalStat stat) override {
    if (stat == ETotalStat::MaxHealth) return maxHealth;
    if (stat == ETotalStat::MaxMana) return maxMana;
    return FP::_0;
  }
  void CharacterTakeDamage(fw::Frame& f, FP amount, EntityRef hero, EntityRef, bool) override {
    auto& b = BattleFrame::Of(f);
    auto& g = b.Globals();
    damage.push_back(amount);
    for (int slot = 0; slot < 2; ++slot) {
      if (g.Characters[slot] != hero) continue;
      health[slot] -= amount;
      if (health[slot] > FP::_0) return;
      f.Get<CharacterModel>(hero).MCharacterState = ECharacterState::Death;
      g.PlayData[slot].IsDead = true;
      b.MoveSection(EGameTurnSection::EndTurnSection);
    }
  }
};

struct TurnSectionTestRules : SectionRules {
  std::optional<ModeTurnTimes> mode;
  std::optional<ModeTurnTimes> ModeRow(std::int32_t) override { return mode; }
};

// Passes the level-up, selection and end-of-turn sections straight on.
class PassThroughSections final : public fw::SystemBase,
                                  public ISignalOnLevelUpSection_Init,
                                  public ISignalOnLevelUpSection_Update,
                                  public ISignalOnSelectAbilitySection_Init,
                                  public ISignalOnSelectAbilitySection_Update,
                                  public ISignalOnEndTurnSection_Init,
                                  public ISignalOnEndTurnSection_Update {
 public:
  explicit PassThroughSections(int* endTurnEntries) : endTurnEntries_(endTurnEntries) {}
  std::string_view Name() const override { return "LevelUpSection"; }
  void OnLevelUpSection_Init(fw::Frame& f) override { Enter(f, EGameTurnSection::LevelUpSection); }
  void OnLevelUpSection_Update(fw::Frame& f) override { Pass(f, EGameTurnSection::LevelUpSection); }
  void OnSelectAbilitySection_Init(fw::Frame& f) override { Enter(f, EGameTurnSection::SelectAbilitySection); }
  void OnSelectAbilitySection_Update(fw::Frame& f) override { Pass(f, EGameTurnSection::SelectAbilitySection); }
  void OnEndTurnSection_Init(fw::Frame& f) override {
    ++*endTurnEntries_;
    Enter(f, EGameTurnSection::EndTurnSection);
  }
  void OnEndTurnSection_Update(fw::Frame& f) override { Pass(f, EGameTurnSection::EndTurnSection); }

 private:
  static void Enter(fw::Frame& f, EGameTurnSection id) { BattleFrame::Of(f).Globals().TurnSection = id; }
  static void Pass(fw::Frame& f, EGameTurnSection id) { BattleFrame::Of(f).NextSection(id); }
  int* endTurnEntries_;
};

// What a fixture built on this one adds: its own rules (installed in place
// of the stand-ins), state, assets and systems, the run's seed and its
// runtime configuration.
struct TurnFixtureOptions {
  std::shared_ptr<BattleRules> battleRules;
  std::shared_ptr<SectionRules> sectionRules;
  std::function<void(fw::Schema&)> addState;
  std::function<void(fw::AssetStore&)> addAssets;
  std::function<void(BattleSystems&)> addSystems;
  std::int32_t seed = 0;
  core::Json runtimeConfig = core::Json::object();
};

class TurnFixture {
 public:
  explicit TurnFixture(const core::Json& runtimeConfig = core::Json::object()) : TurnFixture(TurnFixtureOptions{.runtimeConfig = runtimeConfig}) {}
  explicit TurnFixture(const TurnFixtureOptions& options)
      : battleRules(std::make_shared<TurnBattleRules>()), sectionRules(std::make_shared<TurnSectionTestRules>()) {
    BattleRules::Install(options.battleRules ? options.battleRules : battleRules);
    SectionRules::Install(options.sectionRules ? options.sectionRules : sectionRules);
    auto built = CreateBattleSchema();
    AddSkillComponents(*built);
    AddEnemyState(*built);
    AddAreaState(*built);
    AddSpawnState(*built);
    if (options.addState) options.addState(*built);
    schema = built;
    RegisterBattleAssetTypes(assets);
    if (options.addAssets) options.addAssets(assets);
    assets.LoadDirectory(std::string(BC_SOURCE_DIR) + "/content/sim");
    BattleSystems systems;
    AddTurnSectionSystems(systems);
    systems.Sections[7] = std::make_unique<PassThroughSections>(&endTurnEntries);
    if (options.addSystems) options.addSystems(systems);
    simulation = CreateBattleSimulation(schema, CreateBattleSystemList(std::move(systems)), &assets);
    fw::RunSettings settings;
    settings.PlayerCount = 2;
    settings.Seed = options.seed;
    frame = simulation->NewRun(settings, options.runtimeConfig);
    Step();  // tick 1: the section entity and the game start
    auto& g = G();
    g.GameStartState = EGameStartState::Common;
    for (int i = 0; i < 2; ++i) {
      g.Players[i] = PlayerRef::FromSlot(i);
      g.PlayData[i].IsReady = true;
      g.PlayerTurnTime[i] = FP(15);
      g.PlayerWeaponStats[i].MoveSpeed = FP(10);
      g.PlayerWeaponStats[i].MinDistance = FP(1);
      g.PlayerWeaponStats[i].MaxDistance = FP(4);
      const EntityRef hero = F().Create();
      F().Add(hero, fw::Transform2D::Create(FPVector2(FP(i == 0 ? -1 : 1), FP::_0)));
      CharacterModel m;
      m.MEntityRef = hero;
      m.MPlayerRef = g.Players[i];
      F().Add(hero, m);
      g.Characters[i] = hero;
    }
  }
  virtual ~TurnFixture() = default;

  BattleFrame& F() { return BattleFrame::Of(*frame); }
  _globals_& G() { return F().Globals(); }
  EGameTurnSection Section() { return G().TurnSection; }
  CharacterModel& Hero(int slot) { return F().Get<CharacterModel>(G().Characters[slot]); }

  void Step(const fw::DeterministicCommand* command = nullptr, int slot = 0) {
    fw::TickInput tick;
    if (command != nullptr) {
      fw::ByteWriter w;
      schema->WriteCommand(w, const_cast<fw::DeterministicCommand&>(*command));
      tick.Players[static_cast<std::size_t>(slot)].Commands.push_back(w.Take());
    }
    simulation->Step(*frame, tick, true);
    AfterStep();
  }
  // Steps until the section is current (at most limit ticks); the ticks taken.
  int StepUntil(EGameTurnSection section, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      Step();
      if (Section() == section) return n;
    }
    return -1;
  }
  // The current player's launch, a short drag straight up.
  void Launch() {
    CommandMoveToTarget c;
    c.DragStartPoint = FPVector2::Zero();
    c.DragCurrentPoint = FPVector2(FP::_0, FP(2));
    c.CommandPlayer = G().Players[G().PlayerTurn];
    Step(&c, G().PlayerTurn);
  }

  // Called after every step, to look at what it raised.
  virtual void AfterStep() {}

  template <typename E>
  std::vector<E> Raised() const {
    std::vector<E> out;
    const int slot = schema->EventSlot(fw::TypeSeq<E>());
    for (const auto& r : frame->RaisedEvents()) {
      if (r.Slot == slot) out.push_back(*static_cast<const E*>(r.Data.get()));
    }
    return out;
  }

  std::shared_ptr<TurnBattleRules> battleRules;  // the stand-ins (installed unless replaced)
  std::shared_ptr<TurnSectionTestRules> sectionRules;
  std::shared_ptr<const fw::Schema> schema;
  fw::AssetStore assets;
  int endTurnEntries = 0;
  std::unique_ptr<fw::Simulation> simulation;
  std::unique_ptr<fw::Frame> frame;
};

}  // namespace bc::sim::testing
