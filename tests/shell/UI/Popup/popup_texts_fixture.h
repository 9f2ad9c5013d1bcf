#pragma once

#include <memory>

#include "tests/shell/Manager/shell_root_fixture.h"
#include "testsupport/english_texts.h"

namespace bc::shell::test {

// The root from its template, started, with English texts for the keys the popups look up.
class PopupTextsFixture : public ShellRootFixture {
 protected:
  PopupTextsFixture() : root_(BuildRoot()), popups_(*root_.popup) {
    EXPECT_EQ(testsupport::UseEnglishTexts("Id,StringId,en\r\n"
                                           "int,string,string\r\n"
                                           "1,System,Notice\r\n"
                                           "2,Message_Ok,OK\r\n"
                                           "3,Reward,You got\r\n"
                                           "4,RewardShop,Purchased\r\n"),
              "");
    StartManagers(root_);
  }

  Managers& root_;
  PopupManager& popups_;
};

}  // namespace bc::shell::test
