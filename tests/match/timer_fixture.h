#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/table_loader.h"
#include "match/match_session_manager.h"
#include "match/matching_timer.h"
#include "match/relay_statics.h"
#include "tests/match/rooms_fixture.h"

namespace bc::match::test {

// The rooms fixture with one easy-mode row whose waiting time and minimum of
// players each test chooses, and the countdown's ticks read back from the
// structured log with their times.
class TimerFixture : public RoomsFixture {
 protected:
  static constexpr data::EGameMode kMode = data::EGameMode::EASY;

  ~TimerFixture() override {
    MatchingTimer::TryStopTimer();
    RelayStatics::ListRoomPlayer.clear();
  }

  void SetMode(std::int32_t matchWaitingTime, std::int32_t minimalUserCount) {
    data::ModeTable row;
    row.Id = static_cast<std::int32_t>(kMode);
    row.MatchWaitingTime = matchWaitingTime;
    row.MinimalUserCount = minimalUserCount;
    auto rows = std::make_shared<std::vector<data::ModeTable>>(std::vector<data::ModeTable>{row});
    auto center = std::make_shared<data::GameDataCenter>();
    center->ModeTable = data::DataContainer<data::ModeTable>(rows);
    data::TableLoader::SetGameDataCenter(center);
  }

  // The manager's client alone in a fresh code room of its own: the master.
  void HostAlone(const std::string& code = "0042") {
    ASSERT_EQ(RegisterAndConnect("host"), relay::DisconnectCause::None);
    auto host = MatchSessionManager::JoinOrCreateRoomAsync(kMode, code, nullptr);
    ASSERT_TRUE(RunUntilDone(host));
    ASSERT_TRUE(host.Result().IsSuccess);
  }

  // A partner hosts a code room that the manager's client then joins: the
  // manager's client is not the master.
  Partner& JoinPartnersRoom(const std::string& code = "0042") {
    EXPECT_EQ(RegisterAndConnect("guest"), relay::DisconnectCause::None);
    Partner& master = AddPartner("master");
    EXPECT_TRUE(master.client->OpCreateRoom(
        MatchSessionManager::CreateEnterRoomArgument(kMode, "match_lobby_1", true, code, nullptr).Args));
    EXPECT_TRUE(RunUntil([&master] { return master.client->InRoom(); }));
    auto join = MatchSessionManager::JoinRoomAsync(kMode, code);
    EXPECT_TRUE(RunUntilDone(join));
    return master;
  }

  std::shared_ptr<MatchingTimer> NewTimer() { return MatchingTimer::CreateTimer(kMode, RelayStatics::Client); }

  struct Started {
    std::shared_ptr<MatchingTimer> timer;
    async::Task<MatchingTimer::MatchingResult> run;
  };
  Started StartTimer() {
    auto timer = NewTimer();
    auto run = timer->StartMatchTimer();
    return {std::move(timer), std::move(run)};
  }

  // A partner asks to join the room that HostAlone made.
  static void JoinHostedRoom(Partner& partner) {
    relay::EnterRoomArgs byName;
    byName.RoomName = "10042";
    ASSERT_TRUE(partner.client->OpJoinRoom(byName));
  }

  // The countdown's ticks so far, each with the counter it logged.
  std::vector<StructuredLogRecorder::Record> Ticks() const { return log_->Starting("Matching... left time "); }
  std::vector<std::string> TickTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : Ticks()) texts.push_back(record.message);
    return texts;
  }
};

}  // namespace bc::match::test
