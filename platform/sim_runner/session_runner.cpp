/*
 * Starts, steps and shuts down simulation runs. StartAsync validates the arguments, registers a
 * runner and tries to start it at once; a networked run that the host has not confirmed is tried
 * again on later engine updates. From then on the engine's update hook polls input, advances the
 * session and notifies listeners, in that order. Listeners may shut the runners down from inside a
 * callback, so the stopped flag is checked again after calls out, and a busy runner is retired
 * instead of destroyed.
 */
#include "platform/sim_runner/session_runner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/async/task_completion_source.h"
#include "platform/async/timer_service.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "platform/engine/log_console.h"
#include "platform/sim_runner/session_callbacks.h"
#include "platform/sim_runner/session_event_delivery.h"

namespace bc::fw {
namespace {

using RunnerId = std::uint64_t;

// 3600 seconds become 3.6e9 microseconds, well within 64 bits.
constexpr double kMaxFrameSeconds = 3600;

// The impl pointer is not owned: it points into the runner beside it and stays valid when the
// entry moves.
struct Entry {
  RunnerId id;
  std::unique_ptr<SessionRunner> runner;
  SessionRunner::Impl* impl;
};

struct Registry {
  std::vector<Entry> runners;
  // Runners shut down from inside their own update (a callback or the
  // communicator's service), kept until that update has returned.
  std::vector<std::unique_ptr<SessionRunner>> retired;
  // Not owned; it must be cleared or replaced whenever the runner it points to leaves the list.
  SessionRunner* defaultRunner = nullptr;
  // Raised before use, so the first run gets 1. It is not reset with the rest of the registry, so
  // an id is not handed out again.
  RunnerId lastId = 0;
  SimulationFactory defaultFactory;
};

Registry& Runners() {
  static Registry registry;
  return registry;
}

// Null once the run has left the list, which turns a late hook call into a no-op.
SessionRunner::Impl* FindRunner(RunnerId id) {
  for (auto& entry : Runners().runners) {
    if (entry.id == id) return entry.impl;
  }
  return nullptr;
}

RunnerSessionConfig& DefaultSessionConfig() {
  static RunnerSessionConfig config;
  return config;
}

// A missing or null Seed, or a configuration that is not an object, gives 0. A wider integer keeps
// its low 32 bits: 4294967297 becomes 1.
std::int32_t SeedOf(const core::Json& runtimeConfig) {
  if (!runtimeConfig.is_object()) return 0;
  const auto it = runtimeConfig.find("Seed");
  if (it == runtimeConfig.end() || it->is_null()) return 0;
  if (!it->is_number_integer()) throw core::ArgumentException("the runtime configuration's Seed is not an integer");
  return static_cast<std::int32_t>(it->get<std::int64_t>());
}

}  // namespace

// The state of one run. Members are destroyed in reverse order, so the game goes before the
// session it points to, and the session before the simulation it was built from.
struct SessionRunner::Impl {
  StartArgs args;
  std::shared_ptr<const Simulation> simulation;
  // Shared only with the frame source handed to the communicator, which
  // must not reach a session that is gone.
  std::shared_ptr<Session> session;
  std::unique_ptr<Game> game;
  // The session is made at the start: only then does the host tell a
  // networked device which slot it plays.
  SessionConfig config;
  std::vector<int> localSlots;
  engine::Engine* engine = nullptr;
  engine::HookId hook = 0;
  bool started = false;
  bool failed = false;
  bool stopped = false;
  bool updating = false;
  bool initialised = false;
  bool resyncPending = false;
  // The verified tick the run began at; a run resumed at tick 120 counts as initialised only once
  // tick 121 or later is verified.
  std::int32_t startTick = 0;
  std::int64_t maxUpdateMicros = 0;
  // Indexed by slot, so that each local player is confirmed to listeners once per run.
  std::array<bool, kMaxPlayers> playerConfirmed{};
  async::TaskCompletionSource<void> startSource;

  // Null in a local run even if a communicator was passed, so the handshake, slot lookup and frame
  // source are all skipped there.
  NetworkCommunicator* Network() const { return args.Mode == GameMode::Multiplayer ? args.Communicator : nullptr; }

