// The per-rendered-frame cost of the rejoin snapshot on a frame that is not
// saved (a connection check and a remainder test) against an empty call of
// the same shape, in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/ratio_report.h"
#include "match/simulation_snapshot_utils.h"
#include "platform/async/manual_clock.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/relay_client.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/ecs/system.h"

namespace {

using namespace bc;

// A client in a room of an in-process relay, and a verified frame that is
// not on the save interval.
struct InRoom {
  async::ManualClock clock;
  std::unique_ptr<relay::FakeRelayServer> server;
  relay::RelayClient client;
  fw::Simulation simulation{std::make_shared<fw::Schema>(), std::make_shared<fw::SystemList>()};
  std::unique_ptr<fw::Frame> frame = simulation.CreateFrame();

  InRoom() {
    relay::FakeRelayServer::Options options;
    options.Name = "bench_snapshot";
    options.Timers = &clock;
    server = std::make_unique<relay::FakeRelayServer>(options);
    client.SetUserId("a");
    client.SetAuthValues(relay::AuthValues{"a", {}});
    if (!client.Connect(relay::AppSettings{"bench", "1.0", "", server->InProcessEndpoint()})) {
      throw std::runtime_error("snapshot bench: connect refused");
    }
    ServiceUntil([this] { return client.IsConnectedAndReady(); });
    relay::EnterRoomArgs args;
    args.RoomName = "bench_room";
    client.OpCreateRoom(args);
    ServiceUntil([this] { return client.InRoom(); });
    frame->Number = match::SimulationSnapshotUtils::SaveIntervalFrames + 1;
  }

  template <typename Done>
  void ServiceUntil(Done done) {
    for (int spins = 0; !done(); ++spins) {
      if (spins > 100000) throw std::runtime_error("snapshot bench: the relay did not answer");
      client.Service();
    }
  }
};

__attribute__((noinline)) void EmptyCall(const relay::RelayClient* client, const fw::Frame* frame) {
  benchmark::DoNotOptimize(client);
  benchmark::DoNotOptimize(frame);
}

void SnapshotNotSaved_Subject(benchmark::State& state) {
  InRoom room;
  const relay::RelayClient* client = &room.client;
  const fw::Frame* frame = room.frame.get();
  for (auto _ : state) {
    benchmark::DoNotOptimize(client);
    match::SimulationSnapshotUtils::OnSaveLocalFrameSnapshot(client, frame);
  }
}

void SnapshotNotSaved_Reference(benchmark::State& state) {
  InRoom room;
  const relay::RelayClient* client = &room.client;
  const fw::Frame* frame = room.frame.get();
  for (auto _ : state) {
    benchmark::DoNotOptimize(client);
    EmptyCall(client, frame);
  }
}

BENCHMARK(SnapshotNotSaved_Subject)->Name("SnapshotNotSaved/Subject");
BENCHMARK(SnapshotNotSaved_Reference)->Name("SnapshotNotSaved/Reference");

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"SnapshotNotSaved", 2}}); }
