/*
 * Links the two processes of a meeting. The starting side opens the relay, launches the partner
 * with its settings in environment variables and reads a JSON result file after it has exited.
 * Until carries the waits on both sides, checking a condition and stepping one paced frame at a
 * time. The endpoint must be set, by ListenOnLoopback or UseStartersRelay, before Connect, and
 * ListenOnLoopback must also precede StartPartner, which passes the endpoint on.
 */
#include "tests/match/meeting_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>
#include <variant>

#include "match/room_keys.h"
#include "match/run_simulation.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/sim_runner/session_runner.h"
#include "testsupport/quick_match_tables.h"
#include "platform/engine/scene/scene.h"

namespace bc::match::test {
namespace {

// StartPartner sets these three and the partner reads them back through Variable, so both sides
// must use the same names.
constexpr const char* kRoleVariable = "BC_MEETING_ROLE";
constexpr const char* kRelayVariable = "BC_MEETING_RELAY";
constexpr const char* kResultVariable = "BC_MEETING_RESULT";

// Game time runs at most this many times faster than the wall clock: fast
// enough for a short test, slow enough that a time-out on one side's
// manual clock still leaves the other side room to answer.
constexpr double kPaceFactor = 3;

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset. The value is then copied, since getenv's pointer may not
  // outlive a change to the environment.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

core::Json MeetingResult::ToJson() const {
  core::Json json{{"scene", scene},
                  {"room", room},
                  {"maxPlayerCount", maxPlayerCount},
                  {"countdownStopped", countdownStopped},
                  {"toasts", toasts},
                  {"disconnected", disconnected},
                  {"failure", failure}};
  // Written as decimal text so that all 64 bits survive any reader's number type. Without a
  // checksum the key is left out.
  if (checksumAt600) json["checksumAt600"] = std::to_string(*checksumAt600);
  return json;
}

MeetingResult MeetingResult::FromJson(const core::Json& json) {
  MeetingResult result;
  core::ReadField(json, "scene", result.scene);
  core::ReadField(json, "room", result.room);
  core::ReadField(json, "maxPlayerCount", result.maxPlayerCount);
  core::ReadField(json, "countdownStopped", result.countdownStopped);
  core::ReadField(json, "toasts", result.toasts);
  core::ReadField(json, "disconnected", result.disconnected);
  core::ReadField(json, "failure", result.failure);
  std::string checksum;
  core::ReadField(json, "checksumAt600", checksum);
  // stoull throws on an empty string, so a result without a checksum must skip it and leave the
  // optional empty.
  if (!checksum.empty()) result.checksumAt600 = std::stoull(checksum);
  return result;
}

MeetingFixture::MeetingFixture() {
  // Each side assembles the battle before meeting, so neither keeps the
  // other waiting at the run's start; the meeting's tables then replace the
  // battle's own.
  RunSimulation::Get();
  testsupport::UseBattleTablesForQuickMatch();
  relay::RegisterLockstepPlugin(*server_);

  // Both lambdas hold `this` while the events are static, so the destructor has to remove them.
  startEventHandler_ = MatchSessionManager::OnCustomEventCallback().Add([this](const relay::EventData& event) {
    if (event.Code != RelayEventCode::GameStart) return;
    const auto* players = std::get_if<std::int32_t>(&event.Content);
    // Content of another type is stored as 0 and still counts as arrived: waits on the event end,
    // and the expected player count of 2 then fails.
    startEventPlayers_ = players != nullptr ? *players : 0;
  });
  disconnectHandler_ = MatchSessionManager::OnDisconnectEvent().Add([this](relay::DisconnectCause) { disconnected_ = true; });
}

MeetingFixture::~MeetingFixture() {
  MatchSessionManager::OnCustomEventCallback().Remove(startEventHandler_);
  MatchSessionManager::OnDisconnectEvent().Remove(disconnectHandler_);
  partner_.reset();
  // The path is set only by StartPartner. On the partner's side it stays empty, so the partner
  // does not delete its result before the starting side has read it.
  if (!resultFile_.empty()) std::filesystem::remove(resultFile_);
  // Runs still going end before the server and the links they talk through.
  auto shutdown = fw::SessionRunner::ShutdownAll();
  RunUntilDone(shutdown);
}

std::optional<std::string> MeetingFixture::PartnerRole() { return Variable(kRoleVariable); }

void MeetingFixture::ListenOnLoopback() {
  relayEndpoint_ = server_->ListenTcp();
  RelayServerSettings::Get().AppSettings.Endpoint = relayEndpoint_;
}

void MeetingFixture::StartPartner(const std::string& testName, const std::string& role) {
  // Process id and role keep test programs running side by side apart: id 4242 with role "guest"
  // gives bc-meeting-4242-guest.json.
  resultFile_ = std::filesystem::temp_directory_path() /
                ("bc-meeting-" + std::to_string(::getpid()) + "-" + role + ".json");
  // A file left by an earlier process with the same id would otherwise pass for this partner's
  // result. Removing a missing file is no error.
  std::filesystem::remove(resultFile_);
  partner_ = std::make_unique<testsupport::PartnerProcess>(
      "MeetingPartner." + testName,
      std::map<std::string, std::string>{
          {kRoleVariable, role}, {kRelayVariable, relayEndpoint_}, {kResultVariable, resultFile_.string()}});
}

// No partner counts as ended, so a wait that also watches for the partner's end cannot hang on one
// that was not started. This is polled once per frame and TryWait is asked again for the status,
// so it must go on answering after the exit.
bool MeetingFixture::PartnerEnded() { return partner_ == nullptr || partner_->TryWait().has_value(); }

std::optional<MeetingResult> MeetingFixture::AwaitPartner() {
  if (partner_ == nullptr) return std::nullopt;
  // Frames go on while waiting, so this client keeps playing its part while the partner finishes
  // its own run.
  if (!Until([this] { return PartnerEnded(); })) {
    partner_->Kill();
    ADD_FAILURE() << "the partner process did not end within " << kWallBound.count() << " s and was killed";
    return std::nullopt;
  }
  const int status = *partner_->TryWait();
  // Not fatal, so that a result written before the partner failed is still read and can say why.
  EXPECT_EQ(status, 0) << "the partner process failed";
  std::ifstream in(resultFile_);
  if (!in) {
    ADD_FAILURE() << "the partner wrote no result to " << resultFile_;
    return std::nullopt;
  }
  return MeetingResult::FromJson(core::Json::parse(in));
}

void MeetingFixture::UseStartersRelay() {
  relayEndpoint_ = Variable(kRelayVariable).value_or("");
  RelayServerSettings::Get().AppSettings.Endpoint = relayEndpoint_;
}

void MeetingFixture::WriteResult(const MeetingResult& result) const {
  const auto path = Variable(kResultVariable);
  // An ASSERT leaves only this function; the calling test carries on after it.
  ASSERT_TRUE(path.has_value()) << "no result file given";
  std::ofstream out(*path);
  out << result.ToJson().dump();
  ASSERT_TRUE(out.good()) << "the result could not be written to " << *path;
}

void MeetingFixture::Pace() {
  ++pacedFrames_;
  // The due time is reckoned from the start of the pacing, not from the last frame, so small
  // delays do not add up. With frames of 1/60 s, frame 180 is 3 s of game time and due 1 s after
  // pacedFrom_.
  const auto due = pacedFrom_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(pacedFrames_ * kFrameSeconds / kPaceFactor));
  // Returns at once when the time has passed, so a late loop runs without sleeping until it is
  // back on schedule.
  std::this_thread::sleep_until(due);
}

bool MeetingFixture::Until(const std::function<bool()>& done, std::chrono::seconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  // A wait that starts after a pause does not make up the lost frames at once.
  if (std::chrono::steady_clock::now() - pacedFrom_ >
      std::chrono::duration<double>(pacedFrames_ * kFrameSeconds / kPaceFactor) + std::chrono::milliseconds(100)) {
    // Lateness up to 100 ms is kept and caught up. With 180 frames of 1/60 s, due at 1 s, a wait
    // entered at 1.05 s keeps the schedule and one entered at 1.2 s starts a new one.
    pacedFrom_ = std::chrono::steady_clock::now();
    pacedFrames_ = 0;
  }
  // The condition comes before the deadline, so one that already holds succeeds without stepping a
  // frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Pace();
    RunFrames(1);
  }
  return true;
}

