#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/event.h"
#include "tests/match/join_game_fixture.h"
#include "testsupport/partner_process.h"

namespace bc::match::test {

// What one client saw of a meeting, written by the partner process and
// compared by the test that started it.
struct MeetingResult {
  std::string scene;
  // The relay room the client was in when the battle began.
  std::string room;
  std::int32_t maxPlayerCount = 0;
  // The checksum of verified frame 600; none when the run never got there.
  std::optional<std::uint64_t> checksumAt600;
  // The client's matching countdown ended because the start event stopped it.
  bool countdownStopped = false;
  std::vector<std::string> toasts;
  bool disconnected = false;
  // Why the client gave up, empty when it did not.
  std::string failure;

  core::Json ToJson() const;
  static MeetingResult FromJson(const core::Json& json);
};

// Two whole clients meeting through one relay. The client's state lives in
// process-wide statics, so the partner is this test program run again as a
// second process, selecting a partner test and told its role, the relay's
// loopback endpoint and where to write its result through the environment.
// The starting test owns the relay server (on 127.0.0.1, port 0) and is the
// other client. Both step their engines paced against the wall clock, so the
// session's start time-outs on the manual clock keep their meaning while the
// other process catches up; every wait has a wall-clock bound. Each client
// is whole: the manager root from its template with the real join manager
// and popups, and recording fakes of the data, user and analytics managers.
class MeetingFixture : public JoinGameFixture {
 protected:
  static constexpr int kBattleFrame = 600;
  static constexpr auto kWallBound = std::chrono::seconds(60);

  MeetingFixture();
  ~MeetingFixture() override;

  // The role this process was started with; none in the starting test.
  static std::optional<std::string> PartnerRole();

  // Starting side: the relay on loopback, the manager's client pointed at it.
  void ListenOnLoopback();
  // Starting side: runs the partner test `testName` of the suite
  // "MeetingPartner" in a second process.
  void StartPartner(const std::string& testName, const std::string& role);
  // Starting side: steps frames until the partner has ended, then reads
  // its result; a partner still running at the bound is killed (a failure).
  std::optional<MeetingResult> AwaitPartner();
  // Starting side: the partner process ended (without waiting).
  bool PartnerEnded();

  // Partner side: points the manager's client at the starting side's relay.
  void UseStartersRelay();
  // Partner side: writes what it saw where the starting side reads it.
  void WriteResult(const MeetingResult& result) const;

  // Steps paced frames until `done` holds; false at the wall-clock bound.
  bool Until(const std::function<bool()>& done, std::chrono::seconds bound = kWallBound);
  template <typename T>
  bool UntilDone(const async::Task<T>& task) {
    return Until([&task] { return task.IsCompleted(); });
  }

  // Registers the manager's client as `accountId` and connects it.
  bool Connect(const std::string& accountId);
  // The battle the start event begins, in place of the battle scene: starts
  // the run for RelayStatics::MaxPlayerCount players and steps until frame
  // 600 is verified, answering its checksum (none on failure, with
  // `failure` saying why). The partner goes on until its verified frame
  // shows that the starting side has verified frame 600 too (it has sent
  // input beyond its own prediction window), so it may end then.
  std::optional<std::uint64_t> RunBattle(std::string& failure);

  // The player count the room's start event (code 0) carried, once it
  // arrived; whether the relay client was disconnected since the fixture began.
  std::optional<std::int32_t> startEventPlayers_;
  bool disconnected_ = false;

 private:
  void Pace();

  std::unique_ptr<testsupport::PartnerProcess> partner_;
  std::filesystem::path resultFile_;
  std::string relayEndpoint_;
  std::chrono::steady_clock::time_point pacedFrom_ = std::chrono::steady_clock::now();
  std::int64_t pacedFrames_ = 0;
  core::HandlerId startEventHandler_ = 0;
  core::HandlerId disconnectHandler_ = 0;
};

}  // namespace bc::match::test
