/*
 * Tests the reward popup against an item table holding one row, so that one reward can be filled
 * in and another has no row. The first half shows plain rewards; the second shows shop rewards in
 * the same popup object, with a different title and fewer rows. A small log writer catches the
 * message of the shop call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/core/log/logger.h"
#include "backend/core/log/nim_log.h"
#include "data/tables/table_loader.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "shell/UI/Popup/got_reward_popup.h"
#include "tests/shell/UI/Popup/popup_texts_fixture.h"

namespace bc::shell {
namespace {

// Keeps the messages of the records it is handed.
class MessageWriter : public backend::ILogWriter, public backend::ILogFormatter {
 public:
  // The writer is its own formatter, so the returned reference lives as long as the writer does.
  const backend::ILogFormatter& Formatter() const override { return *this; }
  // Only the bare message is passed on, which lets the test compare whole strings.
  std::string ToString(const backend::LogEvent& e) const override { return e.message; }
  using backend::ILogWriter::Write;
  void Write(const std::string& text, const backend::LogEvent&) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

class RewardPopupTest : public test::PopupTextsFixture {
 protected:
  // Runs after the base constructor has started the managers; the table has to be there only once
  // rewards are shown.
  void SetUp() override {
    data::ItemTable gold;
    gold.Id = 1;
    gold.StringId = "Gold";
    gold.IconName = "icon_item_1";
    auto center = std::make_shared<data::GameDataCenter>();
    center->ItemTable = data::DataContainer<data::ItemTable>(std::make_shared<std::vector<data::ItemTable>>(1, gold));
    data::TableLoader::SetGameDataCenter(center);
  }
};

TEST_F(RewardPopupTest, OneRowPerItemUnderTheTitleAndAMissingRowIsLogged) {
  // Each pair is an item id and a count: id 1 is in the table, id 999 is not. The missing one
  // still gets a slot, so there are two.
  popups_.ShowRewardPopup({{1, 1500}, {999, 2}});
  auto* popup = popups_.GetOpenPopup<GotRewardPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText->text, "You got");
  ASSERT_EQ(popup->slots.size(), 2u);
  EXPECT_EQ(popup->slots[0]->countText->text, "1500");
  ASSERT_NE(popup->slots[0]->icon->sprite, nullptr);
  EXPECT_EQ(popup->slots[0]->icon->sprite->name(), "icon_item_1");
  EXPECT_EQ(popup->slots[1]->countText->text, "");  // left unfilled
  EXPECT_TRUE(Logged("GotRewardPopup : ItemTable Is Null 999"));
  EXPECT_EQ(popup->playedEffects, std::vector<std::string>{"outgame_tovik_reward_popup"});

  popup->Hide();
  auto writer = std::make_shared<MessageWriter>();
  backend::Logger::Builder debug;
  debug.minimumLevel = backend::LogLevel::Debug;
  debug.AddWriter(writer);
  // The root logger is shared by the whole process, so it is swapped only around the one call and
  // put back straight after.
  const auto previous = backend::NimLog::ExchangeRootLogger(debug.Build());
  popups_.ShowShopRewardPopup({{1, 3}});
  backend::NimLog::ExchangeRootLogger(previous);
  EXPECT_EQ(writer->messages, std::vector<std::string>{R"(ShowShopRewardPopup : 1, [{"Id":1,"Count":3}])"});
  EXPECT_EQ(popup->titleText->text, "Purchased");
  // Destroyed objects go away only when pending destroys are processed, so this must run before
  // the children of slotParent are counted.
  engine::SceneManager::ProcessPendingDestroys();
  ASSERT_EQ(popup->slots.size(), 1u);
  EXPECT_EQ(popup->slots[0]->countText->text, "3");
  EXPECT_EQ(popup->slotParent->children().size(), 1u);  // the earlier rows are gone
}

}  // namespace
}  // namespace bc::shell
