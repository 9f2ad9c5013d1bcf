#include "shell/System/error_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/localisation/v_localization.h"
#include "platform/async/forget.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "shell/Common/global_statics.h"
#include "shell/Scene/client_scenes.h"
#include "shell/Scene/scene_changer.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/system_popup.h"
#include "support/log/vlog_impl.h"
#include "testsupport/recording_session_ports.h"
#include "tests/shell/UI/Popup/popup_texts_fixture.h"

namespace bc::shell {
namespace {

using backend::NimbrelErrorCode;
using backend::NimWebSocketCloseDescription;
using relay::DisconnectCause;
using G = GameErrorCode;

// Every key the presenter looks up reads "<key> text", so a shown text names its key.
constexpr const char* kKeys[] = {
    "System", "Message_Ok", "No", "TryAgain", "NotEnoughResource", "NotEnoughStamina", "NotEnoughDiamond",
    "NotEnoughGold", "AlreadyMaxLevel", "AlreadyGetAllRewards", "AlreadyGetReward", "NotReadyAdvertisement",
    "FailAdvertisement", "InvalidRoomCode", "CanceledNotEnoughUser", "NetworkErrorReturnTitle",
    "NetworkConnectError", "ServerConnectError", "NewResourceDownload", "ForceUpdate", "ErrorApplicationQuit",
    "LinkFail", "InvalidUserName", "InvalidUserAccountId", "DuplicateUserName", "OverLimitLengthUserName",
    "InValidRequest", "SoldOutProduct", "message_error_platform_link_failed", "ServerMaintenance",
    "GameCancelMatchingMsg", "FriendAlreadyStart", "GameStartFriendNone", "ErrorCodeDuplicatedLogin", "KickUser"};

std::string Text(const std::string& key) { return key + " text"; }

class ErrorSystemTest : public test::PopupTextsFixture {
 protected:
  ErrorSystemTest() {
    RegisterClientScenes();
    std::string table = "Id,StringId,en\r\nint,string,string\r\n";
    int id = 0;
    for (const char* key : kKeys) table += std::to_string(++id) + "," + key + "," + Text(key) + "\r\n";
    EXPECT_EQ(data::VLocalization::Initialize(table), "");
    data::VLocalization::ChangeLanguage("en");
    MatchSessionPort::Set(match_);
    SessionShutdownPort::Set(shutdown_);
  }

  std::string Toast() const { return root_.toast->toast->text->text; }
  void ClearToast() { root_.toast->toast->text->text.clear(); }
  SystemPopup* OpenSystemPopup() const { return root_.popup->GetOpenPopup<SystemPopup>(); }
  std::string PopupMessage() const { return OpenSystemPopup() ? OpenSystemPopup()->messageText->text : ""; }
  bool LoadingShown() const { return root_.popup->GetOpenPopup<LoadingPopup>() != nullptr; }
  void Answer(bool confirm) {
    SystemPopup* popup = OpenSystemPopup();
    ASSERT_NE(popup, nullptr);
    (confirm ? popup->confirmButton : popup->cancelButton)->Click();
    RunFrames(2);
  }
  void StartInLobby() {
    async::Forget(SceneChanger::MoveScene("LobbyScene", false));
    EXPECT_EQ(SceneAfterFrames(), "LobbyScene");
  }
  // Scene moves take a few frames to finish.
  std::string SceneAfterFrames() {
    RunFrames(10);
    return SceneChanger::CurrentScene();
  }
  std::vector<engine::LogEntry> ErrorsFromThrow() const {
    std::vector<engine::LogEntry> found;
    for (const auto& entry : capture_.Entries()) {
      if (entry.severity == engine::LogSeverity::Error && support::CallerMemberName(entry.location) == "Throw") {
        found.push_back(entry);
      }
    }
    return found;
  }

