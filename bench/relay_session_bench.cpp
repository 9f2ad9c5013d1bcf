// A tick of two sessions whose messages go through the relay (the
// RelayCommunicator over the in-process transport, the lockstep plugin
// confirming every tick) against the same two sessions joined by the
// framework's in-process network.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/ratio_report.h"
#include "platform/async/manual_clock.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/relay_communicator.h"
#include "platform/sim_framework/session/in_process_network.h"
#include "platform/sim_framework/session/session.h"
#include "tests/platform/sim_framework/toy_game.h"

namespace {

using namespace bc;
using namespace bc::relay;

// Both devices get the same Run values and differ just in the slot they play locally, so each
// session has one local slot and gets the other's input through its communicator.
fw::SessionConfig Config(int slot) {
  fw::SessionConfig config;
  config.Run = {7, 2, 60};
  config.LocalSlots = {slot};
  return config;
}

// A device of the run: its session fed by the toy game's scripted player.
struct Device {
  // The session is declared before the driver because members are built in declaration order and
  // the driver's constructor takes the session. The session receives the communicator's address,
  // so both benchmarks declare the communicator's owner before their devices, which makes it
  // outlive them.
  Device(const fw::Simulation& sim, fw::Communicator& communicator, int slot)
      : session(sim, Config(slot), &communicator), driver(session, {slot}) {
    session.Start(core::Json::object());
  }
  fw::Session session;
  fw::toy::Driver driver;
};

// Both devices must keep verifying, or the figure measures a stall.
void CheckAdvanced(const Device& a, const Device& b, std::int64_t ticks) {
  const std::int64_t least = std::min(a.session.VerifiedTick(), b.session.VerifiedTick());
  // The slower device decides. After 1000 ticks it must have verified at least 500, or the run
  // throws. Runs of 100 ticks or fewer pass unchecked, since so short a run may end before
  // confirmations catch up.
  if (ticks > 100 && least < ticks / 2) {
    throw std::runtime_error(fmt::format("relay session bench: {} ticks stepped, {} verified", ticks, least));
  }
}

// Services both clients on every pass, even when `done` concerns one of them. `done` is tested
// first, so a condition that already holds returns without servicing. The clock is read once in
// 1024 passes, first when spins is 1023, which keeps the loop cheap; after ten seconds without
// success it throws.
template <typename Done>
void ServiceUntil(RelayClient& a, RelayClient& b, Done done, const char* what) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (std::uint32_t spins = 0; !done(); ++spins) {
    a.Service();
    b.Service();
    if ((spins & 1023u) == 1023u && std::chrono::steady_clock::now() > limit)
      throw std::runtime_error(fmt::format("relay session bench: no answer while waiting for {}", what));
  }
}

// The flag is set from the callback and never cleared, so one Seated serves for one join. RelayRun
// waits on it for the host too, whose OpCreateRoom must also end in OnJoinedRoom.
struct Seated : IRelayCallbacks {
  void OnJoinedRoom() override { joined = true; }
  bool joined = false;
};

// Two clients of one room hosted by the lockstep plugin, their run started.
struct RelayRun {
  // Declared before the server, whose options take its address, and therefore destroyed after it.
  async::ManualClock clock;
  FakeRelayServer server{[this] {
    FakeRelayServer::Options options;
    options.Name = "bench_relay_session";
    options.Timers = &clock;
    return options;
  }()};
  RelayClient hostClient, guestClient;
  Seated hostSeat, guestSeat;
  // Created once both clients are in the room. Being declared last, the links are destroyed before
  // the clients they were built on.
  std::unique_ptr<RelayCommunicator> hostLink, guestLink;

  RelayRun() {
    // Registered before the host creates the room, because the room's options ask for the plugin
    // by name.
    RegisterLockstepPlugin(server);
    const AppSettings settings{"bench", "1.0", "", server.InProcessEndpoint()};
    Enter(hostClient, hostSeat, "host", settings);
    Enter(guestClient, guestSeat, "guest", settings);
    ServiceUntil(hostClient, guestClient, [&] { return hostClient.IsConnectedAndReady() && guestClient.IsConnectedAndReady(); },
                 "the connections");
    EnterRoomArgs args;
    args.RoomName = "run";
    args.Options.MaxPlayers = 2;
    args.Options.Plugins = {kLockstepPluginName};
    hostClient.OpCreateRoom(args);
    // The room must exist before the guest joins it by name, so the host's join is awaited first.
    // The same args serve both calls.
    ServiceUntil(hostClient, guestClient, [&] { return hostSeat.joined; }, "the room");
    guestClient.OpJoinRoom(args);
    ServiceUntil(hostClient, guestClient, [&] { return guestSeat.joined; }, "the join");
    hostLink = std::make_unique<RelayCommunicator>(hostClient);
    guestLink = std::make_unique<RelayCommunicator>(guestClient);
    // Both sides ask before either is waited for, because the wait below ends when both links
    // report a confirmed start. SessionTick_Subject reads the slots after that.
    hostLink->RequestStart(2, std::nullopt);
    guestLink->RequestStart(2, std::nullopt);
    ServiceUntil(hostClient, guestClient, [&] { return hostLink->IsStartConfirmed() && guestLink->IsStartConfirmed(); },
                 "the start");
  }

  // Identity and callback target are set before Connect, so nothing reported during connecting can
  // miss the seat. A refused connection throws at once instead of running into the ten-second
  // wait.
  static void Enter(RelayClient& client, Seated& seat, const std::string& userId, const AppSettings& settings) {
    client.SetUserId(userId);
    client.SetAuthValues(AuthValues{userId, {}});
    client.SetNickName(userId);
    client.AddCallbackTarget(&seat);
    if (!client.Connect(settings)) throw std::runtime_error("relay session bench: connect refused");
  }
};

void SessionTick_Subject(benchmark::State& state) {
  const fw::Simulation sim = fw::toy::MakeSimulation();
  RelayRun run;
  // The slot comes from the link, not from the order of creation, whereas the reference run fixes
  // slots 0 and 1 itself.
  Device a(sim, *run.hostLink, run.hostLink->LocalSlot());
  Device b(sim, *run.guestLink, run.guestLink->LocalSlot());
  std::int64_t ticks = 0;
  for (auto _ : state) {
    // The communicator's owner services the client before the session steps.
    run.hostClient.Service();
    a.driver.Step();
    run.guestClient.Service();
    b.driver.Step();
    ++ticks;
  }
  // Checked after the loop, so its cost stays out of the measured time.
  CheckAdvanced(a, b, ticks);
}

void SessionTick_Reference(benchmark::State& state) {
  const fw::Simulation sim = fw::toy::MakeSimulation();
  // Declared before the devices, which keep using its endpoints until they are destroyed.
  fw::InProcessNetwork network;
  fw::InProcessNetwork::Endpoint& endA = network.AddEndpoint();
  fw::InProcessNetwork::Endpoint& endB = network.AddEndpoint();
  Device a(sim, endA, 0);
  Device b(sim, endB, 1);
  std::int64_t ticks = 0;
  for (auto _ : state) {
    a.driver.Step();
    b.driver.Step();
    ++ticks;
  }
  CheckAdvanced(a, b, ticks);
}

BENCHMARK(SessionTick_Subject)->Name("SessionTick/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(SessionTick_Reference)->Name("SessionTick/Reference")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"SessionTick", 1.5}}); }
