#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/room_keys.h"
#include "match/ui/waiting_matching_popup.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/frame_stepper.h"
#include "tests/match/join_game_fixture.h"
#include "testsupport/fake_room_code_rpcs.h"

namespace bc::match::test {

// The recorded room-code calls. With `holdDeletes` a deletion waits until
// the test lets it go, so the test can look at the client meanwhile.
class ProbedRoomCodeRpcs : public testsupport::FakeRoomCodeRpcs {
 public:
  async::Task<shell::OriginResponse> DeleteRoomCode(DeleteRoomCodeRequest request,
                                                    RpcExceptionCallback onException) override {
    auto answer = FakeRoomCodeRpcs::DeleteRoomCode(std::move(request), std::move(onException));
    if (!holdDeletes) return answer;
    held_.emplace();
    return held_->GetTask();
  }
  // Ends the deletion being held; false when none is.
  bool ReleaseDelete() {
    if (!held_) return false;
    held_->TrySetResult(shell::OriginResponse(0));
    held_.reset();
    return true;
  }
  std::vector<std::string> DeletedCodes() const {
    std::vector<std::string> codes;
    for (const auto& request : deletes) codes.push_back(request.code);
    return codes;
  }

  bool holdDeletes = false;

 private:
  std::optional<async::TaskCompletionSource<shell::OriginResponse>> held_;
};

// The join-game fixture with seats kept a minute for a dropped player and
// the waiting screen at hand. The local client "host" is connected;
// partners are raw clients.
class WaitingPopupFixture : public JoinGameFixture {
 protected:
  static constexpr const char* kCode = "0427";

  WaitingPopupFixture() {
    previousPlayerTtl_ = std::exchange(RelayServerSettings::Get().PlayerTtlSeconds, 60);
    RoomCodeRpcsPort::Set(rpcs_);
    EXPECT_EQ(RegisterAndConnect("host"), relay::DisconnectCause::None);
    popup_ = root_->popup->GetPopup<WaitingMatchingPopup>();
    subscribedBefore_ = AllSubscribed();
  }

  ~WaitingPopupFixture() override {
    RelayServerSettings::Get().PlayerTtlSeconds = previousPlayerTtl_;
    RelayStatics::CurrentRoomCode.clear();
    RelayStatics::CancellationTokenSource.reset();
  }

  // The local client opens the code room as its host and shows the screen
  // in the host state, as the room-code popup does. A `creator` names
  // another player as the room's creator, as when the master role has
  // moved to this client while the creator was away.
  void HostRoom(const std::string& creator = {}) {
    std::function<void(relay::PropertyTable&)> naming;
    if (!creator.empty()) {
      naming = [creator](relay::PropertyTable& properties) { properties.Set(PropertyId::MasterClientName, creator); };
    }
    auto join = MatchSessionManager::JoinOrCreateRoomAsync(data::EGameMode::EASY, kCode, naming);
    ASSERT_TRUE(RunUntilDone(join));
    ASSERT_TRUE(join.Result().IsSuccess);
    RelayStatics::CurrentRoomCode = kCode;
    popup_->SetInfo(kCode);
    popup_->Show();
  }

  // A partner opens the code room with these flags (its own nickname as the
  // creator's); the local client joins it and shows the screen as a guest.
  void JoinPartnersRoom(std::int32_t roomOpen, std::int32_t isPrivate) {
    Partner& host = AddPartner("p1");
    const std::string nickname = host.client->NickName();
    auto args = MatchSessionManager::CreateEnterRoomArgument(
        data::EGameMode::EASY, "match_lobby_1", true, kCode, [&](relay::PropertyTable& properties) {
          properties.Set(PropertyId::MasterClientName, nickname);
          properties.Set(std::string(MatchingSqlKey::RoomOpen), roomOpen);
          properties.Set(std::string(MatchingSqlKey::IsPrivate), isPrivate);
        });
    ASSERT_TRUE(host.client->OpCreateRoom(args.Args));
    ASSERT_TRUE(RunUntil([&host] { return host.heard.joinedRoom > 0; }));
    auto join = MatchSessionManager::JoinRoomAsync(data::EGameMode::EASY, kCode);
    ASSERT_TRUE(RunUntilDone(join));
    ASSERT_TRUE(join.Result().IsSuccess);
    popup_->Show();
  }

  // A partner ("Partner <userId>") joins the local client's code room.
  Partner& PartnerEnters(const std::string& userId) {
    Partner& partner = AddPartner(userId);
    relay::EnterRoomArgs args;
    args.RoomName = std::string("1") + kCode;
    EXPECT_TRUE(partner.client->OpJoinRoom(args));
    EXPECT_TRUE(RunUntil([&partner] { return partner.heard.joinedRoom > 0; }));
    RunFrames(3);
    return partner;
  }

  void RunMinutes(int minutes) { engine::FrameStepper(*engine_, 60.0, clock_.get()).RunFrames(minutes); }

  bool ScreenShown() const { return popup_->gameObject().activeSelf(); }
  bool InRoom() const { return RelayStatics::Client->InRoom(); }
  std::string SystemMessage() const {
    auto* system = OpenSystemPopup();
    return system != nullptr ? system->messageText->text : "";
  }
  // How many handlers the screen (and the test) added to the relay manager's events.
  std::size_t Subscribed() const { return AllSubscribed() - subscribedBefore_; }
  static std::size_t AllSubscribed() {
    return MatchSessionManager::OnCustomEventCallback().Count() + MatchSessionManager::OnPlayerEnteredRoomEvent().Count() +
           MatchSessionManager::OnPlayerLeftRoomEvent().Count() + MatchSessionManager::OnJoinedRoomEvent().Count() +
           MatchSessionManager::OnDisconnectEvent().Count() + MatchSessionManager::OnMasterClientSwitchedEvent().Count();
  }
  // Counts every final hide of the screen from now on.
  void CountHides() {
    countHide_ = [this] {
      ++hides_;
      popup_->OnHideEndEvent.Add(countHide_);
    };
    popup_->OnHideEndEvent.Add(countHide_);
  }

  WaitingMatchingPopup* popup_ = nullptr;
  std::shared_ptr<ProbedRoomCodeRpcs> rpcs_ = std::make_shared<ProbedRoomCodeRpcs>();
  int hides_ = 0;

 private:
  std::int32_t previousPlayerTtl_ = 0;
  std::size_t subscribedBefore_ = 0;
  std::function<void()> countHide_;
};

}  // namespace bc::match::test
