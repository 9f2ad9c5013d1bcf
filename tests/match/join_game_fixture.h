/*
 * Sets up a complete manager root for join tests and gives them short accessors to its popups,
 * toast and recording fakes. The constructor works in a fixed order: storage path, mode table and
 * texts, then the root from its template, then the fakes over its slots, and last the two ports.
 * The destructor removes the root again. Tests act through join_ and read the results from data_,
 * user_, events_ and codes_.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "data/tables/table_loader.h"
#include "match/join_game_manager.h"
#include "match/ui/matching_popup.h"
#include "match/ui/matching_popup_adapter.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/client_scenes.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/system_popup.h"
#include "shell/shell_prefab_components.h"
#include "tests/match/rooms_fixture.h"
#include "tests/platform/engine/temp_folder.h"
#include "testsupport/fake_room_code_rpcs.h"
#include "testsupport/recording_managers.h"

namespace bc::match::test {

// The rooms fixture with the manager root built from its template as the
// game builds it (the real join manager, popup manager and toasts), its
// data, user and analytics managers replaced by recording fakes, the
// matching popup port over the root's popup manager, the room-code calls
// recorded, English texts that name their keys ("<key> text") and a fresh
// preference store. Modes: easy and normal, each created at the first miss,
// counting `kWaitTicks` ticks and needing two active players.
class JoinGameFixture : public RoomsFixture {
 protected:
  // Short enough for a countdown to run out within a test; each mode row takes it as its waiting
  // time.
  static constexpr std::int32_t kWaitTicks = 3;

  JoinGameFixture() {
    // Done first, so that whatever is built below already finds the temporary folder as its
    // storage.
    folder_.UseAsPersistentDataPath();
    auto rows = std::make_shared<std::vector<data::ModeTable>>();
    rows->push_back(Mode(data::EGameMode::EASY, "mode_easy"));
    rows->push_back(Mode(data::EGameMode::NORMAL, "mode_normal"));
    auto center = std::make_shared<data::GameDataCenter>();
    center->ModeTable = data::DataContainer<data::ModeTable>(rows);
    // The tables and texts are in place before the root is loaded, so its managers can find them
    // from the start.
    data::TableLoader::SetGameDataCenter(center);
    UseTexts();
    shell::RegisterClientScenes();

    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    EXPECT_NE(root, nullptr);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    // The tests change scenes, for example to GameScene, and the root with its fakes has to
    // outlive that.
    engine::SceneManager::DontDestroyOnLoad(*root);
    rootObject_ = root.get();
    root_ = root->GetComponent<shell::Managers>();
    // The fake is a component of the root itself, so it lives and dies with it. Slot and data_
    // point to the same object, which lets a test script what the managers will see.
    root_->data = data_ = &root->AddComponent<testsupport::RecordingDataManager>();
    root_->user = user_ = &root->AddComponent<testsupport::RecordingUserManager>();
    root_->eventLog = events_ = &root->AddComponent<testsupport::RecordingEventLogManager>();
    join_ = JoinGameManager::Instance();
    // A fatal ASSERT cannot be used in a constructor, so a missing manager is reported here and
    // the body runs on.
    EXPECT_NE(join_, nullptr) << "the root's join slot is not the real manager";

    // Both ports are global; each new fixture replaces what the previous test had set.
    MatchingPopupPort::Set(std::make_shared<PopupManagerMatchingPopup>());
    RoomCodeRpcsPort::Set(codes_);
  }

  ~JoinGameFixture() override {
    // A test may already have destroyed the root, hence the check. It goes here, before the
    // temporary folder and the base fixture are torn down.
    if (engine::IsAlive(rootObject_)) engine::SceneManager::DestroyImmediate(*rootObject_);
  }

  static std::string Text(const std::string& key) { return key + " text"; }

  // Fetches the popup whether or not it is open, unlike the GetOpenPopup accessors below, which
  // give null for a closed one.
  MatchingPopup& Popup() const { return *root_->popup->GetPopup<MatchingPopup>(); }
  // Compares by identity, so it answers for one particular popup object and not for its type.
  bool IsOpen(const shell::BasePopup* popup) const {
    for (const auto& open : root_->popup->openPopupList) {
      if (open.Get() == popup) return true;
    }
    return false;
  }
  bool MatchingPopupOpen() const { return root_->popup->GetOpenPopup<MatchingPopup>() != nullptr; }
  bool LoadingOpen() const { return root_->popup->GetOpenPopup<shell::LoadingPopup>() != nullptr; }
  shell::SystemPopup* OpenSystemPopup() const { return root_->popup->GetOpenPopup<shell::SystemPopup>(); }
  std::string Toast() const { return root_->toast->toast->text->text; }

  shell::Managers* root_ = nullptr;
  JoinGameManager* join_ = nullptr;
  testsupport::RecordingDataManager* data_ = nullptr;
  testsupport::RecordingUserManager* user_ = nullptr;
  testsupport::RecordingEventLogManager* events_ = nullptr;
  // Shared with the port, so the calls recorded there can be read from the test.
  std::shared_ptr<testsupport::FakeRoomCodeRpcs> codes_ = std::make_shared<testsupport::FakeRoomCodeRpcs>();

 private:
  static data::ModeTable Mode(data::EGameMode mode, const char* name) {
    data::ModeTable row;
    // The row's id is the mode's enum value, the same number that tests put into SelectModeId.
    row.Id = static_cast<std::int32_t>(mode);
    row.StringId = name;
    row.ModeName = name;
    row.QuickSearchCount = 0;
    row.MatchWaitingTime = kWaitTicks;
    row.MinimalUserCount = 2;
    return row;
  }

  static void UseTexts() {
    auto asset = std::make_shared<data::LocalizationData>();
    asset->LanguagesIsoCode = {"en"};
    asset->Languages = {"English"};
    asset->FontAsset = {engine::FontAsset::Named("en-font")};
    // One language, so one font and one material entry; the lists run in parallel.
    asset->Materials.resize(1);
    data::LocalizationData::SetInstance(asset);
    // The first row names the columns and the second gives their types; the texts start at the
    // third.
    std::string table = "Id,StringId,en\r\nint,string,string\r\n";
    int id = 0;
    for (const char* key : {"System", "Message_Ok", "ErrorApplicationQuit", "GameCancelMatchingMsg",
                            "CanceledNotEnoughUser", "FindCoPlayer", "JoinRoomPlayer", "mode_easy", "mode_normal",
                            "TryAgain", "InvalidRoomCode"}) {
      // Ids count up from 1, so the first text row reads "1,System,System text".
      table += std::to_string(++id) + "," + key + "," + Text(key) + "\r\n";
    }
    // An empty result means the table was accepted; anything else shows up as the failure text.
    EXPECT_EQ(data::VLocalization::Initialize(table), "");
    data::VLocalization::ChangeLanguage("en");
  }

  // Constructed before the constructor body runs, so the path can be redirected in its first
  // statement.
  engine::testing_support::TempFolder folder_;
  engine::GameObject* rootObject_ = nullptr;
};

}  // namespace bc::match::test