  template <typename Call>
  void Notify(Call call) {
    // The list is taken once per notification, and stopped is read before each call because the
    // previous listener may have ended the run.
    for (SessionCallbacks* callbacks : SessionCallbacks::Live()) {
      if (stopped) return;
      try {
        call(*callbacks);
      } catch (const std::exception& error) {
        engine::LogConsole::LogException(error);  // one failing listener must not starve the others or the run
      }
    }
  }
  // The callbacks components first, then the SessionEvents subscriptions.
  template <typename Call>
  void Notify(Call call, detail::RunnerCallback which, int value = 0) {
    Notify(call);
    if (!stopped) detail::NotifySubscribers(which, *game, value, stopped);
  }

  // Starts the run once the host confirmed it; throws when the start fails.
  void TryStart() {
    // Safe to repeat: it does nothing after a start or a failure, and returns without a change
    // while the host has yet to confirm.
    if (started || failed) return;
    if (Network() != nullptr && Network()->IsStartRefused()) {
      throw core::InvalidOperationException("the host refused to start this device in the run");
    }
    if (Network() != nullptr && !Network()->IsStartConfirmed()) return;
    MakeSession();
    // A device joining a run in progress starts from the frame the host
    // handed over, unless it brings one of its own.
    std::optional<std::vector<std::byte>> joinFrame;
    // The host's frame can be taken only once, so it is left alone when the caller supplied its
    // own.
    if (!args.FrameData && Network() != nullptr) joinFrame = Network()->TakeJoinFrame();
    const std::optional<std::vector<std::byte>>& frame = args.FrameData ? args.FrameData : joinFrame;
    if (frame) {
      session->StartFromSnapshot(*frame);
    } else {
      session->Start(args.RuntimeConfig);
    }
    // Set before listeners are told, so that GetGame already answers inside OnGameStarted.
    started = true;
    MarkStarted(*game);
    if (Network() != nullptr) {
      Network()->SetFrameSource([weak = std::weak_ptr<Session>(session)] {
        const auto live = weak.lock();
        return live ? live->SerializeVerified() : std::vector<std::byte>{};
      });
    }
    startTick = session->VerifiedTick();
    resyncPending = frame.has_value();
    const bool isResync = resyncPending;
    // Only the callback components hear this; RunnerCallback has no value for a started game.
    Notify([&](SessionCallbacks& c) { c.OnGameStarted(*game, isResync); });
    // Completed after the callbacks, so whoever awaits the start finds their set-up done.
    startSource.TrySetResult();
  }

  void MakeSession() {
    config.LocalSlots.clear();
    if (Network() == nullptr) {
      for (int slot = 0; slot < args.PlayerCount; ++slot) config.LocalSlots.push_back(slot);
    } else {
      const int slot = Network()->LocalSlot();
      // The slot later indexes arrays of kMaxPlayers entries. With four players, slots 0 to 3
      // pass.
      if (slot < 0 || slot >= args.PlayerCount) {
        throw core::InvalidOperationException(fmt::format("the host gave this device slot {} of {}", slot, args.PlayerCount));
      }
      config.LocalSlots = {slot};
    }
    localSlots = config.LocalSlots;
    session = std::make_shared<Session>(*simulation, config, Network());
    // The list cannot be empty: a networked run has one slot, and a local run has at least one
    // player. A local run therefore uses slot 0 as its local slot.
    game = std::make_unique<Game>(*session, localSlots.front());
    ShapeGame(*game, args.Mode == GameMode::Local, args.PlayerCount);
    // Both subscriptions are made before the session starts, so that they are in place for its
    // first tick.
    session->OnVerifiedTick.Add([this](const Frame& verified) { LogChecksum(verified); });
    session->Events().SubscribeAll(&detail::DeliverEventToSubscribers);
  }

