#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "match/relay_server_settings.h"
#include "match/ui/room_screens_registration.h"
#include "match/ui/waiting_matching_popup.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene/prefab.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/lobby_scene.h"
#include "shell/shell_prefab_components.h"
#include "tests/match/rooms_fixture.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::match::test {

// The local choices and the user record, kept in the preference store the
// way the game's data manager keeps them; notice refreshes are counted.
class PreferenceDataManager : public shell::IDataManager {
 public:
  void RefreshNoticeAll() override { ++noticeRefreshes; }
  shell::DBLocal& Local() override { return local; }
  const shell::DBUser& User() override { return user; }
  async::Task<shell::OriginResponse> SyncServerDataNoLoading(bool) override { co_return shell::OriginResponse{}; }
  void SaveCacheData() override {
    engine::Preferences::SetInt("SelectWeaponId", local.SelectWeaponId);
    engine::Preferences::SetInt("SelectModeId", local.SelectModeId);
    engine::Preferences::SetInt("IsFirstOpenNormalMode", local.IsFirstOpenNormalMode);
    engine::Preferences::Save();
  }
  void LoadCacheData() override {
    local.SelectWeaponId = engine::Preferences::GetInt("SelectWeaponId", 8);
    local.SelectModeId = engine::Preferences::GetInt("SelectModeId", 1);
    local.IsFirstOpenNormalMode = engine::Preferences::GetInt("IsFirstOpenNormalMode", 0);
  }

  shell::DBLocal local;
  shell::DBUser user;
  int noticeRefreshes = 0;
};

// The stamina check answers as the test says and records whether it was
// asked to confirm with the backend.
class ScriptedUserManager : public shell::IUserManager {
 public:
  async::Task<bool> CheckStamina(bool shouldCheckServer) override {
    staminaChecks.push_back(shouldCheckServer);
    co_return staminaOk;
  }
  async::Task<shell::OriginResponse> StartGame(relay::RelayClient*) override { co_return shell::OriginResponse{}; }

  bool staminaOk = true;
  std::vector<bool> staminaChecks;
};

// The rooms fixture with the manager root built from its template (its data
// and user managers replaced by the two above), the room screens' templates
// readable, English texts loaded (a key without a text shows as the key), a
// lobby with its screen, and a fresh preference folder.
class RoomScreensFixture : public RoomsFixture {
 protected:
  RoomScreensFixture() {
    folder_.UseAsPersistentDataPath();
    RegisterRoomScreenComponents();
    RegisterWaitingMatchingPopupComponent();
    engine::PrefabComponents::Register(
        "DataManager", [](engine::GameObject& o, const core::Json&) { o.AddComponent<PreferenceDataManager>(); });
    engine::PrefabComponents::Register(
        "UserManager", [](engine::GameObject& o, const core::Json&) { o.AddComponent<ScriptedUserManager>(); });
    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    engine::SceneManager::DontDestroyOnLoad(*root);
    root_ = root->GetComponent<shell::Managers>();
    data_ = root->GetComponent<PreferenceDataManager>();
    user_ = root->GetComponent<ScriptedUserManager>();

    auto texts = std::make_shared<data::LocalizationData>();
    texts->LanguagesIsoCode = {"en"};
    texts->Languages = {"English"};
    texts->FontAsset = {engine::FontAsset::Named("en-font")};
    texts->Materials.resize(1);
    data::LocalizationData::SetInstance(texts);
    EXPECT_EQ(data::VLocalization::Initialize("Id,StringId,en\r\nint,string,string\r\n1,Mode_Easy,Easy\r\n"
                                              "2,Mode_Normal,Normal\r\n"),
              "");
    data::VLocalization::ChangeLanguage("en");

    NameTheModes();

    auto lobbyObject = engine::GameObject::Create("Lobby");
    lobby_ = &lobbyObject->AddComponent<shell::LobbyUI>();
    lobbyObject->AddComponent<shell::LobbyScene>().lobby = engine::ObjectRef<shell::LobbyUI>(lobby_);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(lobbyObject);
  }

  // The rooms fixture's two modes, with the names the screens show.
  static void NameTheModes() {
    auto rows = std::make_shared<std::vector<data::ModeTable>>();
    const auto existing = data::TableLoader::GetTableList<data::ModeTable>();
    for (const auto& row : *existing) {
      rows->push_back(*row);
      rows->back().ModeName = row->Id == 1 ? "Mode_Easy" : "Mode_Normal";
    }
    auto center = std::make_shared<data::GameDataCenter>(*data::TableLoader::GameDataCenter());
    center->ModeTable = data::DataContainer<data::ModeTable>(rows);
    data::TableLoader::SetGameDataCenter(center);
  }

  // The text the toast widget shows last.
  std::string ToastText() const { return root_->toast->toast->text->text; }

  // A partner opens the code room of `code` in `mode` as the game names it.
  void PartnerOpensCodeRoom(Partner& partner, data::EGameMode mode, const std::string& code, bool open = true) {
    relay::EnterRoomArgs args;
    args.RoomName = fmt::format("{}{}", static_cast<int>(mode), code);
    args.Lobby = relay::TypedLobby{fmt::format("match_lobby_{}", static_cast<int>(mode)), relay::LobbyType::SqlLobby};
    args.Options.MaxPlayers = 2;
    args.Options.IsOpen = open;
    ASSERT_TRUE(partner.client->OpCreateRoom(args));
    ASSERT_TRUE(RunUntil([&partner] { return partner.heard.joinedRoom > 0; })) << "the partner's room never opened";
  }

  engine::testing_support::TempFolder folder_;
  shell::Managers* root_ = nullptr;
  PreferenceDataManager* data_ = nullptr;
  ScriptedUserManager* user_ = nullptr;
  shell::LobbyUI* lobby_ = nullptr;
};

}  // namespace bc::match::test
