#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "data/tables/table_loader.h"
#include "match/join_game_manager.h"
#include "match/join_game_registration.h"
#include "match/room_keys.h"
#include "match/ui/matching_popup.h"
#include "match/ui/waiting_matching_popup.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/frame_stepper.h"
#include "shell/Manager/managers.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/system_popup.h"
#include "shell/shell_prefab_components.h"
#include "tests/match/rooms_fixture.h"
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

// The rooms fixture with the manager root from its template (the real join
// manager in its slot), texts that name their keys ("<key> text"), the mode
// table's easy row waiting `kWaitSeconds` for two players, seats kept a
// minute for a dropped player, and the waiting screen at hand. The local
// client "host" is connected; partners are raw clients.
class WaitingPopupFixture : public RoomsFixture {
 protected:
  static constexpr int kWaitSeconds = 5;
  static constexpr const char* kCode = "0427";

  WaitingPopupFixture() {
    auto rows = std::make_shared<std::vector<data::ModeTable>>();
    data::ModeTable easy;
    easy.Id = static_cast<std::int32_t>(data::EGameMode::EASY);
    easy.StringId = "mode_1";
    easy.MatchWaitingTime = kWaitSeconds;
    easy.MinimalUserCount = 2;
    rows->push_back(easy);
    auto center = std::make_shared<data::GameDataCenter>();
    center->ModeTable = data::DataContainer<data::ModeTable>(rows);
    data::TableLoader::SetGameDataCenter(center);

    previousPlayerTtl_ = std::exchange(RelayServerSettings::Get().PlayerTtlSeconds, 60);
    RoomCodeRpcsPort::Set(rpcs_);
    LoadTexts();

    shell::RegisterShellPrefabComponents();
    InstallJoinGame();
    RegisterWaitingMatchingPopupComponent();
    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    engine::SceneManager::DontDestroyOnLoad(*root);
    root_ = root->GetComponent<shell::Managers>();
    auto init = root_->OnInitManager();
    RunFrames(61);  // the sound manager's start waits one second
    EXPECT_TRUE(init.IsCompletedSuccessfully());

    EXPECT_EQ(RegisterAndConnect("host"), relay::DisconnectCause::None);
    popup_ = root_->popup->GetPopup<WaitingMatchingPopup>();
    subscribedBefore_ = AllSubscribed();
  }

  ~WaitingPopupFixture() override {
    RelayServerSettings::Get().PlayerTtlSeconds = previousPlayerTtl_;
    RoomCodeRpcsPort::Set(nullptr);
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
  bool MatchingShown() const { return root_->popup->GetOpenPopup<MatchingPopup>() != nullptr; }
  bool LoadingShown() const { return root_->popup->GetOpenPopup<shell::LoadingPopup>() != nullptr; }
  std::string Toast() const { return root_->toast->toast->text->text; }
  std::string SystemMessage() const {
    auto* system = root_->popup->GetOpenPopup<shell::SystemPopup>();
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

  shell::Managers* root_ = nullptr;
  WaitingMatchingPopup* popup_ = nullptr;
  std::shared_ptr<ProbedRoomCodeRpcs> rpcs_ = std::make_shared<ProbedRoomCodeRpcs>();
  int hides_ = 0;

 private:
  void LoadTexts() {
    auto asset = std::make_shared<data::LocalizationData>();
    asset->LanguagesIsoCode = {"en"};
    asset->Languages = {"English"};
    asset->FontAsset = {engine::FontAsset::Named("en-font")};
    asset->Materials.resize(1);
    data::LocalizationData::SetInstance(asset);
    std::string table = "Id,StringId,en\r\nint,string,string\r\n";
    int id = 0;
    for (const char* key : {"System", "Message_Ok", "CopySuccess", "FriendAlreadyStart", "CanceledNotEnoughUser",
                            "GameCancelMatchingMsg", "FindCoPlayer", "JoinRoomPlayer", "mode_1"}) {
      table += std::to_string(++id) + "," + key + "," + key + " text\r\n";
    }
    EXPECT_EQ(data::VLocalization::Initialize(table), "");
    data::VLocalization::ChangeLanguage("en");
  }

  std::int32_t previousPlayerTtl_ = 0;
  std::size_t subscribedBefore_ = 0;
  std::function<void()> countHide_;
};

}  // namespace bc::match::test
