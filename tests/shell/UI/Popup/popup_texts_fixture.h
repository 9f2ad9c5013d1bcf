#pragma once

#include <memory>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell::test {

// The root from its template, started, with English texts for the keys the popups look up.
class PopupTextsFixture : public ShellRootFixture {
 protected:
  PopupTextsFixture() : root_(BuildRoot()), popups_(*root_.popup) {
    auto asset = std::make_shared<data::LocalizationData>();
    asset->LanguagesIsoCode = {"en"};
    asset->Languages = {"English"};
    asset->FontAsset = {engine::FontAsset::Named("en-font")};
    asset->Materials.resize(1);
    data::LocalizationData::SetInstance(asset);
    EXPECT_EQ(data::VLocalization::Initialize("Id,StringId,en\r\n"
                                              "int,string,string\r\n"
                                              "1,System,Notice\r\n"
                                              "2,Message_Ok,OK\r\n"
                                              "3,Reward,You got\r\n"
                                              "4,RewardShop,Purchased\r\n"),
              "");
    data::VLocalization::ChangeLanguage("en");
    StartManagers(root_);
  }

  Managers& root_;
  PopupManager& popups_;
};

}  // namespace bc::shell::test