  // Turns the engine's frame time into the session's microseconds. EngineDeltaTime follows the
  // time scale, the other modes do not, and only Default is cut to maxUpdateMicros.
  std::int64_t ElapsedMicros() const {
    const auto& time = engine->Time();
    const double seconds = args.DeltaMode == FrameDeltaMode::EngineDeltaTime ? time.DeltaTime() : time.UnscaledDeltaTime();
    // A huge time scale must not overflow the conversion; the session steps
    // a bounded number of ticks per update whatever it is given.
    const std::int64_t micros = std::llround(std::min(seconds, kMaxFrameSeconds) * 1e6);
    // A long frame (a pause, a load) must not carry more than one update's
    // worth of ticks into the session.
    return args.DeltaMode == FrameDeltaMode::Default ? std::min(micros, maxUpdateMicros) : micros;
  }

  // Marks the runner busy, so that a shutdown from inside keeps it alive.
  struct Busy {
    explicit Busy(Impl& impl) : impl_(&impl) { impl_->updating = true; }
    // Runs on early returns and exceptions too; a flag left set would keep a retired runner from
    // being freed.
    ~Busy() { impl_->updating = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    Impl* impl_;
  };

  void Update() {
    if (failed || stopped) return;
    const Busy busy(*this);
    Step();
  }

  // One engine update of the run. The order matters: input before the ticks that use it, then
  // resync, initialisation and player confirmation, and the view last, so that it sees their
  // effects.
  void Step() {
    if (!started) {
      // Lets the link make progress before the host's answer is checked.
      if (Network() != nullptr) Network()->Service();
      try {
        TryStart();
      } catch (...) {
        // Ends the attempts for good. The error goes to those awaiting the start and to the
        // console, since nobody may be waiting.
        failed = true;
        startSource.TrySetException(std::current_exception());
        engine::LogConsole::LogException(std::current_exception());
        return;
      }
      if (!started) return;
    }
    for (int slot : localSlots) Notify([&](SessionCallbacks& c) { c.OnPollInput(*game, slot); }, detail::RunnerCallback::PollInput, slot);
    // Stop clears the engine pointer that ElapsedMicros reads, so a shutdown by a poll handler
    // must end the step here.
    if (stopped) return;
    session->Update(ElapsedMicros());
    if (stopped) return;
    // Raised once, and only for a run started from a frame, when the session no longer waits for
    // records.
    if (resyncPending && !session->IsAwaitingResend()) {
      resyncPending = false;
      Notify([&](SessionCallbacks& c) { c.OnGameResynced(*game); }, detail::RunnerCallback::GameResynced);
    }
    if (!initialised && session->VerifiedTick() > startTick) {
      initialised = true;
      Notify([&](SessionCallbacks& c) { c.OnGameInitialised(*game); }, detail::RunnerCallback::GameInitialised);
    }
    if (session->VerifiedTick() > 0) {
      for (int slot : localSlots) {
        auto& confirmed = playerConfirmed[static_cast<std::size_t>(slot)];
        // Tests the verified frame, not the predicted one, so a confirmation cannot be rolled
        // back. A player already in a resumed frame is confirmed on the first update.
        if (confirmed || session->Verified().RuntimePlayer(slot) == nullptr) continue;
        confirmed = true;
        const PlayerRef player = PlayerRef::FromSlot(slot);
        Notify([&](SessionCallbacks& c) { c.OnLocalPlayerConfirmed(*game, player); },
               detail::RunnerCallback::LocalPlayerConfirmed, player.Number);
      }
    }
    // Before the first verified tick the view has nothing settled to show.
    // After it the view hears every rendered frame, stepped or not: a touch
    // lasts one frame, and a frame that stepped no tick must not lose it.
    if (initialised) Notify([&](SessionCallbacks& c) { c.OnUpdateView(*game); }, detail::RunnerCallback::UpdateView);
  }

  void LogChecksum(const Frame& verified) const {
    const std::int32_t interval = args.SessionConfig.ChecksumInterval;
    // Zero or less turns logging off; an interval of 60 logs ticks 60, 120 and so on.
    if (interval <= 0 || verified.Number % interval != 0) return;
    engine::LogConsole::Log(fmt::format("verified tick {} checksum {:016x}", verified.Number, verified.Checksum()));
  }