  std::shared_ptr<testsupport::RecordingMatchSession> match_ = std::make_shared<testsupport::RecordingMatchSession>();
  std::shared_ptr<testsupport::RecordingSessionShutdown> shutdown_ =
      std::make_shared<testsupport::RecordingSessionShutdown>();
};

enum class Shown { Nothing, Toast, Popup, ErrorLog };

struct ThrowCase {
  G code;
  Shown shown;
  std::string key;  // the toast's or popup's key, or the start of the log line
};

TEST_F(ErrorSystemTest, ThrowReactsToEveryCodeByItsTable) {
  const std::vector<ThrowCase> cases{
      {G::Fatal, Shown::Toast, "TryAgain"},
      {G::Success, Shown::Nothing, ""},
      {G::TryAgain, Shown::Toast, "TryAgain"},
      {G::NotEnoughResource, Shown::Toast, "NotEnoughResource"},
      {G::NotEnoughStamina, Shown::Toast, "NotEnoughStamina"},
      {G::NotEnoughDiamond, Shown::Toast, "NotEnoughDiamond"},
      {G::NotEnoughGold, Shown::Toast, "NotEnoughGold"},
      {G::AlreadyMaxLevel, Shown::Toast, "AlreadyMaxLevel"},
      {G::AlreadyGetAllRewards, Shown::Toast, "AlreadyGetAllRewards"},
      {G::AlreadyGetReward, Shown::Toast, "AlreadyGetReward"},
      {G::BanUser, Shown::Nothing, ""},
      {G::NotReadyAdvertisement, Shown::Toast, "NotReadyAdvertisement"},
      {G::IsNoHaveGetResponseMethod, Shown::ErrorLog, "Error : IsNoHaveGetResponseMethod"},
      {G::AlreadyCompleteTutorialType, Shown::Nothing, ""},
      {G::FailAdvertisement, Shown::Toast, "FailAdvertisement"},
      {G::InvalidRoomCode, Shown::Toast, "InvalidRoomCode"},
      {G::CanceledNotEnoughUser, Shown::Toast, "CanceledNotEnoughUser"},
      {G::GameCancelMatching, Shown::Toast, "CanceledNotEnoughUser"},
      {G::InValidRegion, Shown::Nothing, ""},
      {G::NotFoundTable, Shown::ErrorLog, "GameErrorCode.NotFoundTable + {\"errorCode\":3000,\"Ok\":false,\"GameErrorCode\":3000}"},
      {G::InvalidTable, Shown::ErrorLog, "GameErrorCode.InvalidTable + {\"errorCode\":3001,\"Ok\":false,\"GameErrorCode\":3001}"},
      {G::CachedEndGameData, Shown::Nothing, ""},
      {G::NeedToTitle, Shown::Popup, "NetworkErrorReturnTitle"},
      {G::InvalidPlayerRef, Shown::Nothing, ""},
      {G::NetworkConnectError, Shown::Popup, "NetworkConnectError"},
      {G::ServerConnectError, Shown::Popup, "ServerConnectError"},
      {G::TimeOut, Shown::Nothing, ""},
      {G::NewResourceDownload, Shown::Popup, "NewResourceDownload"},
      {G::ForceUpdate, Shown::Popup, "ForceUpdate"},
      {G::ErrorApplicationQuit, Shown::Popup, "ErrorApplicationQuit"},
      {G::LinkFail, Shown::Toast, "LinkFail"},
      {G::InvalidUserName, Shown::Toast, "InvalidUserName"},
      {G::InvalidUserAccountId, Shown::Toast, "InvalidUserAccountId"},
      {G::DuplicateUserName, Shown::Toast, "DuplicateUserName"},
      {G::OverLimitLengthUserName, Shown::Toast, "OverLimitLengthUserName"},
      {G::InvalidWeaponId, Shown::Nothing, ""},
      {G::NoHaveWeapon, Shown::Nothing, ""},
      {G::InValidRequest, Shown::Toast, "InValidRequest"},
      {G::InvalidGamePassId, Shown::Nothing, ""},
      {G::NotPremiumActivated, Shown::Nothing, ""},
      {G::AlreadyPremiumActivated, Shown::Nothing, ""},
      {G::NeedToPrevReward, Shown::Nothing, ""},
      {G::NotEnoughPassExp, Shown::Nothing, ""},
      {G::NotFoundDB, Shown::ErrorLog, "GameErrorCode.NotFoundDB + {\"errorCode\":7000,\"Ok\":false,\"GameErrorCode\":7000}"},
      {G::SoldOutProduct, Shown::Toast, "SoldOutProduct"},
      {G::NotVipUser, Shown::Nothing, ""},
      {G::NotAbleResetShopId, Shown::Nothing, ""},
      {G::NotEnoughResetCount, Shown::Nothing, ""},
      {G::NotReachedRemainTime, Shown::Nothing, ""},
  };
  const std::vector<G> without_reaction{G::AlreadyDeadUser,       G::MatchingCancelled, G::TitleLogin,
                                        G::RequestedSameUserName, G::AlreadyHaveWeapon, G::NotEnoughClearWave,
                                        G::NotFirstPurchase};
  ASSERT_EQ(cases.size() + without_reaction.size(), core::MembersOf<G>().size());

  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(core::EnumToString(c.code));
    ClearToast();
    capture_.Clear();
    const OriginResponse response(core::ToUnderlying(c.code));
    auto answer = ErrorSystem::Throw(c.code, &response);
    RunFrames(2);
    EXPECT_EQ(Toast(), c.shown == Shown::Toast ? Text(c.key) : "");
    EXPECT_EQ(PopupMessage(), c.shown == Shown::Popup ? Text(c.key) : "");
    const auto errors = ErrorsFromThrow();
    if (c.shown == Shown::ErrorLog) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].message.find(c.key), std::string::npos) << errors[0].message;
    } else {
      EXPECT_TRUE(errors.empty());
    }
    if (c.shown == Shown::Popup) {
      EXPECT_EQ(OpenSystemPopup()->titleText->text, Text("System"));
      EXPECT_EQ(OpenSystemPopup()->cancelButton->gameObject().activeSelf(), c.code == G::NewResourceDownload);
      ASSERT_FALSE(answer.IsCompleted());
      Answer(true);
      ASSERT_TRUE(answer.IsCompletedSuccessfully());
      EXPECT_TRUE(answer.Result());
    } else {
      ASSERT_TRUE(answer.IsCompletedSuccessfully());
      EXPECT_FALSE(answer.Result());
    }
  }

  for (G code : without_reaction) {
    SCOPED_TRACE(core::EnumToString(code));
    EXPECT_THROW(static_cast<void>(ErrorSystem::Throw(code)), core::ArgumentOutOfRangeException);
  }
  try {
    static_cast<void>(ErrorSystem::Throw(static_cast<G>(1234)));
    ADD_FAILURE() << "an undefined code was accepted";
  } catch (const core::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("'code'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("1234"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(OpenSystemPopup(), nullptr);
}

TEST_F(ErrorSystemTest, ANewDownloadDeclinedAnswersFalse) {
  auto answer = ErrorSystem::Throw(G::NewResourceDownload);
  EXPECT_EQ(OpenSystemPopup()->cancelText->text, Text("No"));
  Answer(false);
  ASSERT_TRUE(answer.IsCompletedSuccessfully());
  EXPECT_FALSE(answer.Result());
}

TEST_F(ErrorSystemTest, HandlingSplitsCodesBetweenTheGameAndTheBackend) {
  auto ok = ErrorSystem::Handling(OriginResponse(0));
  ASSERT_TRUE(ok.IsCompletedSuccessfully());
  EXPECT_TRUE(ok.Result());
  EXPECT_EQ(Toast(), "");

  auto last_backend = ErrorSystem::Handling(OriginResponse(1000));
  ASSERT_TRUE(last_backend.IsCompletedSuccessfully());
  EXPECT_FALSE(last_backend.Result());
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(OpenSystemPopup(), nullptr);

  // A call that threw comes back as -1, a game code.
  auto fatal = ErrorSystem::Handling(OriginResponse(-1));
  ASSERT_TRUE(fatal.IsCompletedSuccessfully());
  EXPECT_EQ(Toast(), Text("TryAgain"));

  auto link = ErrorSystem::Handling(OriginResponse(9));
  EXPECT_EQ(Toast(), Text("message_error_platform_link_failed"));
  EXPECT_FALSE(link.Result());

  auto maintenance = ErrorSystem::Handling(OriginResponse(12));
  EXPECT_EQ(PopupMessage(), Text("ServerMaintenance"));
  Answer(true);
  EXPECT_TRUE(maintenance.Result());

  for (int code : {1001, 4004}) {
    SCOPED_TRACE(code);
    auto unknown = ErrorSystem::Handling(OriginResponse(code));
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_THROW(unknown.Result(), core::ArgumentOutOfRangeException);
  }
  EXPECT_THROW(static_cast<void>(ErrorSystem::NimbrelThrow(static_cast<NimbrelErrorCode>(5))),
               core::ArgumentOutOfRangeException);
}

TEST_F(ErrorSystemTest, AFailedJoinDisconnectsThenReactsToTheRelayCode) {
  struct Case {
    int code;
    std::string toast;  // none for a move to the title
  };
  const std::vector<Case> cases{
      {-1, ""},
      {32767, ""},
      {2014, "GameCancelMatchingMsg"},
      {32748, "FriendAlreadyStart"},
      {32749, "FriendAlreadyStart"},
      {77, "GameStartFriendNone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ClearToast();
    capture_.Clear();
    StartInLobby();
    const int calls = match_->disconnect.Calls();
    match_->disconnect.Hold();
    bool logged_first = false;
    match_->disconnect.onCall = [&] { logged_first = Logged("진입 실패 reason : " + std::to_string(c.code)); };

    auto answer = ErrorSystem::JoinRoomErrorHandle(JoinRoomResult{.IsSuccess = false, .ErrorCode = c.code});
    RunFrames(2);
    EXPECT_EQ(match_->disconnect.Calls(), calls + 1);
    EXPECT_TRUE(logged_first);
    EXPECT_EQ(Toast(), "");
    EXPECT_FALSE(answer.IsCompleted());

    match_->disconnect.Release();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_FALSE(answer.Result());
    EXPECT_EQ(Toast(), c.toast.empty() ? "" : Text(c.toast));
    EXPECT_EQ(SceneAfterFrames(), c.toast.empty() ? "TitleScene" : "LobbyScene");
  }

  const int calls = match_->disconnect.Calls();
  auto joined = ErrorSystem::JoinRoomErrorHandle(JoinRoomResult{.IsSuccess = true});
  ASSERT_TRUE(joined.IsCompletedSuccessfully());
  EXPECT_TRUE(joined.Result());
  EXPECT_EQ(match_->disconnect.Calls(), calls);
}

TEST_F(ErrorSystemTest, AReconnectingConnectionShowsOnlyTheLoadingPopup) {
  for (const auto& member : core::MembersOf<NimWebSocketCloseDescription>()) {
    SCOPED_TRACE(member.name);
    auto done = ErrorSystem::OnDisconnect(member.value, true);
    RunFrames(2);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(OpenSystemPopup(), nullptr);
    EXPECT_TRUE(Logged("OnDisconnect reason: " + std::string(member.name) + ", isReconnect : True"));
    root_.popup->HidePopup<LoadingPopup>();
  }
  EXPECT_EQ(engine::Application::QuitRequests(), 0);
}

TEST_F(ErrorSystemTest, AClosedConnectionTellsThePlayerThenLeaves) {
  enum class Then { Title, Quit, Nothing };
  struct Case {
    NimWebSocketCloseDescription reason;
    std::string key;
    Then then;
  };
  using R = NimWebSocketCloseDescription;
  const std::vector<Case> cases{
      {R::NetworkError, "NetworkErrorReturnTitle", Then::Title},
      {R::NoPingPong, "NetworkErrorReturnTitle", Then::Title},
      {R::ServerMaintenance, "ServerMaintenance", Then::Title},
      {R::DuplicateLogin, "ErrorCodeDuplicatedLogin", Then::Quit},
      {R::Kickout, "KickUser", Then::Title},
      {R::ClientDisconnect, "", Then::Nothing},
      {R::SocketDisposed, "", Then::Nothing},
      {R::ServerRevisionChanged, "", Then::Nothing},
      {R::ConnectionReleased, "", Then::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(core::EnumToString(c.reason));
    StartInLobby();
    const int quits = engine::Application::QuitRequests();

    auto done = ErrorSystem::OnDisconnect(c.reason, false);
    EXPECT_TRUE(Logged("OnDisconnect reason: " + core::EnumToString(c.reason) + ", isReconnect : False"));
    if (c.then != Then::Nothing) {
      EXPECT_EQ(PopupMessage(), Text(c.key));
      // Nothing happens before the player answers.
      EXPECT_EQ(SceneAfterFrames(), "LobbyScene");
      EXPECT_EQ(engine::Application::QuitRequests(), quits);
      Answer(true);
    }
    RunFrames(2);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(OpenSystemPopup(), nullptr);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(engine::Application::QuitRequests(), quits + (c.then == Then::Quit ? 1 : 0));
    EXPECT_EQ(SceneAfterFrames(), c.then == Then::Title ? "TitleScene" : "LobbyScene");
  }
}

TEST_F(ErrorSystemTest, AReconnectHidesTheLoadingPopupAndLogs) {
  ErrorSystem::AddConnectionHandlers();
  auto& callback = GlobalStatics::NimbrelCallback();
  root_.popup->ShowPopup<LoadingPopup>();
  StartInLobby();

  auto done = callback.onReconnect.Invoke(NimbrelErrorCode::Success);
  RunFrames(2);
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(Logged("OnReconnect errorCode: Success"));
  EXPECT_EQ(OpenSystemPopup(), nullptr);
  EXPECT_EQ(shutdown_->shutdown.Calls(), 0);
  EXPECT_EQ(callback.onDisconnect.Count(), 1u);
  EXPECT_EQ(callback.onReconnect.Count(), 1u);
  EXPECT_EQ(SceneAfterFrames(), "LobbyScene");
}

TEST_F(ErrorSystemTest, AFailedReconnectUnbindsShutsDownAsksAndReturnsToTheTitle) {
  ErrorSystem::AddConnectionHandlers();
  ErrorSystem::AddConnectionHandlers();  // bound once however often asked
  auto& callback = GlobalStatics::NimbrelCallback();
  ASSERT_EQ(callback.onReconnect.Count(), 1u);
  StartInLobby();
  root_.popup->ShowPopup<LoadingPopup>();
  bool unbound_first = false;
  shutdown_->shutdown.onCall = [&] {
    unbound_first = callback.onDisconnect.Empty() && callback.onReconnect.Empty() && OpenSystemPopup() == nullptr;
  };
  shutdown_->shutdown.Hold();

  auto done = callback.onReconnect.Invoke(NimbrelErrorCode::FailedConnect);
  RunFrames(2);
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(Logged("OnReconnect errorCode: FailedConnect"));
  EXPECT_EQ(shutdown_->shutdown.Calls(), 1);
  EXPECT_TRUE(unbound_first);
  EXPECT_EQ(OpenSystemPopup(), nullptr);

  shutdown_->shutdown.Release();
  RunFrames(2);
  EXPECT_EQ(PopupMessage(), Text("NetworkErrorReturnTitle"));
  EXPECT_EQ(SceneAfterFrames(), "LobbyScene");
  Answer(true);
  EXPECT_EQ(SceneAfterFrames(), "TitleScene");
  EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST_F(ErrorSystemTest, ARelayDisconnectReactsOnlyOnTheMainThread) {
  enum class Then { Title, PopupThenTitle, Nothing };
  std::vector<std::pair<DisconnectCause, Then>> cases;
  for (const auto& member : core::MembersOf<DisconnectCause>()) {
    Then then = Then::Nothing;
    if (member.value == DisconnectCause::ExceptionOnConnect || member.value == DisconnectCause::Exception) {
      then = Then::Title;
    } else if (member.value == DisconnectCause::ServerTimeout || member.value == DisconnectCause::ClientTimeout ||
               member.value == DisconnectCause::ClientLogic) {
      then = Then::PopupThenTitle;
    }
    cases.emplace_back(member.value, then);
  }
  for (const auto& [cause, then] : cases) {
    SCOPED_TRACE(core::EnumToString(cause));
    StartInLobby();
    capture_.Clear();

    ErrorSystem::OnRelayDisconnectedLoadScene(cause);
    EXPECT_EQ(async::MainThreadContext::Instance().PendingCount(), 1u);
    EXPECT_TRUE(capture_.Messages().empty());
    EXPECT_EQ(SceneChanger::CurrentScene(), "LobbyScene");

    async::MainThreadContext::Instance().Drain();
    EXPECT_TRUE(Logged(core::EnumToString(cause) + " OnRelayDisconnectedLoadScene"));
    if (then == Then::PopupThenTitle) {
      EXPECT_EQ(PopupMessage(), Text("NetworkErrorReturnTitle"));
      EXPECT_EQ(SceneAfterFrames(), "LobbyScene");
      Answer(true);
    } else {
      EXPECT_EQ(OpenSystemPopup(), nullptr);
    }
    EXPECT_EQ(SceneAfterFrames(), then == Then::Nothing ? "LobbyScene" : "TitleScene");
  }
}

}  // namespace
}  // namespace bc::shell
