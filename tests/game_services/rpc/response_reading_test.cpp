/*
 * Feeds JSON reply texts through a fake requester and checks which response members come out set,
 * empty or absent. Every test goes through one helper, which scripts the reply under the
 * contract's route, sends a default request and hands back the typed response. The defaults differ
 * per contract, so the tests pin them case by case. The last two compare whole dumped texts, which
 * makes member names and their order part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game_services/rpc/all_game_rpcs.h"
#include "testsupport/fake_game_requester.h"

namespace bc::game_services {
namespace {

// Sends a default request of I and reads `reply` back as the requester does.
template <typename I>
typename I::Response Reply(const std::string& reply) {
  // The response is returned by value, because the requester, getter and sender all end with this
  // call.
  testsupport::FakeGameRequester requester;
  testsupport::FakeRpcGetter getter(requester);
  // Scripted before the request goes out, since the task is expected to be complete as soon as
  // GetResponse returns.
  requester.Answer(std::string(I::InterfaceName) + "/GetResponse", reply);
  auto sender = getter.Get<I>();
  auto answer = sender->GetResponse(typename I::Request{});
  EXPECT_TRUE(answer.IsCompletedSuccessfully());
  EXPECT_TRUE(answer.Result().has_value());
  // EXPECT does not leave the function, so a reply without a response still yields a default one
  // and the caller's own checks run on.
  return answer.Result().value_or(typename I::Response{});
}

TEST(GameResponseReadingTest, ABareCodeLeavesEveryMemberAsTheConstructorsMadeIt) {
  const auto start = Reply<IGameStartRpc>(R"({"errorCode":18})");
  EXPECT_FALSE(start.Ok());
  EXPECT_EQ(start.errorCode, 18);
  ASSERT_TRUE(start.ChangeItems && start.StaminaQuestList);
  EXPECT_TRUE(start.ChangeItems->empty());
  EXPECT_TRUE(start.StaminaQuestList->empty());
  EXPECT_EQ(start.ChangeItemResourcesInfo, nullptr);

  const auto result = Reply<IGameResultRpc>(R"({"errorCode":18})");
  EXPECT_EQ(result.DBUser, nullptr);
  // Lists start absent in this contract, whereas the game start above creates its lists empty.
  EXPECT_FALSE(result.DBQuestInfos);
  EXPECT_FALSE(result.ChangedItems);

  const auto unlock = Reply<IUnLockWeaponRpc>(R"({"errorCode":0,"ChangedItems":[]})");
  EXPECT_TRUE(unlock.Ok());
  ASSERT_NE(unlock.UnlockQuest, nullptr) << "created as an empty record";
  EXPECT_EQ(unlock.WeaponInfo, nullptr);
}

TEST(GameResponseReadingTest, MembersAreMatchedByNameIgnoringCaseAndNullMakesThemAbsent) {
  const auto reward = Reply<IGetMasteryRewardRpc>(
      R"({"errorCode":0,"changeditems":[{"Id":1,"Count":250}],"Unknown":{"x":1},"RewardedItems":null})");
  ASSERT_TRUE(reward.ChangedItems);
  ASSERT_EQ(reward.ChangedItems->size(), 1u);
  EXPECT_EQ(reward.ChangedItems->at(0)->Id, 1);
  EXPECT_EQ(reward.ChangedItems->at(0)->Count, 250);
  EXPECT_FALSE(reward.RewardedItems) << "explicit null, although created empty";

  const auto draw = Reply<IRandomGachaRpc>(R"({"errorCode":0,"ChangeItems":null})");
  EXPECT_FALSE(draw.ChangeItems);
  EXPECT_TRUE(draw.RewardItems && draw.RewardItems->empty());

  EXPECT_FALSE(Reply<IGameResultRpc>(R"({"errorCode":3002})").Ok()) << "accepted by the match end, yet not Ok";
  // 4294967301 is 2^32 + 5, so a total cut to 32 bits would read back as 5.
  const auto transfer = Reply<IGetUserTransferDataRpc>(R"({"errorCode":0,"name":"A","totalMastery":4294967301})");
  EXPECT_EQ(transfer.name, "A");
  EXPECT_EQ(transfer.totalMastery, 4'294'967'301);
}

TEST(GameResponseReadingTest, TheLogFormShowsTheComputedMembersAndEveryMember) {
  const auto stamina = Reply<ICheckStaminaRpc>(R"({"errorCode":2002})");
  // Ok and GameErrorCode are not in the reply; they follow from errorCode, here 2002, and are
  // written right after it.
  EXPECT_EQ(stamina.ToJson().dump(),
            R"({"errorCode":2002,"Ok":false,"GameErrorCode":2002,"ChangedItems":null,"DBItemResourcesInfo":null})");
}

TEST(GameResponseReadingTest, TheLoadAllRecordsReadBackFromTheirOwnLogFormUnchanged) {
  const auto loaded = Reply<ILoadAllUserDataRpc>(R"({"errorCode":0,
      "DBUser":{"Nickname":"Sword1234567","MaxModeId":2,"CreatedAt":"2026-01-01T09:00:00+09:00"},
      "DBItem":{"infos":[{"Id":1,"Count":9007199254740993},null],"resourcesInfos":[{"Id":3,"ChargeTime":"2026-01-01T00:10:00Z"}]},
      "dbshop":{"ListShopData":[{"ShopId":1,"Products":[{"ProductId":101,"BuyCount":2}]}]},
      "DbPlayingRoomInfo":{"RoomName":"room-1","CacheData":{"errorCode":3002}}})");
  ASSERT_NE(loaded.DBUser, nullptr);
  EXPECT_EQ(loaded.DBUser->Nickname, "Sword1234567");
  // 09:00 at offset +09:00 is midnight UTC of the same day.
  EXPECT_EQ(loaded.DBUser->CreatedAt, core::DateTime::Create(2026, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc));
  ASSERT_NE(loaded.DBItem, nullptr);
  ASSERT_TRUE(loaded.DBItem->infos);
  // The reply lists two entries, but the null one is dropped, so one remains.
  ASSERT_EQ(loaded.DBItem->infos->size(), 1u);
  // 2^53 + 1 has no exact double; a reader going through floating point would give ...992.
  EXPECT_EQ(loaded.DBItem->infos->at(0)->Count, 9'007'199'254'740'993);
  ASSERT_NE(loaded.DbShop, nullptr);
  EXPECT_EQ(loaded.DbPlayingRoomInfo->CacheData->errorCode, 3002);
  EXPECT_EQ(loaded.DBWeapon, nullptr);

  const std::string logged = loaded.ToJson().dump();
  // The logged text is read into a new response and dumped again; equal texts show that no member
  // is lost or altered on the way.
  EXPECT_EQ(json::ReadText<ILoadAllUserDataRpc::Response>(logged).ToJson().dump(), logged);
}

}  // namespace
}  // namespace bc::game_services