  void Stop() {
    stopped = true;
    // The saved engine is only compared, not used, unless it is still the current one, as it may
    // be gone by now. Clearing the pointer makes IsRunning false and a second Stop harmless.
    if (engine != nullptr && engine::Engine::Current() == engine) engine->RemovePhaseHook(hook);
    engine = nullptr;
  }
};

// Game befriends SessionRunner, so its private fields are set through this member.
void SessionRunner::ShapeGame(Game& game, bool allSlotsLocal, int playerCount) {
  game.allSlotsLocal_ = allSlotsLocal;
  game.playerCount_ = playerCount;
}

RunnerSessionConfig& RunnerSessionConfig::Default() { return DefaultSessionConfig(); }

SessionRunner::SessionRunner(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
SessionRunner::~SessionRunner() = default;

SessionRunner* SessionRunner::Default() { return Runners().defaultRunner; }

void SessionRunner::SetDefaultSimulationFactory(SimulationFactory factory) { Runners().defaultFactory = std::move(factory); }

// Not a coroutine: it runs through at once and returns a finished task, with any exception stored
// in it. Success means the runner exists, not that the run has started; WaitForStartAsync covers
// that.
async::Task<SessionRunner*> SessionRunner::StartAsync(StartArgs args) {
  try {
    if (args.Mode == GameMode::Multiplayer && args.Communicator == nullptr) {
      throw core::ArgumentException("a multiplayer run needs a communicator");
    }
    if (args.PlayerCount < 1 || args.PlayerCount > kMaxPlayers) {
      throw core::ArgumentOutOfRangeException("player count " + std::to_string(args.PlayerCount));
    }
    if (args.SessionConfig.TickRate < 1 || args.SessionConfig.TickRate > 1000000) {
      throw core::ArgumentOutOfRangeException("tick rate " + std::to_string(args.SessionConfig.TickRate));
    }
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) throw core::InvalidOperationException("no engine to step the run");
    // May refer into args, so the factory has to be called before args is moved below.
    const SimulationFactory& factory = args.Factory ? args.Factory : Runners().defaultFactory;
    if (!factory) throw core::InvalidOperationException("no simulation factory");

    auto impl = std::make_unique<Impl>();
    impl->simulation = factory();
    if (impl->simulation == nullptr) throw core::InvalidOperationException("the simulation factory made no simulation");
    SessionConfig& config = impl->config;
    config.Run = {SeedOf(args.RuntimeConfig), args.PlayerCount, args.SessionConfig.TickRate};
    config.MaxPredictionTicks = args.SessionConfig.MaxPredictionTicks;
    config.HistoryTicks = args.SessionConfig.HistoryTicks;
    // The tick length is rounded down: at 60 ticks a second it is 16666 microseconds. The upper
    // limit on the tick rate keeps it at 1 or more.
    impl->maxUpdateMicros = static_cast<std::int64_t>(config.MaxTicksPerUpdate) * (1000000 / config.Run.TickRate);
    impl->args = std::move(args);
    impl->engine = engine;
    if (impl->Network() != nullptr) {
      std::optional<ResumeFrame> resume;
      // InitialTick has a meaning only together with frame data; without it the host is told of no
      // resume.
      if (impl->args.FrameData) resume.emplace(impl->args.InitialTick);
      impl->Network()->RequestStart(impl->args.PlayerCount, resume);
    }

    auto& registry = Runners();
    const RunnerId id = ++registry.lastId;
    Impl* raw = impl.get();
    auto runner = std::make_unique<SessionRunner>(std::move(impl));
    SessionRunner* result = runner.get();
    registry.runners.push_back({id, std::move(runner), raw});
    SessionRunner* previousDefault = registry.defaultRunner;
    if (raw->args.BecomesDefault) registry.defaultRunner = result;
    try {
      // A started callback may call ShutdownAll; being busy moves this runner to the retired list,
      // which keeps raw valid for the check below.
      const Impl::Busy busy(*raw);
      raw->TryStart();
    } catch (...) {
      // Undoes the registration, so that a failed start leaves no runner behind and the earlier
      // default returns.
      registry.defaultRunner = previousDefault;
      std::erase_if(registry.runners, [id](const Entry& entry) { return entry.id == id; });
      throw;
    }
    if (raw->stopped) {  // a started callback shut the runners down
      std::erase_if(registry.retired, [result](const auto& runner) { return runner.get() == result; });
      throw core::OperationCanceledException("the runner was shut down while it started");
    }
    // Holds the id and not a pointer, so a call after the run was removed finds nothing.
    raw->hook = engine->AddPhaseHook(engine::Phase::Update, [id] {
      if (Impl* live = FindRunner(id)) live->Update();
      // Retired runners are freed here, after Update has returned and cleared its busy flag.
      std::erase_if(Runners().retired, [](const auto& runner) { return !runner->impl_->updating; });
    });
    return async::Task<SessionRunner*>::FromResult(result);
  } catch (...) {
    return async::Task<SessionRunner*>::FromException(std::current_exception());
  }
}

async::Task<void> SessionRunner::ShutdownAll() {
  auto& registry = Runners();
  // The list is emptied before any outside call, so a nested shutdown or lookup finds no runners
  // and cannot disturb this loop.
  auto runners = std::move(registry.runners);
  registry.runners.clear();
  registry.defaultRunner = nullptr;
  for (auto& entry : runners) {
    entry.impl->Stop();
    // A local run sends nothing through its communicator, but the
    // communicator still ends its link (the relay client) here.
    if (NetworkCommunicator* network = entry.impl->args.Communicator) {
      try {
        // Withdrawn before the link closes, so the communicator no longer holds this run's frame
        // source.
        network->SetFrameSource({});
        network->OnShutdown();
      } catch (const std::exception& error) {
        engine::LogConsole::LogException(error);  // the other runners still shut down
      }
    }
    // Destroying it now would free the object whose method is still on the call stack.
    if (entry.impl->updating) registry.retired.push_back(std::move(entry.runner));
  }
  runners.clear();
  co_return;
}

// Whichever comes first, the start's outcome or the timer, settles the result. A time-out ends
// only the wait; the run may still start later. A start already settled is returned at once,
// whatever the time-out.
async::Task<void> SessionRunner::WaitForStartAsync(std::chrono::milliseconds timeout) {
  auto start = impl_->startSource.GetTask();
  if (start.IsCompleted()) return start;
  if (timeout.count() < 0) {
    return async::Task<void>::FromException(std::make_exception_ptr(core::ArgumentOutOfRangeException("negative start time-out")));
  }
  async::TaskCompletionSource<void> result;
  const async::Timer timer = async::TimerService::Default().Schedule(timeout, [result, timeout] {
    result.TrySetException(core::TimeoutException(fmt::format("the run did not start within {} ms", timeout.count())));
  });
  // The continuation is stored with this state, so a strong pointer in it would keep the state
  // alive through itself.
  std::weak_ptr<async::detail::TaskState<void>> state = start.StatePtr();
  start.StatePtr()->OnCompleted(
      [result, timer, state] {
        timer.Cancel();
        const auto done = state.lock();
        if (done == nullptr || done->Status() == async::TaskStatus::Succeeded) {
          result.TrySetResult();
        } else {
          result.TrySetException(done->Error());
        }
      },
      nullptr);
  return result.GetTask();
}

Game* SessionRunner::GetGame() { return impl_->started ? impl_->game.get() : nullptr; }

// Stop clears the engine, so this turns false at shutdown although started stays true.
bool SessionRunner::IsRunning() const { return impl_->started && impl_->engine != nullptr; }

const StartArgs& SessionRunner::Args() const { return impl_->args; }

namespace {

const core::StaticReset kResetRunners{"fw.SessionRunner", [] {
  auto& registry = Runners();
  // Stopped before being destroyed, so that no engine hook remains. Unlike ShutdownAll, this does
  // not notify the communicators.
  for (auto& entry : registry.runners) entry.impl->Stop();
  registry.runners.clear();
  registry.retired.clear();
  registry.defaultRunner = nullptr;
  registry.defaultFactory = {};
  DefaultSessionConfig() = RunnerSessionConfig{};
}, core::MovesEach(Runners, DefaultSessionConfig)};

}  // namespace

}  // namespace bc::fw
