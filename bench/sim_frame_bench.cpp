// Frame copy, serialise + checksum and an 8-tick rollback of the toy game,
// against memcpy of the same number of bytes and the 16.7 ms frame budget.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/sim_framework/session/session.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace {

using namespace bc::fw;
using namespace bc::fw::toy;

// Plays 3000 ticks of scripted input for two slots, so the benchmarks work on a frame with a
// played-out state instead of a fresh one. The simulation comes first because both frames are made
// by it.
struct World {
  Simulation sim = MakeSimulation();
  std::unique_ptr<Frame> frame;
  std::unique_ptr<Frame> copy;
  World() {
    frame = sim.NewRun({42, 2, 60}, bc::core::Json::object());
    for (std::int32_t t = 1; t <= 3000; ++t) {
      TickInput in;
      for (int slot = 0; slot < 2; ++slot) {
        ByteWriter w;
        Serializer s(w);
        ToyInput input = ScriptedInput(t, slot);
        input.Serialize(s);
        in.Players[static_cast<std::size_t>(slot)].Input = w.Take();
      }
      sim.Step(*frame, in, true);
    }
    copy = sim.CreateFrame();
    copy->CopyFrom(*frame);
  }
};
// Shared by the benchmarks and built on first use. They write to `copy` and leave `frame` at tick
// 3000, so their order does not change what they measure.
World& TheWorld() {
  static World world;
  return world;
}

void FrameCopy_Subject(benchmark::State& state) {
  auto& w = TheWorld();
  for (auto _ : state) {
    w.copy->CopyFrom(*w.frame);
    // Makes the compiler treat the copied bytes as read, so it cannot drop the copy as unused.
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(w.frame->StateByteSize());
}
void FrameCopy_Reference(benchmark::State& state) {
  const std::size_t n = TheWorld().frame->StateByteSize();
  std::vector<char> a(n, 1), b(n);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::ClobberMemory();
  }
}
void SerialiseChecksum_Subject(benchmark::State& state) {
  auto& w = TheWorld();
  for (auto _ : state) {
    auto bytes = w.frame->Serialize();
    benchmark::DoNotOptimize(bytes.data());
    benchmark::DoNotOptimize(w.frame->Checksum());
  }
}
// The yardstick is again a plain memcpy of the state's size, not another serialiser, which is why
// main gives this pair a larger figure than FrameCopy.
void SerialiseChecksum_Reference(benchmark::State& state) { FrameCopy_Reference(state); }

// One rollback: copy the verified frame and re-simulate 8 ticks.
void Rollback8_Subject(benchmark::State& state) {
  auto& w = TheWorld();
  // Prepared outside the timed loop. The inputs are for ticks 3001 to 3008, following on from the
  // 3000 ticks already played.
  std::vector<TickInput> inputs(8);
  for (int i = 0; i < 8; ++i) {
    for (int slot = 0; slot < 2; ++slot) {
      ByteWriter bw;
      Serializer s(bw);
      ToyInput input = ScriptedInput(3001 + i, slot);
      input.Serialize(s);
      inputs[static_cast<std::size_t>(i)].Players[static_cast<std::size_t>(slot)].Input = bw.Take();
    }
  }
  for (auto _ : state) {
    // Each iteration must start again from the tick 3000 state. Without this copy the second one
    // would apply the input of tick 3001 to a frame already at 3008.
    w.copy->CopyFrom(*w.frame);
    for (const auto& in : inputs) w.sim.Step(*w.copy, in, false);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(FrameCopy_Subject)->Name("FrameCopy/Subject");
BENCHMARK(FrameCopy_Reference)->Name("FrameCopy/Reference");
BENCHMARK(SerialiseChecksum_Subject)->Name("SerialiseChecksum/Subject");
BENCHMARK(SerialiseChecksum_Reference)->Name("SerialiseChecksum/Reference");
// Has no Reference partner; main gives it a fixed figure in nanoseconds, 16.7e6 for 16.7 ms.
BENCHMARK(Rollback8_Subject)->Name("Rollback8Ticks/Subject");

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {{"Rollback8Ticks", 16.7e6}}, {{"FrameCopy", 2}, {"SerialiseChecksum", 10}});
}
