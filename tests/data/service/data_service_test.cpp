/*
 * Drives DataService::LoadAll with in-memory tables and checks what it caches, publishes and
 * reports. A load asks the source for each container's text, parses the rows, binds references
 * between tables and runs the validation hooks; a new data center replaces the published one only
 * if all of that succeeds. Result and center are kept per center type, and several tests start
 * with an unforced load that has to read, so each test needs a service that has not loaded its
 * center yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/service/data_service.h"
#include "data/sources/data_loader_factory.h"
#include "tests/data/fixture_tables.h"

namespace bc::data::test {
namespace {

// A source over fixed texts that counts what it is asked.
class CountingLoader final : public IDataLoader {
 public:
  using Texts = std::map<std::string, std::optional<std::string>, std::less<>>;
  explicit CountingLoader(Texts texts)
      : inner_(TableTextMap(texts.begin(), texts.end())) {}
  std::optional<std::string_view> LoadText(std::string_view name) override {
    // Recorded before the lookup, so requests for missing tables are counted too.
    asked.emplace_back(name);
    return inner_.LoadText(name);
  }
  std::vector<std::string> asked;

 private:
  InMemoryDataLoader inner_;
};

// The smallest set that loads without errors. Tests replace or erase single entries to cause one
// failure at a time.
std::map<std::string, std::optional<std::string>, std::less<>> Texts() {
  return {{"ItemTable", "Id,StringId,Name,Power,Kind,Tags\n1,sword,Sword,1,Fire,\n2,bow,Bow,2,Ice,"},
          {"MonsterTable", "Id,StringId,Hp,Item\n10,slime,5,sword\n11,ghost,6,"},
          {"StageTable", "Id,StringId,GroupId,Waves\n100,s1,A,1"}};
}

TEST(DataService, CachesUntilForcedAndKeepsOldRowsAlive) {
  CountingLoader loader(Texts());
  const LoadResult first = DataService<FixtureCenter>::LoadAll(loader, false);
  ASSERT_TRUE(first.Success) << first.ErrorMessage;
  EXPECT_EQ(loader.asked, (std::vector<std::string>{"ItemTable", "MonsterTable", "StageTable"}));
  const auto center = DataService<FixtureCenter>::GetDataCenter();
  auto sword = center->Items.GetData(1);
  ASSERT_TRUE(sword);
  // Rows can be found by number or by string id; unknown ones of either kind give null.
  EXPECT_EQ(center->Items.GetData("bow")->Id, 2);
  EXPECT_EQ(center->Items.GetData(99), nullptr);
  EXPECT_EQ(center->Items.GetData("none"), nullptr);
  // The reference shares the very row held in Items, not a copy with equal values.
  EXPECT_EQ(center->Monsters.GetData(10)->ItemRef.get(), sword.get());
  EXPECT_EQ(center->Monsters.GetData(11)->ItemRef, nullptr) << "an empty key stays unset";

  loader.asked.clear();
  EXPECT_TRUE(DataService<FixtureCenter>::LoadAll(loader, false).Success);
  EXPECT_TRUE(loader.asked.empty()) << "an unforced second load reads nothing";
  EXPECT_TRUE(DataService<FixtureCenter>::LoadAll(loader, true).Success);
  EXPECT_EQ(loader.asked.size(), 3u);
  // A forced load builds a new center instead of refilling the old one, so holders of the old
  // center see no change.
  EXPECT_NE(DataService<FixtureCenter>::GetDataCenter(), center);
  EXPECT_EQ(sword->Name, "Sword") << "rows handed out outlive their data center";
}

// Rebuilds the text that a fatal log puts into the exception it throws.
std::string VLogFatal(const std::string& message) { return "VLog|FATAL|Velmora.Table|" + message; }

TEST(DataService, FailuresReportAndKeepThePublishedCenter) {
  CountingLoader good(Texts());
  ASSERT_TRUE(DataService<FixtureCenter>::LoadAll(good, false).Success);
  const auto published = DataService<FixtureCenter>::GetDataCenter();

  // An empty string id is a key like any other, so two rows without one collide just as two equal
  // ids do, and the message ends in a blank key.
  const struct {
    const char* name;
    std::string table;
    std::optional<std::string> text;  // replaces the table's text; none drops it
    // Tells apart two cases that both have no text: true removes the entry, so the table is
    // unknown; false leaves an entry without text, and parsing fails on the null.
    bool drop;
    std::string error;
  } cases[] = {
      {"duplicate id", "ItemTable", "Id,StringId,Name,Power,Kind,Tags\n1,a,,,,\n1,b,,,,", false,
       "TemplateLoaderError!\nArgumentException: An item with the same key has already been added. Key: 1\n"},
      {"duplicate empty string id", "ItemTable", "Id,StringId,Name,Power,Kind,Tags\n1,,,,,\n2,,,,,", false,
       "TemplateLoaderError!\nArgumentException: An item with the same key has already been added. Key: \n"},
      {"missing table", "StageTable", std::nullopt, true,
       "TemplateLoaderError!\nArgumentException: " + VLogFatal("존재하지 않는 데이터입니다. 이름 : \"StageTable\"") +
           "\n"},
      {"entry that is not Base64", "MonsterTable", std::nullopt, false,
       "TemplateLoaderError!\nArgumentNullException: Value cannot be null. (Parameter 'text')\n"},
      {"header mismatch", "StageTable", "Id,StringId,Other\n1,a,b", false,
       "TemplateLoaderError!\nCsvMissingMemberException: StageTable] 알 수 없는 Header가 존재합니다.\nCSV Header와 "
       "매칭되지 않는 TableData 필드가 존재합니다. \n- GroupId, Waves, Waves\nTableData에서 확인 할 수 없는 CSV "
       "Header가 있습니다. \n- Other\n"},
  };
  for (const auto& c : cases) {
    auto texts = Texts();
    if (c.drop) texts.erase(c.table);
    else texts[c.table] = c.text;
    CountingLoader loader(texts);
    // Forced, because the good result above is cached and the broken source would otherwise never
    // be read.
    const LoadResult result = DataService<FixtureCenter>::LoadAll(loader, true);
    EXPECT_FALSE(result.Success) << c.name;
    EXPECT_FALSE(static_cast<bool>(result)) << c.name;
    EXPECT_EQ(result.ErrorMessage, c.error) << c.name;
    // The same pointer as before: a failed load leaves readers on the last good center.
    EXPECT_EQ(DataService<FixtureCenter>::GetDataCenter(), published) << c.name;
  }
  // A failed result is cached like a good one.
  CountingLoader unused(Texts());
  // The source is intact this time, but an unforced call returns the stored failure without asking
  // it.
  EXPECT_FALSE(DataService<FixtureCenter>::LoadAll(unused, false).Success);
  EXPECT_TRUE(unused.asked.empty());
}

TEST(DataService, InvalidValuesReachTheWarningReport) {
  auto texts = Texts();
  // Power is "x", which is not a number. A bad cell value only warns, whereas a header or key
  // error fails the load.
  texts["ItemTable"] = "Id,StringId,Name,Power,Kind,Tags\n1,sword,Sword,x,Fire,";
  CountingLoader loader(texts);
  const LoadResult result = DataService<FixtureCenter>::LoadAll(loader, false);
  EXPECT_TRUE(result.Success) << result.ErrorMessage;
  EXPECT_TRUE(result.HasWarning());
  EXPECT_THAT(result.WarningMessage,
              testing::StartsWith("TemplateLoaderWarning!. \nItemTable] 유효하지 않은 값이 존재합니다.\n[Power] "
                                  "Single.TryParse에 실패했습니다. value:[x] ("));
}

TEST(DataService, UnresolvedReferencesFailTheLoad) {
  auto texts = Texts();
  // No item is called "axe". Unlike an empty key, one that matches nothing is an error.
  texts["MonsterTable"] = "Id,StringId,Hp,Item\n10,slime,5,axe";
  CountingLoader loader(texts);
  const LoadResult result = DataService<FixtureCenter>::LoadAll(loader, false);
  EXPECT_FALSE(result.Success);
  EXPECT_THAT(result.ErrorMessage,
              testing::StartsWith("TemplateLoaderError!\nMonsterTable.10.slime] not found ItemTable. id:axe ("));
  // Nothing was published before, so the failure leaves no center at all.
  EXPECT_EQ(DataService<FixtureCenter>::GetDataCenter(), nullptr);
}

// Hooks, ignored containers, and references by array and group.
struct GroupRow : ITableData {
  // Not unique: rows sharing a value form a group that one reference can collect.
  std::string GroupId;
  static void Describe(csv::MemberList<GroupRow>& m) { DescribeTableData(m); m.Add("GroupId", &GroupRow::GroupId); }
};

// Validate below takes the center by reference before the center can be defined, as it contains a
// container of these rows.
struct HookCenter;

struct LinkRow : ITableData {
  std::vector<std::string> Parts;
  std::string Team;
  // One entry per key in Parts, in the same order, each found by string id: "a|c" gives rows a and
  // c.
  std::vector<std::shared_ptr<const GroupRow>> PartsRef;
  // A list bound from a single key collects a group: "red" gives rows a and b, whose GroupId is
  // red.
  std::vector<std::shared_ptr<const GroupRow>> TeamRef;
  static void Describe(csv::MemberList<LinkRow>& m) {
    DescribeTableData(m);
    m.Add("Parts", &LinkRow::Parts).Add("Team", &LinkRow::Team);
  }
  static void DescribeReferences(ReferenceList<LinkRow>& r) {
    r.Add("PartsRef", &LinkRow::PartsRef).Add("TeamRef", &LinkRow::TeamRef);
  }
  // Runs for each row and fails only Id 2, so other tables in the test pass by avoiding that id.
  DataLoadResult Validate(const HookCenter&) const {
    return Id == 2 ? DataLoadResult::Fail("two is not allowed") : DataLoadResult::Success();
  }
};

struct HookCenter : IGameDataCenter {
  DataContainer<GroupRow> Groups;
  DataContainer<LinkRow> Links;
  DataContainer<StageTable> Skipped;
  // Lives in the center, so it counts the hook calls of one load, not of the whole test.
  int post_loads = 0;
  static void Describe(ContainerList<HookCenter>& c) {
    // The ignored container is never requested from the source and stays unloaded, so no
    // StageTable text is needed.
    c.Add(&HookCenter::Groups).Add(&HookCenter::Links).Add(&HookCenter::Skipped, IgnoreLoadDataContainer{});
  }
  DataLoadResult PostLoad() {
    ++post_loads;
    return DataLoadResult::Success();
  }
};

TEST(DataService, ReferencesHooksAndIgnoredContainers) {
  // "|" separates the elements of a list cell. The middle key, "zz", has no row, and one bad
  // element fails the whole load.
  CountingLoader loader({{"GroupRow", "Id,StringId,GroupId\n1,a,red\n2,b,red\n3,c,blue"},
                         {"LinkRow", "Id,StringId,Parts,Team\n1,x,\"a|zz|c\",red"}});
  LoadResult result = DataService<HookCenter>::LoadAll(loader, false);
  EXPECT_EQ(loader.asked, (std::vector<std::string>{"GroupRow", "LinkRow"}));
  EXPECT_FALSE(result.Success);
  EXPECT_THAT(result.ErrorMessage,
              testing::StartsWith("TemplateLoaderError!\nLinkRow.1.x] not found GroupRow Array item. id:zz ("));

  CountingLoader good({{"GroupRow", "Id,StringId,GroupId\n1,a,red\n2,b,red\n3,c,blue"},
                       {"LinkRow", "Id,StringId,Parts,Team\n1,x,\"a|c\",red\n3,z,,"}});
  result = DataService<HookCenter>::LoadAll(good, true);
  ASSERT_TRUE(result.Success) << result.ErrorMessage;
  const auto center = DataService<HookCenter>::GetDataCenter();
  // The second load has its own center, so the count is 1 and not 2.
  EXPECT_EQ(center->post_loads, 1);
  const auto link = center->Links.GetData(1);
  ASSERT_EQ(link->PartsRef.size(), 2u);
  EXPECT_EQ(link->PartsRef[1]->StringId, "c");
  ASSERT_EQ(link->TeamRef.size(), 2u);
  EXPECT_EQ(link->TeamRef[0]->StringId, "a");
  // Row 3 has no Team, which gives an empty list and no error.
  EXPECT_TRUE(center->Links.GetData(3)->TeamRef.empty());
  EXPECT_FALSE(center->Skipped.IsLoaded());

  // Parts and Team are empty so that binding succeeds and only Validate can reject row 2.
  CountingLoader invalid({{"GroupRow", "Id,StringId,GroupId\n1,a,red"}, {"LinkRow", "Id,StringId,Parts,Team\n2,y,,"}});
  result = DataService<HookCenter>::LoadAll(invalid, true);
  EXPECT_FALSE(result.Success);
  EXPECT_THAT(result.ErrorMessage, testing::StartsWith("TemplateLoaderError!\nLinkRow.2.y] two is not allowed ("));
  EXPECT_EQ(DataService<HookCenter>::GetDataCenter(), center);
}

// Each reference fails in its own way: PartsRef has a list as source but a single target, CountRef
// has an integer as source, and MissingRef has no member called Missing.
struct BadLinkRow : ITableData {
  std::vector<std::string> Parts;
  std::int32_t Count = 0;
  std::shared_ptr<const GroupRow> PartsRef;
  std::shared_ptr<const GroupRow> CountRef;
  std::shared_ptr<const GroupRow> MissingRef;
  static void Describe(csv::MemberList<BadLinkRow>& m) {
    DescribeTableData(m);
    m.Add("Parts", &BadLinkRow::Parts).Add("Count", &BadLinkRow::Count);
  }
  static void DescribeReferences(ReferenceList<BadLinkRow>& r) {
    r.Add("PartsRef", &BadLinkRow::PartsRef).Add("CountRef", &BadLinkRow::CountRef).Add("MissingRef", &BadLinkRow::MissingRef);
  }
};
struct BadCenter : IGameDataCenter {
  DataContainer<BadLinkRow> Links;
  static void Describe(ContainerList<BadCenter>& c) { c.Add(&BadCenter::Links); }
};

TEST(DataService, ReferencePairsThatCannotBind) {
  CountingLoader loader(CountingLoader::Texts{{"BadLinkRow", "Id,StringId,Parts,Count\n1,x,a,3"}});
  const LoadResult result = DataService<BadCenter>::LoadAll(loader, false);
  EXPECT_FALSE(result.Success);
  // One load reports all three faults together, in the order of DescribeReferences, so the binder
  // must not stop at the first.
  EXPECT_THAT(result.ErrorMessage,
              testing::ContainsRegex("BadLinkRow ReferenceBuild\\] unknown reference pair!\\. source:Parts String, "
                                     "target:PartsRef GroupRow \\(.*\nBadLinkRow ReferenceBuild\\] unknown source "
                                     "type!\\. source:Count Int32\\. target:CountRef GroupRow \\(.*\nBadLinkRow "
                                     "ReferenceBuild\\] not found reference source!\\. MissingRef \\("));
}

TEST(DataService, NestedSectionsFail) {
  // Kept in a variable so that the first section is still open when the second one begins.
  auto outer = DiagnasticReporter::BeginSection("A] ");
  try {
    DiagnasticReporter::BeginSection("B] ");
    // Reached only if the second section was accepted.
    FAIL();
  } catch (const core::NullReferenceException& e) {
    EXPECT_EQ(e.what(), std::string("VLog|FATAL|Velmora.Table|duplicated guard in same thread!. cur:A] , new:B] "));
  }
}

}  // namespace
}  // namespace bc::data::test
