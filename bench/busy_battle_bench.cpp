// One tick of a busy battle frame (40 or 60 enemies, the counts the battle
// reaches, 30 enemy shots, 8 minions, 4 areas and 30 skill entries a
// player, the first hero on its way) that late input forces to roll back 8
// ticks: the verified frame is copied back, the 8 ticks are stepped again
// and then the new one. Given as a share of the 16.7 ms frame budget, and
// against one copy and one tick of the same frame without the rollback.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/assembled_battle.h"
#include "bench/ratio_report.h"
#include "data/tables/rows/battle_object_rows.h"
#include "data/tables/rows/enemy_rows.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/areas/aoe_model.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/minions/minion_frame.h"
#include "sim/minions/minion_model.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/asset_getter.h"

namespace {

using namespace bc::sim;
using bc::bench::TheAssembledBattle;

// Keeps two frames per enemy count: a prepared one, filled during construction and only read by
// the timed loops, and a scratch one the loops overwrite with a copy of it. The prepared frame is
// stepped to the control section, given its extra units and skill entries, then stepped on
// scripted input until that section ends. A setup failure is kept as text and turns into a skipped
// benchmark before timing starts. Subject and reference of one count share the prepared frame, so
// they differ only in how many ticks they step.
constexpr int kEnemyCounts[] = {40, 60};
constexpr int kProjectiles = 30;
constexpr int kMinions = 8;
constexpr int kAreas = 4;
constexpr std::size_t kSkillEntries = 30;
constexpr int kRollbackTicks = 8;
constexpr double kFrameBudgetNs = 1e9 / 60;

// Fills a grid row by row, 3 units apart, from x = -12 and y = y0. Spot(10, 9, 2) is column 1 of
// row 1, so (-9, 5). The callers' y0 values keep enemies (2 and up), minions (-6) and areas (-10)
// on separate rows.
FPVector2 Spot(int i, int perRow, int y0) { return FPVector2(FP(-12 + (i % perRow) * 3), FP(y0 + (i / perRow) * 3)); }

FPVector2 PositionOf(BattleFrame& f, EntityRef e) { return f.Get<bc::fw::Transform2D>(e).Position; }

void AddEnemies(BattleFrame& f, int count) {
  const auto row = bc::data::TableLoader::GetTable<bc::data::EnemyTable>(1);
  const auto* prototype = AssetGetter::GetEnemyPrototype(f, 1);
  // Starts at the number of enemies already in the frame, so count is a total: with 4 present and
  // 40 asked for, 36 are added, at spots 4 to 39. A missing table row or prototype adds none.
  for (int i = static_cast<int>(EnemyFrame::GetFilterEnemy(f).size()); i < count && row && prototype; ++i) {
    const EntityRef e = EnemyFrame::CreateEnemy(f, *prototype);
    // The prototype may already have brought these components, so each is added only when absent;
    // the calls below need both.
    if (!f.Has<bc::fw::Transform2D>(e)) f.Add<bc::fw::Transform2D>(e);
    if (!f.Has<EnemyModel>(e)) f.Add<EnemyModel>(e);
    f.Get<bc::fw::Transform2D>(e).Teleport(f.Number, Spot(i, 9, 2), FP::_0);
    EnemyModelOps::SetDefaultState(f, e, *row, 1, 1);
  }
}

void AddShots(BattleFrame& f) {
  const auto enemies = EnemyFrame::GetFilterEnemy(f);
  const FPVector2 hero = PositionOf(f, f.Globals().Characters[0]);
  // The cap of 90 tries ends the loop when ids have no row or prototype, since such a try adds no
  // shot. At one shot per spawn, three usable ids of the nine are enough: ten passes of three make
  // 30. The check for no enemies also guards the modulo that picks the shooter, so enemies have to
  // be added first.
  for (int i = 0; f.ComponentCount<ProjectileComp>() < kProjectiles && i < 3 * kProjectiles && !enemies.empty(); ++i) {
    const std::int32_t id = 1 + i % 9;
    const auto row = bc::data::TableLoader::GetTable<bc::data::ProjectileTable>(id);
    const auto* prototype = AssetGetter::GetProjectileEntityPrototype(f, id);
    if (!row || prototype == nullptr) continue;
    const EntityRef shooter = enemies[static_cast<std::size_t>(i) % enemies.size()];
    const auto info = ProjectileFrame::GetProjectileInfo(f, *row, EUnitType::Enemy, shooter, PositionOf(f, shooter), hero,
                                                         EntityRef::None(), false);
    ProjectileFrame::SpawnProjectile(f, *prototype, info);
  }
}

void AddMinions(BattleFrame& f) {
  // A schema without this component gets no minions, and Counters then reports -1 instead of a
  // count.
  if (f.GetSchema().ComponentSlotByName("MinionModel") < 0) return;
  const auto* prototype = AssetGetter::GetMinionEntityPrototype(f, "MN_000001");
  for (int i = 0; i < kMinions && prototype != nullptr; ++i) {
    const EntityRef m = MinionFrame::CreateMinion(f, *prototype);
    if (!f.Has<bc::fw::Transform2D>(m)) f.Add<bc::fw::Transform2D>(m);
    f.Get<bc::fw::Transform2D>(m).Position = Spot(i, 8, -6);
    MinionModel model;
    // Id and owner alternate together: even i gives id 1 to slot 0, odd i gives id 2 to slot 1,
    // four minions each.
    model.Id = 1 + i % 2;
    model.MEntityRef = m;
    model.MPlayerRef = PlayerRef::FromSlot(i % 2);
    f.Add(m, model);
    // Called on the component fetched back from the frame, not on the local model, so it works on
    // the stored state.
    f.Get<MinionModel>(m).Create(f);
  }
}

void AddAreas(BattleFrame& f) {
  for (int i = 0; i < kAreas; ++i) {
    const EntityRef e = f.Create();
    f.Add(e, bc::fw::Transform2D::Create(Spot(i, 4, -10)));
    f.Add<AOEModel>(e).SetDefaultSetting(f, e, f.Globals().Characters[i % 2], 1 + i);
  }
}

// The busy frame, one tick after the first hero's launch was taken.
struct BusyBattle {
  explicit BusyBattle(int enemies);

