#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/manual_clock.h"
#include "platform/async/task.h"
#include "platform/core/client_scope.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/relay/fake_relay_server.h"

namespace bc::battle {
class GameScene;
}
namespace bc::fw {
class Game;
class SessionRunner;
}  // namespace bc::fw
namespace bc::engine {
class Journal;
}
namespace bc::shell {
class Managers;
}
namespace bc::match {
class JoinGameManager;
}

namespace bc::testsupport {

class RecordingDataManager;
class RecordingUserManager;
class RecordingEventLogManager;
class RecordingLoginManager;
class FakeCreateRoomRpc;
class FakeRoomCodeRpcs;

// Two whole clients in one process, meeting through one fake relay server
// and playing one battle. Each client owns its engine and main-thread
// queue, its scenes and manager root (from its template, with recording
// data, user, login and analytics managers), its preferences folder, its
// engine random seed and every per-client process-wide static, all held in
// its ClientScope and swapped in around everything it runs. Both run on one
// manual clock: Step moves it on by one frame, then runs client A's frame,
// then B's. The battle is the authored battle scene on the sample content.
class TwoClientHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  enum class Transport {
    InProcess,
    // The relay on 127.0.0.1, port 0; the server and the links talk on I/O
    // threads, so frames are paced against the wall clock (at most
    // kTcpPaceFactor times faster) for the start's manual-clock time-outs.
    LoopbackTcp,
  };
  static constexpr double kTcpPaceFactor = 3;
  // The quick match's room seed, pinned once the first client is in its room.
  static constexpr std::int32_t kBattleSeed = 27;

  class Client {
   public:
    const std::string& Account() const { return account_; }
    engine::Engine& Engine() const { return *engine_; }
    engine::Journal& Journal() const;
    shell::Managers& Root() const { return *root_; }
    match::JoinGameManager& Join() const;
    RecordingDataManager& Data() const { return *data_; }
    RecordingUserManager& User() const { return *user_; }
    // Read inside this client's scope (Within); none before the battle.
    battle::GameScene* Scene() const;
    fw::SessionRunner* Runner() const;
    fw::Game* Game() const;
    std::string ActiveScene() const;

    // Runs `work` inside this client's scope and answers its result. Not
    // from inside another client's scope.
    template <typename Work>
    auto Within(Work&& work) {
      core::ClientScope::Inside inside(scope_);
      return work();
    }
    bool IsEntered() const { return scope_.IsEntered(); }

   private:
    friend class TwoClientHost;
    explicit Client(std::string account) : account_(std::move(account)) {}

    std::string account_;
    core::ClientScope scope_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    shell::Managers* root_ = nullptr;
    RecordingDataManager* data_ = nullptr;
    RecordingUserManager* user_ = nullptr;
    RecordingEventLogManager* events_ = nullptr;
    RecordingLoginManager* login_ = nullptr;
    std::shared_ptr<FakeCreateRoomRpc> rooms_;
    std::shared_ptr<FakeRoomCodeRpcs> codes_;
    // The client's own flows the host started (its quick match).
    std::vector<async::Task<void>> tasks_;
  };

  explicit TwoClientHost(Transport transport = Transport::InProcess);
  ~TwoClientHost();
  TwoClientHost(const TwoClientHost&) = delete;
  TwoClientHost& operator=(const TwoClientHost&) = delete;

  Client& A() { return *a_; }
  Client& B() { return *b_; }

  // Called inside each client's scope after each of its frames, so a
  // scripted player or a picture writer can act on what it shows.
  using FrameHook = std::function<void(Client&)>;
  void SetFrameHook(FrameHook hook) { hook_ = std::move(hook); }

  // One frame of the clock, then A's frame, then B's, `frames` times.
  void Step(int frames = 1);
  // Steps until `done` holds (tested, outside both scopes, before each
  // frame); false at the bound.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);

  // Both clients connect and press the lobby's quick play (easy mode): A
  // first, creating the room and counting down alone (its seed pinned to
  // kBattleSeed); B once A waits.
  // Steps until both show the battle scene with a started run and their
  // local player confirmed. Empty when it got there, else what did not.
  std::string QuickMatchIntoBattle(int maxFrames = 60 * 60);

  // The checksum each client verified for frame `number`, stepping until
  // both have verified it. Empty optional for a client that never did.
  struct Checksums {
    std::optional<std::uint64_t> a;
    std::optional<std::uint64_t> b;
  };
  Checksums VerifiedChecksumsAt(std::int32_t number, int maxFrames);

  relay::FakeRelayServer& Server() { return *server_; }
  bool Logged(const std::string& text) const { return capture_.Contains(text); }

 private:
  void MakeClient(Client& client);
  void DropClient(Client& client);
  void Frame(Client& client);
  void Pace();

  Transport transport_;
  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  engine::LogCapture capture_;
  std::unique_ptr<relay::FakeRelayServer> server_;
  std::unique_ptr<Client> a_;
  std::unique_ptr<Client> b_;
  FrameHook hook_;
  std::chrono::steady_clock::time_point pacedFrom_ = std::chrono::steady_clock::now();
  std::int64_t pacedFrames_ = 0;
};

}  // namespace bc::testsupport
