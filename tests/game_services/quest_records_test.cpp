/*
 * Checks the quest rules that depend on points, time and table rows: the points a level needs,
 * when a period resets, when a start date counts as open, which entries a new or loaded record
 * gets, and which code a claim returns. The time tests set the fixture's held clock before each
 * call, so results do not depend on the real date. The claim test reuses one DBQuest and rewrites
 * the entry under test for each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/tables/rows/quest_rows.h"
#include "shell/Common/db_quest.h"
#include "shell/Common/reset_utils.h"
#include "tests/game_services/records_fixture.h"

namespace bc::game_services::test {
namespace {

using core::TimeSpan;
using shell::DBQuest;
using shell::DBQuestInfo;
using shell::GameErrorCode;
namespace ResetUtils = shell::shared::ResetUtils;

class QuestRecordsTest : public RecordsTest {};

// Needs no fixture, since GetNeedQuestPoint is given its row directly.
TEST(QuestPoints, SumOfRoundedGoalsHalvesToEven) {
  struct Case {
    std::int32_t goal;
    float minus, mult;
    std::int32_t level, need;
  };
  // 10 + round(12.5) = 22; round(3.5) + round(4.0) + round(4.5) = 4 + 4 + 4 = 12.
  const std::vector<Case> cases{{10, 1, 2.5f, 2, 22}, {3, 0, 0.5f, 3, 12}, {10, 1, 5, 10, 325},
                                {10, 1, 2.5f, 0, 0},  {10, 1, 2.5f, -3, 0}};
  for (const Case& c : cases) {
    data::QuestTable row;
    row.QuestGoal = c.goal;
    row.QuestMinusValue = c.minus;
    row.QuestMultValue = c.mult;
    // The results fit a sum over the levels of goal + mult * (level - minus), each term rounded.
    // With 10, 1 and 5, ten levels give 10 + 15 + ... + 55 = 325. Rounding halves up would turn 22
    // into 23 and 12 into 13. Level 0 or below needs nothing.
    EXPECT_EQ(DBQuest::GetNeedQuestPoint(row, c.level), c.need) << c.goal << " " << c.minus << " " << c.mult;
  }
}

TEST_F(QuestRecordsTest, NextResetMoments) {
  // 2026-03-04 is a Wednesday.
  struct Case {
    const char* name;
    // The minutes count from midnight, so 540 moves the daily boundary to 09:00.
    std::int32_t period, minutes;
    DateTime now, next;
  };
  const std::vector<Case> cases{
      {"daily before the offset", 0, 540, Utc(2026, 3, 4, 8), Utc(2026, 3, 4, 9)},
      {"daily at the offset", 0, 540, Utc(2026, 3, 4, 9), Utc(2026, 3, 5, 9)},
      {"Monday from Wednesday", 1, 0, Utc(2026, 3, 4, 10), Utc(2026, 3, 9)},
      {"Monday from Sunday night", 1, 0, Utc(2026, 3, 8, 23), Utc(2026, 3, 9)},
      {"Wednesday from Monday: the following week", 3, 0, Utc(2026, 3, 2, 10), Utc(2026, 3, 11)},
      {"every seven days", 8, 540, Utc(2026, 3, 4, 10), Utc(2026, 3, 11, 9)},
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    // The next reset is strictly later than now: at exactly 09:00 the daily one is tomorrow's.
    // Weekday periods pick a day in the week after the current one, with weeks starting on Monday.
    // From Monday 2 March, Wednesday is therefore 11 March and not 4 March, while Sunday 8 March
    // gives the very next day.
    EXPECT_EQ(ResetUtils::GetNextResetDateTime(c.period, c.minutes), c.next) << c.name;
  }
}

TEST_F(QuestRecordsTest, OpenFromTheOffsetDayOfTheStart) {
  struct Case {
    DateTime start;
    std::int32_t dayOffset;
    DateTime now;
    bool open;
  };
  const std::vector<Case> cases{
      {Utc(2026, 3, 4, 9), 0, Utc(2026, 3, 4, 9), true},
      {Utc(2026, 3, 4, 9), 0, Utc(2026, 3, 4, 8, 59, 59), false},
      {Utc(2026, 3, 4, 23, 59), 1, Utc(2026, 3, 5, 8, 59, 59), false},
      {Utc(2026, 3, 4, 23, 59), 1, Utc(2026, 3, 5, 9), true},
      {Utc(2026, 3, 5, 8, 0), 1, Utc(2026, 3, 5, 9), true},  // before the boundary, the day before's offset day
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    // Days run from 09:00 to 09:00. A start at 08:00 on 5 March belongs to 4 March, so an offset
    // of 1 opens it at 09:00 on 5 March. The opening moment itself counts as open, one second
    // earlier does not.
    EXPECT_EQ(ResetUtils::IsOpen(c.start, 540, c.dayOffset), c.open) << c.start << " +" << c.dayOffset << " at " << c.now;
  }
}

TEST_F(QuestRecordsTest, NewRecordCoversEveryQuestAndGroup) {
  SetNow(Utc(2026, 3, 4, 10));
  DBQuest quest;
  quest.OnCreate();
  ASSERT_EQ(quest.infos->size(), 13u);
  ASSERT_EQ(quest.groupInfos->size(), 10u);
  EXPECT_EQ(quest.GetInfo(1)->TotalPoint, 1);  // the login quest counts today's login
  EXPECT_EQ(quest.GetInfo(2)->TotalPoint, 0);
  EXPECT_EQ(quest.GetInfo(101)->QuestType, 17);
  EXPECT_EQ(quest.GetInfo(101)->Level, 1);
  // Group ids 1 and 2 are also quest ids; each still has its group entry.
  EXPECT_EQ(quest.groupInfos->at(0)->Id, 1);
  EXPECT_EQ(quest.groupInfos->at(0)->ResetTime, Utc(2026, 3, 9));
  EXPECT_EQ(quest.groupInfos->at(2)->Id, 1001);
  // This group's reset time is the moment of creation, unlike group 1, whose reset lies on the
  // next Monday.
  EXPECT_EQ(quest.groupInfos->at(2)->ResetTime, Now());

  // A load adds what is missing at the end, keeps what the tables dropped.
  quest.infos->erase(quest.infos->begin(), quest.infos->begin() + 2);
  // Two of the 13 entries are gone and this one comes on top, which makes 12. The load then
  // appends ids 1 and 2 at positions 12 and 13, giving 14.
  auto retired = std::make_shared<DBQuestInfo>();
  retired->Id = 900;
  quest.infos->push_back(retired);
  quest.groupInfos.reset();
  quest.OnLoad();
  ASSERT_EQ(quest.infos->size(), 14u);
  EXPECT_EQ(quest.infos->at(12)->Id, 1);
  EXPECT_EQ(quest.infos->at(13)->Id, 2);
  EXPECT_NE(quest.GetInfo(900), nullptr);
  EXPECT_EQ(quest.groupInfos->size(), 10u);
}

TEST_F(QuestRecordsTest, ClaimChecksInOrder) {
  DBQuest quest;
  quest.OnCreate();
  // Works only for ids the record already holds, because SetInfo does not add. For id 77 it
  // changes nothing, which is why that case expects NotFoundDB.
  const auto set = [&quest](std::int32_t id, std::int32_t level, std::int32_t points, bool rewarded) {
    auto target = std::make_shared<DBQuestInfo>();
    target->Id = id;
    target->Level = level;
    target->TotalPoint = points;
    target->IsRewarded = rewarded;
    quest.SetInfo(target);
  };
  // Pushed straight into the list, as SetInfo would ignore an id that is not held.
  auto orphan = std::make_shared<DBQuestInfo>();
  orphan->Id = 900;
  quest.infos->push_back(orphan);

  struct Case {
    const char* name;
    std::int32_t id, level, points;
    bool rewarded;
    GameErrorCode code;
  };
  const std::vector<Case> cases{
      {"no entry", 77, 1, 0, false, GameErrorCode::NotFoundDB},
      {"no quest row", 900, 1, 0, false, GameErrorCode::InvalidTable},
      {"levelled at the top level", 101, 10, 325, false, GameErrorCode::Success},
      {"levelled one point short", 101, 10, 324, false, GameErrorCode::InValidRequest},
      {"levelled past the top", 101, 11, 100000, false, GameErrorCode::AlreadyMaxLevel},
      {"levelled ignores the reward flag", 101, 2, 25, true, GameErrorCode::Success},
      {"once per reset, reached", 2, 1, 50, false, GameErrorCode::Success},
      {"once per reset, short", 2, 1, 49, false, GameErrorCode::InValidRequest},
      {"once per reset, taken", 2, 1, 50, true, GameErrorCode::AlreadyGetReward},
  };
  // Points sit on or just below each limit: 325 passes at level 10 and 324 does not. The case past
  // the top level has far more points than needed, so only its level can be the reason for the
  // refusal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set(c.id, c.level, c.points, c.rewarded);
    EXPECT_EQ(quest.GetErrorCode_IsCanClear(c.id), c.code);
    EXPECT_EQ(quest.IsCanClear(c.id), c.code == GameErrorCode::Success);
  }

  // A quest whose group the tables lack.
  data::QuestTable row;
  row.Id = 900;
  row.GroupId = 55;
  // Quest 900 now has a row, so the InvalidTable below comes from its group. The swap lasts until
  // the next fixture is constructed, which installs the sample tables again.
  UseRows(&data::GameDataCenter::QuestTable, {row});
  EXPECT_EQ(quest.GetErrorCode_IsCanClear(900), GameErrorCode::InvalidTable);

  // SetInfo ignores ids it does not hold, and none.
  set(77, 3, 3, true);
  quest.SetInfo(nullptr);
  EXPECT_EQ(quest.GetInfo(77), nullptr);
}

}  // namespace
}  // namespace bc::game_services::test
