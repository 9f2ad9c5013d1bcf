// The scripted two-player battle of the sample data: how many of its ticks
// run per second against real time at the tick rate, and one tick against
// one copy of a mid-battle frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "bench/ratio_report.h"
#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"
#include "sim/assembly/scripted_players.h"

namespace {

using namespace bc::sim;

constexpr double kTickNs = 1e9 / ScriptedBattle::kTickRate;

BattleAssembly& TheBattle() {
  static const auto battle = BattleAssembly::Create(BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content"));
  return *battle;
}

// A scripted battle stepped one tick at a time, started again when it ends.
struct SteppedBattle {
  std::unique_ptr<bc::fw::Frame> frame;
  std::unique_ptr<ScriptedPlayers> players;
  void Start() {
    frame = ScriptedBattle::NewRun(TheBattle(), {});
    players = std::make_unique<ScriptedPlayers>(TheBattle().Schema(), 1);
  }
  bool Ended() {
    const auto& g = BattleFrame::Of(*frame).Globals();
    return frame->Number > 0 && ((g.PlayData[0].IsDead && g.PlayData[1].IsDead) || g.TurnSection == EGameTurnSection::ResultSection);
  }
  void Step() { TheBattle().Simulation().Step(*frame, players->Next(BattleFrame::Of(*frame)), true); }
};

// The whole battle, from the joins to the result.
void WholeBattle(benchmark::State& state) {
  std::int64_t ticks = 0;
  std::ostringstream lines;
  for (auto _ : state) {
    ticks += ScriptedBattle::Run(TheBattle(), {}, lines).Ticks;
    lines.str({});
  }
  state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(ticks) / ScriptedBattle::kTickRate, benchmark::Counter::kIsRate);
}

void BattleTick_Subject(benchmark::State& state) {
  SteppedBattle b;
  b.Start();
  for (auto _ : state) {
    if (b.Ended()) {
      state.PauseTiming();
      b.Start();
      state.ResumeTiming();
    }
    b.Step();
  }
}

void BattleTick_Reference(benchmark::State& state) {
  SteppedBattle b;
  b.Start();
  for (int i = 0; i < 3000 && !b.Ended(); ++i) b.Step();
  auto copy = TheBattle().Simulation().CreateFrame();
  for (auto _ : state) {
    copy->CopyFrom(*b.frame);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(b.frame->StateByteSize());
}

BENCHMARK(WholeBattle)->Name("ScriptedBattle")->Unit(benchmark::kMillisecond);
BENCHMARK(BattleTick_Subject)->Name("BattleTick/Subject");
BENCHMARK(BattleTick_Reference)->Name("BattleTick/Reference");

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {{"BattleTick", kTickNs}}, {},
                                  {{"ScriptedBattle", "x_real_time", " real time", 1000.0}});
}