bool MeetingFixture::Connect(const std::string& accountId) {
  UserRecordsPort::Set(std::make_shared<testsupport::FixedUserRecords>(accountId));
  MatchSessionManager::RegisterRelayClient(accountId);
  auto connect = MatchSessionManager::Connect(std::string());
  // The order guards Result(), which is read only from a task that ended without an exception. A
  // connect that ends with any other cause counts as failed.
  return UntilDone(connect) && connect.IsCompletedSuccessfully() && connect.Result() == relay::DisconnectCause::None;
}

std::optional<std::uint64_t> MeetingFixture::RunBattle(std::string& failure) {
  // Takes the player count from the static, so callers must have it set from the start event
  // before they come here.
  auto start = manager_->StartSessionRunner(fw::GameMode::Multiplayer, RelayStatics::MaxPlayerCount);
  if (!UntilDone(start)) {
    failure = "the run's start never ended";
    return std::nullopt;
  }
  try {
    // Called only to rethrow a failed start, whose message then goes into `failure`.
    start.Result();
  } catch (const std::exception& error) {
    failure = std::string("the run did not start: ") + error.what();
    return std::nullopt;
  }
  fw::Game* game = RelayStatics::Runner->GetGame();
  if (game == nullptr) {
    failure = "the run started without a game";
    return std::nullopt;
  }
  std::optional<std::uint64_t> checksum;
  // The handler writes to a local by reference, so it must be removed before this function
  // returns; an early return added between here and the Remove would leave it dangling.
  const core::HandlerId handler = game->GetSession().OnVerifiedTick.Add([&checksum](const fw::Frame& frame) {
    // Matches a single frame, so the ticks run beyond it do not overwrite the checksum.
    if (frame.Number == kBattleFrame) checksum = frame.Checksum();
  });
  // The other side's input for a tick is sent when it predicts that tick,
  // at most a prediction window past the frame it has verified.
  const std::int32_t runOnTo =
      kBattleFrame + (PartnerRole() ? 2 * RelayStatics::Runner->Args().SessionConfig.MaxPredictionTicks + 1 : 0);
  const fw::Session& session = game->GetSession();
  // The starting side stops at 600. With a prediction window of 8 the partner goes on to 600 + 2 *
  // 8 + 1 = 617: the input it needed for 617 was sent when the starting side had verified at least
  // 609, so leaving now cannot hold that side short of 600.
  if (!Until([&] { return checksum.has_value() && session.VerifiedTick() >= runOnTo; })) {
    failure = "frame " + std::to_string(kBattleFrame) + " was never verified (verified " +
              std::to_string(game->GetSession().VerifiedTick()) + ")";
  }
  game->GetSession().OnVerifiedTick.Remove(handler);
  return checksum;
}

}  // namespace bc::match::test
