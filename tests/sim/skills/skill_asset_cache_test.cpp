/*
 * Checks a remembered skill lookup against a direct search of the asset store. Tests fill stores
 * with blank skills under the ability path, ask by id and compare addresses, so an answer from the
 * wrong store or from before a change shows up as a different pointer. Many ids are asked twice,
 * since the second answer may come from what the first one left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/skill_asset_cache.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

// Adds nothing to its base: the tests tell these skills apart only by address.
class NamedSkill : public PlayerSkillBase {};

// Must spell the same path as the lookup under test, or assets added here would never be found by
// id.
std::string PathOf(const std::string& id) { return "Resources/AssetObject/Ability/" + id; }

const PlayerSkillBase* FromStore(const fw::AssetStore& store, const std::string& id) {
  return store.Find<PlayerSkillBase>(PathOf(id));
}

const PlayerSkillBase* Cached(const fw::AssetStore& store, const std::string& id) { return SkillAssetCache::Find(&store, fw::String64(id)); }

TEST(SkillAssetCache, AnswersWhatTheStoreHoldsAtTheSkillPathFirstAndAgain) {
  fw::AssetStore store;
  // The c_str() calls in the loops below give the braced lists one element type, const char*,
  // which a range-for over such a list needs.
  const std::string longId(64, 'x');
  for (const std::string id : {"CA_000001", "CA_300064", "WST_000008", longId.c_str()}) store.Add(PathOf(id), std::make_unique<NamedSkill>());
  // Not a skill: found at the path by the store, but of no skill class.
  store.Add(PathOf("CA_000002"), std::make_unique<fw::AssetObject>());
  // Besides the held ids, this asks for an asset of the wrong class, an id never added, and
  // CA_00000, which is a held id cut one character short.
  for (const std::string id : {"CA_000001", "CA_300064", "WST_000008", longId.c_str(), "CA_000002", "CA_100001", "", "CA_00000"}) {
    EXPECT_EQ(Cached(store, id), FromStore(store, id)) << id;
    EXPECT_EQ(Cached(store, id), FromStore(store, id)) << id << " again";
  }
  // The comparisons above would also pass if both lookups returned null for everything, so one hit
  // and one miss are pinned down.
  EXPECT_NE(Cached(store, "CA_000001"), nullptr);
  EXPECT_EQ(Cached(store, "CA_100001"), nullptr);
}

TEST(SkillAssetCache, SeesAssetsAddedOrReplacedAfterALookup) {
  fw::AssetStore store;
  store.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  const auto* first = Cached(store, "CA_000001");
  // Asks for the id while it is still missing, so that a remembered miss would hide the asset
  // added below.
  ASSERT_EQ(Cached(store, "CA_000003"), nullptr);

  const auto& replaced = store.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  const auto& added = store.Add(PathOf("CA_000003"), std::make_unique<NamedSkill>());
  // The new skill is made before Add runs, while the store still holds the first one, so the two
  // addresses cannot coincide. The old pointer is only compared, not followed.
  EXPECT_NE(Cached(store, "CA_000001"), first);
  EXPECT_EQ(Cached(store, "CA_000001"), &replaced);
  EXPECT_EQ(Cached(store, "CA_000003"), &added);
}

TEST(SkillAssetCache, EachStoreIsAnsweredFromItselfEvenAtAFormerStoresAddress) {
  fw::AssetStore a;
  fw::AssetStore b;
  const auto& inA = a.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  const auto& inB = b.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  // Alternating the stores makes each lookup follow one for the same id in the other store.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Cached(a, "CA_000001"), &inA);
    EXPECT_EQ(Cached(b, "CA_000001"), &inB);
  }
  // Each store dies at the end of its round, so the next may be allocated at the same address. A
  // memo that knew its store by address alone could then answer with a destroyed asset.
  for (int round = 0; round < 3; ++round) {
    auto store = std::make_unique<fw::AssetStore>();
    const auto& own = store->Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
    EXPECT_EQ(Cached(*store, "CA_000001"), &own) << "round " << round;
  }
  EXPECT_EQ(SkillAssetCache::Find(nullptr, fw::String64("CA_000001")), nullptr);
}

TEST(SkillAssetCache, ALookupAnswersFromItsOwnStoreWhenOthersAreUsedOrTheMemoIsResetMeanwhile) {
  fw::AssetStore a;
  fw::AssetStore b;
  const auto& inA = a.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  const auto& inB = b.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  const fw::String64 id("CA_000001");
  // The value from For is kept across the lookups in b and the reset below, and must go on
  // answering from a.
  const auto inStoreA = SkillAssetCache::For(&a);
  EXPECT_EQ(inStoreA.Find(id), &inA);
  // As a hook would mid-walk: a lookup in another store turns the memo to it.
  const auto inStoreB = SkillAssetCache::For(&b);
  EXPECT_EQ(inStoreB.Find(id), &inB);
  EXPECT_EQ(inStoreA.Find(id), &inA);
  EXPECT_EQ(SkillAssetCache::Find(&b, id), &inB);
  EXPECT_EQ(inStoreA.Find(id), &inA);
  EXPECT_EQ(inStoreB.Find(id), &inB);
  SkillAssetCache::ResetInstance();
  EXPECT_EQ(inStoreA.Find(id), &inA);
  EXPECT_EQ(inStoreA.Find(fw::String64("CA_000002")), nullptr);
}

TEST(SkillAssetCache, KeepsEveryIdApartAsItGrows) {
  fw::AssetStore store;
  std::vector<std::string> ids;
  for (int n = 1; n <= 400; ++n) {
    std::string digits = std::to_string(n);
    // Pads the number to six digits: 7 gives CA_000007 and 400 gives CA_000400.
    ids.push_back("CA_" + std::string(6 - digits.size(), '0') + digits);
    // Every third id is left out, so 133 misses lie among 267 hits.
    if (n % 3 != 0) store.Add(PathOf(ids.back()), std::make_unique<NamedSkill>());
  }
  for (const auto& id : ids) ASSERT_EQ(Cached(store, id), FromStore(store, id)) << id;
  // By now all 400 ids have been asked, so answers from early in the growth are checked again.
  for (const auto& id : ids) ASSERT_EQ(Cached(store, id), FromStore(store, id)) << id << " again";
}

TEST(SkillAssetCache, OnlyTheFourSkillKindsHaveAnAsset) {
  TurnFixture t;
  t.assets.Add(PathOf("CA_000001"), std::make_unique<NamedSkill>());
  const auto* asset = FromStore(t.assets, "CA_000001");
  // Kinds 0 and 5 lie just outside the accepted range of 1 to 4 and must give null although the
  // asset exists.
  for (int kind = 0; kind <= 5; ++kind) {
    const auto type = static_cast<EPlayerSkillType>(kind);
    const auto* expected = kind >= 1 && kind <= 4 ? asset : nullptr;
    EXPECT_EQ(GetPlayerSkillAsset(t.F(), std::string_view("CA_000001"), type), expected) << kind;
    EXPECT_EQ(GetPlayerSkillAsset(t.F(), fw::String64("CA_000001"), type), expected) << kind;
  }
  // An id no entry could carry is still looked up by its path.
  const std::string tooLong(70, 'y');
  // The fixture's simulation was built with a pointer to this store, so assets added later are
  // visible through the frame.
  t.assets.Add(PathOf(tooLong), std::make_unique<NamedSkill>());
  EXPECT_EQ(GetPlayerSkillAsset(t.F(), tooLong, EPlayerSkillType::Ability), FromStore(t.assets, tooLong));
}

}  // namespace
}  // namespace bc::sim::testing
