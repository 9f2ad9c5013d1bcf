// The skill hub's walk of one player's entries for UpdateAll_DamagedEnemy
// (80 entries of the battle's own skill kinds) against a plain loop of
// virtual calls over the same assets and entries (those of the 80 whose
// asset the battle holds).

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "bench/assembled_battle.h"
#include "bench/ratio_report.h"
#include "sim/skills/event_system_container.h"

namespace {

using namespace bc::sim;

constexpr std::size_t kEntries = 80;

struct HubFixture {
  ScriptedPlayers players{bc::bench::TheAssembledBattle().Schema(), 1};
  std::unique_ptr<bc::fw::Frame> frame = bc::bench::JoinedRun(players);
  std::vector<std::pair<const PlayerSkillBase*, PlayerSkillData*>> direct;
  bool ready = false;

  HubFixture() {
    auto& f = BattleFrame::Of(*frame);
    ready = bc::bench::FillSkillEntries(f, 0, kEntries);
    auto& skill = f.Get<PlayerSkill>(f.Globals().PlayerSkillArray[0]);
    for (const EntityRef e : skill.Entries(f)) {
      auto& d = f.Get<PlayerSkillData>(e);
      if (const auto* asset = GetPlayerSkillAsset(f, d.StringId, d.MPlayerSkillType)) direct.emplace_back(asset, &d);
    }
    ready = ready && !direct.empty();
  }
};

HubFixture& TheFixture() {
  static HubFixture fixture;
  return fixture;
}

// Times `walk(frame, enemy)` over the fixture; skipped when the battle
// holds too few skill assets.
template <typename Walk>
void TimeWalk(benchmark::State& state, Walk&& walk) {
  auto& x = TheFixture();
  if (!x.ready) return state.SkipWithError("the battle holds too few skill assets");
  auto& f = BattleFrame::Of(*x.frame);
  for (auto _ : state) {
    walk(f, EntityRef::None());
    benchmark::ClobberMemory();
  }
  state.counters["entries"] = static_cast<double>(bc::bench::SkillEntryCount(f, 0));
  state.counters["with_asset"] = static_cast<double>(x.direct.size());
}

void HubDamagedEnemy_Subject(benchmark::State& state) {
  TimeWalk(state, [](BattleFrame& f, EntityRef enemy) { EventSystemContainer::UpdateAll_DamagedEnemy(f, PlayerRef::FromSlot(0), enemy); });
}

void HubDamagedEnemy_Reference(benchmark::State& state) {
  TimeWalk(state, [](BattleFrame& f, EntityRef enemy) {
    for (const auto& [asset, data] : TheFixture().direct) asset->UpdateDamagedEnemy(f, *data, enemy);
  });
}

BENCHMARK(HubDamagedEnemy_Subject)->Name("HubDamagedEnemy/Subject");
BENCHMARK(HubDamagedEnemy_Reference)->Name("HubDamagedEnemy/Reference");

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"HubDamagedEnemy", 5.0}}); }
