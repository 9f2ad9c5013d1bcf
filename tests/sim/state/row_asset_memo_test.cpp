/*
 * Checks that RowAssetMemo::Find gives the asset stored at folder, row StringId and suffix, and
 * that a repeated lookup keeps up with changes. A test fills the rules' Enemies map and a store,
 * asks through the fixture's Find, then changes the row, the asset or the store and asks again.
 * The lookup gets only a table and an id, so the fixture has to install its rules before each
 * test; it removes them afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/state/battle_rules.h"
#include "sim/state/row_asset_memo.h"

namespace bc::sim::testing {
namespace {

// Rows whose StringIds a test can change.
class TableRules : public BattleRules {
 public:
  std::map<std::int32_t, std::string> Enemies;
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id) override {
    if (table != BattleTable::Enemy || !Enemies.contains(id)) return std::nullopt;
    return Enemies.at(id);
  }
};

constexpr std::string_view kFolder = "Resources/AssetObject/Enemy/";

class RowAssetMemoTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleRules::Install(rules); }
  void TearDown() override { BattleRules::Install(nullptr); }
  const fw::AssetObject* Find(const fw::AssetStore* s, std::int32_t id, int family = 0, std::string_view suffix = {}) {
    return RowAssetMemo::Find(s, family, BattleTable::Enemy, id, kFolder, suffix);
  }
  const fw::AssetObject& Add(fw::AssetStore& s, const std::string& name) {
    return s.Add(std::string(kFolder) + name, std::make_unique<fw::AssetObject>());
  }
  // SetUp hands this same pointer to BattleRules, so editing Enemies in the middle of a test
  // changes the rules in force.
  std::shared_ptr<TableRules> rules = std::make_shared<TableRules>();
  fw::AssetStore store;
};

TEST_F(RowAssetMemoTest, AnswersTheAssetAtTheRowsPathFirstAndAgain) {
  rules->Enemies = {{1, "E_000001"}, {2, "E_000002"}};
  const auto& one = Add(store, "E_000001");
  const auto& prototype = Add(store, "E_000001EntityPrototype");
  // The second round repeats each question, misses included, so a remembered answer must equal the
  // first one.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Find(&store, 1), &one);
    EXPECT_EQ(Find(&store, 1, 1, "EntityPrototype"), &prototype) << "another family of the same row";
    EXPECT_EQ(Find(&store, 2), nullptr) << "a row without an asset";
    EXPECT_EQ(Find(&store, 3), nullptr) << "no row";
    EXPECT_EQ(Find(nullptr, 1), nullptr) << "no store";
  }
}

TEST_F(RowAssetMemoTest, FollowsAChangedRowAChangedStoreAndAnotherStore) {
  rules->Enemies = {{1, "E_000001"}};
  const auto& first = Add(store, "E_000001");
  const auto& second = Add(store, "E_000002");
  ASSERT_EQ(Find(&store, 1), &first);

  rules->Enemies[1] = "E_000002";
  EXPECT_EQ(Find(&store, 1), &second) << "the row now names another asset";

  // Row and path stay as they were; only the store's content differs.
  const auto& replaced = Add(store, "E_000002");
  EXPECT_EQ(Find(&store, 1), &replaced) << "the store replaced the asset";

  fw::AssetStore other;
  const auto& own = Add(other, "E_000002");
  EXPECT_EQ(Find(&other, 1), &own);
  // Asking the other store about the same row must not disturb this store's answer.
  EXPECT_EQ(Find(&store, 1), &replaced);
}

}  // namespace
}  // namespace bc::sim::testing