  ScriptedPlayers players{TheAssembledBattle().Schema(), 1};
  // Members are initialised in declaration order, so players has to stay above this line. The
  // constructor body goes on drawing input from the same players object.
  std::unique_ptr<bc::fw::Frame> verified = bc::bench::JoinedRun(players);
  std::unique_ptr<bc::fw::Frame> work = TheAssembledBattle().Simulation().CreateFrame();
  std::string problem;

  void StepWork(int ticks) {
    // Steps on empty input and passes false as the last argument, where the steps that build the
    // prepared frame pass true.
    for (int i = 0; i < ticks; ++i) TheAssembledBattle().Simulation().Step(*work, {}, false);
  }
  void Counters(benchmark::State& state);
};

BusyBattle::BusyBattle(int enemies) {
  auto& f = BattleFrame::Of(*verified);
  const auto& sim = TheAssembledBattle().Simulation();
  const auto& g = f.Globals();
  // g refers to the frame's own globals, so the condition sees what each step changed. The tick
  // limit turns a battle that never gets there into a reported problem instead of an endless loop.
  for (int i = 0; i < 3000 && !(g.TurnSection == EGameTurnSection::ControlSection && g.IsCanControl); ++i) sim.Step(f, {}, true);
  if (g.TurnSection != EGameTurnSection::ControlSection) problem = "the battle never reached its first control section";
  AddEnemies(f, enemies);
  AddShots(f);
  AddMinions(f);
  AddAreas(f);
  for (int slot = 0; slot < ScriptedPlayers::kPlayers; ++slot) {
    if (!bc::bench::FillSkillEntries(f, slot, kSkillEntries)) problem = "the battle holds no ability assets";
    // Comes after the fill, so the slot's new entries are in place when its abilities are
    // initialised.
    EventSystemContainer::AllAbility_OnInitialize(f, PlayerRef::FromSlot(slot));
  }
  // Scripted input starts here; the loop stops at the first tick outside the control section,
  // which is the state every timed iteration starts from.
  for (int i = 0; i < 120 && g.TurnSection == EGameTurnSection::ControlSection; ++i) sim.Step(f, players.Next(f), true);
  if (g.TurnSection == EGameTurnSection::ControlSection) problem = "the first hero never set off";
}

void BusyBattle::Counters(benchmark::State& state) {
  auto& f = BattleFrame::Of(*verified);
  state.counters["enemies"] = static_cast<double>(EnemyFrame::GetFilterEnemy(f).size());
  state.counters["shots"] = static_cast<double>(f.ComponentCount<ProjectileComp>());
  // -1 means the schema has no such component, which keeps it apart from a real count of 0.
  state.counters["minions"] = f.GetSchema().ComponentSlotByName("MinionModel") < 0 ? -1.0 : f.ComponentCount<MinionModel>();
  state.counters["areas"] = static_cast<double>(f.ComponentCount<AOEModel>());
  state.counters["skills_p1"] = static_cast<double>(bc::bench::SkillEntryCount(f, 0));
}

// One busy frame per enemy count, built on first use.
BusyBattle& TheBusyBattle(int enemies) {
  static std::map<int, std::unique_ptr<BusyBattle>> battles;
  // A first lookup inserts a null pointer, which the next line fills. A battle with a problem
  // stays in the map too, so its second benchmark skips without building it again.
  auto& b = battles[enemies];
  if (!b) b = std::make_unique<BusyBattle>(enemies);
  return *b;
}

void BusyTick_Subject(benchmark::State& state, int enemies) {
  auto& b = TheBusyBattle(enemies);
  if (!b.problem.empty()) return state.SkipWithError(b.problem.c_str());
  for (auto _ : state) {
    // Part of the timed work, and also what makes iterations alike: each one starts again from the
    // same tick.
    b.work->CopyFrom(*b.verified);
    b.StepWork(kRollbackTicks + 1);
  }
  b.Counters(state);
}

void BusyTick_Reference(benchmark::State& state, int enemies) {
  auto& b = TheBusyBattle(enemies);
  if (!b.problem.empty()) return state.SkipWithError(b.problem.c_str());
  for (auto _ : state) {
    b.work->CopyFrom(*b.verified);
    // With copy cost C and an even tick cost T, the ratio is (C + 9T) / (C + T), so it stays below
    // 9 and falls as the copy grows dearer.
    b.StepWork(1);
  }
}

// The 8 is literal text and does not follow kRollbackTicks. For 40 the result is
// BusyTickRollback8_40enemies.
std::string OpName(int enemies) { return "BusyTickRollback8_" + std::to_string(enemies) + "enemies"; }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, double>> budgets;
  for (const int enemies : kEnemyCounts) {
    // The trailing argument is handed on to the function as its enemies parameter. Both names and
    // the budget entry are built from OpName so that their common part stays equal.
    benchmark::RegisterBenchmark((OpName(enemies) + "/Subject").c_str(), BusyTick_Subject, enemies);
    benchmark::RegisterBenchmark((OpName(enemies) + "/Reference").c_str(), BusyTick_Reference, enemies);
    budgets.emplace_back(OpName(enemies), kFrameBudgetNs);
  }
  return bc::bench::RunWithRatios(argc, argv, budgets, {});
}
