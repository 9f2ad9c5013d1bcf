/*
 * Declares plain rows for tutorials, tutorial rewards, sounds, red dots and triggers, filled
 * through each type's Describe.
 */
#pragma once

#include "data/tables/rows/row_support.h"

namespace bc::data {

struct TutorialTable : ITableData {
  std::int32_t TutorialType = 0;
  std::int32_t TutorialStep = 0;
  TextList MessageIds;
  std::string RewindMessageId;

  static void Describe(csv::MemberList<TutorialTable>& m);
};

struct TutorialRewardTable : ITableData {
  std::int32_t TutorialType = 0;
  IntList RewardItemId;
  // A separate vector from RewardItemId with no shared length check; compare the sizes before
  // walking the two together.
  IntList RewardItemValue;

  static void Describe(csv::MemberList<TutorialRewardTable>& m);
};

// One sound clip; StringId is the clip's name.
struct SoundTable : ITableData {
  std::int32_t MixerGroup = 0;
  bool IsSoundDelay = false;
  float DelayTime = 0;

  static void Describe(csv::MemberList<SoundTable>& m);
};

// Adds no member to ITableData; being a type of its own keeps these rows apart from those of
// TriggerTable.
struct RedDotTable : ITableData {
  static void Describe(csv::MemberList<RedDotTable>& m);
};

struct TriggerTable : ITableData {
  static void Describe(csv::MemberList<TriggerTable>& m);
};

}  // namespace bc::data
