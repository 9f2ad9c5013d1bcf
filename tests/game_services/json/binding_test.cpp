/*
 * Pins down how records that list their members through JsonFields turn into JSON text and back.
 * Entry and Sample are small records that between them cover text, numbers, an enum, lists, a
 * shared record, a date, a map and a player reference. One test fills a Sample and compares the
 * exact text written. A table of replies is then read through json::ReadText, and each case's own
 * check inspects the resulting Sample. The last test covers text that does not parse.
 */
#include "game_services/json/binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/record_enums.h"
#include "game_services/json/player_ref_codec.h"
#include "game_services/rpc/game_rpc.h"
#include "platform/core/errors.h"
#include "shell/Frameworks/serialize_extension.h"

namespace bc::game_services {
namespace {

// Has no constructors, so Entry{3, 5} fills Id and Count in declaration order.
struct Entry {
  std::int32_t Id = 0;
  std::int64_t Count = 0;
  static constexpr auto JsonFields() { return std::tuple{BC_JSON_MEMBER(Entry, Id), BC_JSON_MEMBER(Entry, Count)}; }
};

struct Sample : ResponseOf<Sample> {
  BC_GAME_RPC_RESPONSE_CONSTRUCTORS(Sample)
  Text name;
  std::int64_t big = 0;
  data::EGameMode mode = data::EGameMode::EASY;
  // Starts as a held, empty list while Absent starts with no list at all, so the cases can tell a
  // kept member from one set to null.
  RecordList<Entry> ChangedItems{kCreatedEmpty};
  RecordList<Entry> Absent;
  // Starts with a record, so a missing member (record kept), an explicit null (no record) and a
  // partial object (Count becomes 4) can be told apart.
  std::shared_ptr<Entry> Single = std::make_shared<Entry>();
  core::DateTime when;
  std::map<std::string, std::string> Messages;
  fw::PlayerRef player;
  static constexpr auto JsonFields() {
    return std::tuple{BC_JSON_MEMBER(Sample, name),     BC_JSON_MEMBER(Sample, big),
                      BC_JSON_MEMBER(Sample, mode),     BC_JSON_MEMBER(Sample, ChangedItems),
                      BC_JSON_MEMBER(Sample, Absent),   BC_JSON_MEMBER(Sample, Single),
                      BC_JSON_MEMBER(Sample, when),     BC_JSON_MEMBER(Sample, Messages),
                      BC_JSON_MEMBER(Sample, player)};
  }
};

TEST(JsonBindingTest, WritesEveryMemberInOrderWithTheResponseBaseFirst) {
  Sample sample(shell::GameErrorCode::NotEnoughGold);
  sample.big = 9'007'199'254'740'993;  // beyond a double's exact integers
  sample.mode = data::EGameMode::NORMAL;
  sample.ChangedItems->push_back(std::make_shared<Entry>(Entry{3, 5}));
  sample.when = core::DateTime::Create(2026, 3, 4, 5, 6, 7, 0, core::DateTimeKind::Utc);
  sample.Messages["en"] = "hi";
  sample.player = fw::PlayerRef::FromSlot(1);
  // Compares raw text, so member order counts too. A list that was never created and an unset name
  // are written as null, the enum as its number and the player as its slot.
  EXPECT_EQ(shell::SerializeExtension::ToJson(sample),
            R"({"errorCode":2004,"Ok":false,"GameErrorCode":2004,"name":null,"big":9007199254740993,"mode":2,)"
            R"("ChangedItems":[{"Id":3,"Count":5}],"Absent":null,"Single":{"Id":0,"Count":0},)"
            R"("when":"2026-03-04T05:06:07.0000000Z","Messages":{"en":"hi"},"player":1})");
  EXPECT_EQ(sample.ToJson(), core::Json::parse(shell::SerializeExtension::ToJson(sample))) << "log form is the same";
}

TEST(JsonBindingTest, ReadsRepliesLeniently) {
  struct Case {
    const char* name;
    const char* reply;
    std::function<void(const Sample&)> check;
  };
  const std::vector<Case> cases{
      {"missing members keep the constructor's values", R"({"errorCode":18})",
       [](const Sample& s) {
         EXPECT_FALSE(s.Ok());
         EXPECT_EQ(s.GameErrorCode(), static_cast<shell::GameErrorCode>(18));
         // ASSERT leaves only this lambda, before the next line would dereference a missing list;
         // the loop still runs the remaining cases.
         ASSERT_TRUE(s.ChangedItems);
         EXPECT_TRUE(s.ChangedItems->empty());
         EXPECT_FALSE(s.Absent);
         EXPECT_TRUE(s.Single);
       }},
      {"names match ignoring case", R"({"changeditems":[{"id":7,"COUNT":2}],"NAME":"x"})",
       [](const Sample& s) {
         ASSERT_EQ(s.ChangedItems->size(), 1u);
         EXPECT_EQ(s.ChangedItems->at(0)->Id, 7);
         EXPECT_EQ(s.ChangedItems->at(0)->Count, 2);
         EXPECT_EQ(s.name, "x");
       }},
      {"the exact name wins over one differing in case", R"({"Name":"case","name":"exact"})",
       [](const Sample& s) { EXPECT_EQ(s.name, "exact"); }},
      {"explicit null empties even a member created empty", R"({"ChangedItems":null,"Single":null,"name":null})",
       [](const Sample& s) {
         EXPECT_FALSE(s.ChangedItems);
         EXPECT_FALSE(s.Single);
         EXPECT_FALSE(s.name);
       }},
      {"unknown members and the computed ones are ignored", R"({"Ok":true,"GameErrorCode":0,"errorCode":7,"x":[1]})",
       [](const Sample& s) {
         // errorCode alone decides the outcome: the reply claims Ok is true, yet code 7 still
         // makes Ok() false.
         EXPECT_EQ(s.errorCode, 7);
         EXPECT_FALSE(s.Ok());
       }},
      {"a value of the wrong kind keeps the member", R"({"big":"12","mode":300,"name":5,"ChangedItems":{}})",
       [](const Sample& s) {
         // Nothing is converted: the string "12" does not become 12, and an object in place of a
         // list leaves the empty list as it was.
         EXPECT_EQ(s.big, 0);
         EXPECT_EQ(s.mode, data::EGameMode::EASY);
         EXPECT_FALSE(s.name);
         EXPECT_TRUE(s.ChangedItems && s.ChangedItems->empty());
       }},
      {"64-bit numbers and a created record filled in place", R"({"big":-9223372036854775808,"Single":{"Count":4}})",
       [](const Sample& s) {
         // The digits without their sign are one more than the largest 64-bit signed value, so
         // sign and digits have to be read together.
         EXPECT_EQ(s.big, INT64_MIN);
         EXPECT_EQ(s.Single->Count, 4);
       }},
      {"null records inside a list are left out", R"({"Absent":[null,{"Id":1}]})",
       [](const Sample& s) {
         ASSERT_TRUE(s.Absent);
         ASSERT_EQ(s.Absent->size(), 1u);
         EXPECT_EQ(s.Absent->at(0)->Id, 1);
       }},
      {"dates with a zone, an offset or none (UTC)", R"({"when":"2026-01-02T03:04:05+01:00"})",
       [](const Sample& s) { EXPECT_EQ(s.when, core::DateTime::Create(2026, 1, 2, 2, 4, 5, 0, core::DateTimeKind::Utc)); }},
      {"a date without a zone is UTC", R"({"when":"2026-01-02T03:04:05.5"})",
       [](const Sample& s) {
         // The fraction .5 is half a second, hence 500 in the milliseconds argument.
         EXPECT_EQ(s.when, core::DateTime::Create(2026, 1, 2, 3, 4, 5, 500, core::DateTimeKind::Utc));
       }},
      {"an unreadable date keeps the member", R"({"when":"yesterday"})",
       [](const Sample& s) { EXPECT_EQ(s.when, core::DateTime()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(json::ReadText<Sample>(c.reply));
  }
}

TEST(JsonBindingTest, TextThatIsNotJsonIsAFormatErrorThatDoesNotQuoteIt) {
  try {
    // The text breaks off inside the string value, so the parser has already met the token when it
    // fails.
    json::ReadText<Sample>(R"({"name":"secret-token)");
    // Reached only if nothing was thrown; an exception of another type passes the catch below and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const core::FormatException& error) {
    EXPECT_EQ(std::string(error.what()).find("secret-token"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace bc::game_services
