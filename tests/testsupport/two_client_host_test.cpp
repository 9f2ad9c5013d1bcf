// Two whole clients in one process quick-match into one battle.
#include "testsupport/two_client_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/game_scene.h"
#include "platform/engine/journal/journal.h"

namespace bc::testsupport {
namespace {

using Transport = TwoClientHost::Transport;

constexpr std::int32_t kCheckedFrame = 300;
constexpr int kFrameBound = 60 * 60;

// What one run of the host shows: each client's verified checksum of the
// checked frame and its engine journal up to then.
struct HostRun {
  // Empty when the battle was reached; otherwise the fields below keep their defaults.
  std::string failure;
  TwoClientHost::Checksums checksums;
  // Each client's own player in the battle.
  std::int32_t playerA = 0;
  std::int32_t playerB = 0;
  std::vector<std::string> journalA;
  std::vector<std::string> journalB;
};

// Builds a fresh host for each run and destroys it on return, so the result holds copies and two
// runs share no host.
HostRun PlayOnce(Transport transport) {
  HostRun run;
  TwoClientHost host(transport);
  run.failure = host.QuickMatchIntoBattle();
  if (!run.failure.empty()) return run;
  run.playerA = host.A().Within([&] { return host.A().Scene()->PlayerRef.Value().Number; });
  run.playerB = host.B().Within([&] { return host.B().Scene()->PlayerRef.Value().Number; });
  run.checksums = host.VerifiedChecksumsAt(kCheckedFrame, kFrameBound);
  // Read after the checksum wait, so the journals include what was logged on the way to the
  // checked frame.
  run.journalA = host.A().Journal().Lines();
  run.journalB = host.B().Journal().Lines();
  return run;
}

// A failed ASSERT leaves only this function. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so
// that they stop before dereferencing an empty checksum.
void ExpectOneBattle(const HostRun& run) {
  ASSERT_EQ(run.failure, "");
  EXPECT_NE(run.playerA, run.playerB) << "both clients play the same slot";
  ASSERT_TRUE(run.checksums.a.has_value()) << "client A never verified frame " << kCheckedFrame;
  ASSERT_TRUE(run.checksums.b.has_value()) << "client B never verified frame " << kCheckedFrame;
  EXPECT_EQ(*run.checksums.a, *run.checksums.b);
}

// Empty when both are equal, else the first line where they part.
std::string FirstDifference(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  if (a == first.end() && b == second.end()) return "";
  return "line " + std::to_string(a - first.begin() + 1) + ": \"" + (a != first.end() ? *a : "<end>") + "\" vs \"" +
         (b != second.end() ? *b : "<end>") + "\"";
}

TEST(TwoClientHost, BothClientsQuickMatchIntoOneBattleAndRepeatItLineForLine) {
  const HostRun first = PlayOnce(Transport::InProcess);
  ASSERT_NO_FATAL_FAILURE(ExpectOneBattle(first));
  // Two empty journals would also compare equal below, so the first must hold something.
  EXPECT_FALSE(first.journalA.empty());
  const HostRun second = PlayOnce(Transport::InProcess);
  ASSERT_NO_FATAL_FAILURE(ExpectOneBattle(second));
  // Client A's value is enough: ExpectOneBattle has already matched A with B within each run.
  EXPECT_EQ(*second.checksums.a, *first.checksums.a);
  EXPECT_EQ(FirstDifference(first.journalA, second.journalA), "") << "client A's journal";
  EXPECT_EQ(FirstDifference(first.journalB, second.journalB), "") << "client B's journal";
}

TEST(TwoClientHost, OverLoopbackTcpTheBattleVerifiesTheSameChecksum) {
  const HostRun inProcess = PlayOnce(Transport::InProcess);
  ASSERT_NO_FATAL_FAILURE(ExpectOneBattle(inProcess));
  const HostRun tcp = PlayOnce(Transport::LoopbackTcp);
  ASSERT_NO_FATAL_FAILURE(ExpectOneBattle(tcp));
  // Only the checksums are compared between the two transports, not the journals.
  EXPECT_EQ(*tcp.checksums.a, *inProcess.checksums.a);
}

}  // namespace
}  // namespace bc::testsupport
