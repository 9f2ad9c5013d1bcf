/*
 * Loads the sample tables along several routes and checks that TableLoader serves the same rows
 * whichever route was taken. A data loader feeds DataService, which parses the files and keeps the
 * resulting data center; TableLoader holds its own current data center, set directly or adopted
 * after a successful LoadTablesAsync. Both are static state, so the order of loads, resets and
 * source changes within a test matters. The later tests swap the tables source to see when files
 * are read again and what a failed load leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/service/data_service.h"
#include "data/sources/aes_crypto_service.h"
#include "data/sources/data_service_loader.h"
#include "data/sources/table_key.h"
#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "data/tables/table_loader.h"
#include "platform/compress/zip_archive.h"
#include "platform/crypto/base64.h"
#include "platform/engine/capture_sink.h"
#include "tests/data/tables/sample_tables.h"

namespace bc::data::test {
namespace {

using DataCenterPtr = TableLoader::DataCenterPtr;

// A row type that the data center has no container for.
struct UnlistedTable : ITableData {
  // Describes just the shared columns, which is enough for the lookup templates to compile with
  // this type.
  static void Describe(csv::MemberList<UnlistedTable>& m) { DescribeTableData(m); }
};

// The true forces a fresh load, so the data center returned belongs to this loader and not to an
// earlier cached result. A failure is recorded with EXPECT because ASSERT cannot be used in a
// function that returns a value; callers that need the pointer check it themselves.
DataCenterPtr LoadFrom(IDataLoader& loader) {
  const LoadResult result = DataService<GameDataCenter>::LoadAll(loader, true);
  EXPECT_TRUE(result.Success) << result.ErrorMessage;
  EXPECT_FALSE(result.HasWarning()) << result.WarningMessage;
  return DataService<GameDataCenter>::GetDataCenter();
}

DataCenterPtr LoadSampleFromPairs() {
  const auto facade = DataServiceLoader::CreateFromNimbrel<GameDataCenter>();
  return LoadFrom(*facade->GetLoaderFromNimbrelAsync(SampleTablePairs()).Result());
}

// One line per row of a few tables that cover every column kind.
std::string Snapshot(const GameDataCenter& center) {
  // Lists go in by their size and enums by their number, so two data centers can be compared as
  // plain strings. The leading letter tells which table a differing line came from.
  std::string out;
  for (const auto& row : center.WeaponTable.Values()) {
    out += core::Format("W {0} {1} {2} {3}\n", row.Id, row.StringId, row.UpgradeAbility_A.size(), row.AttackEffect);
  }
  for (const auto& row : center.WeaponStatTable.Values()) out += core::Format("S {0} {1} {2}\n", row.Id, row.Hp, row.Attack);
  for (const auto& row : center.AbilityTable.Values()) {
    out += core::Format("A {0} {1} {2} {3}\n", row.StringId, static_cast<int>(row.Grade),
                        static_cast<int>(row.PlayerSkillType), row.TargetId);
  }
  for (const auto& row : center.AbilityValueTable.Values()) out += core::Format("V {0} {1}\n", row.Id, row.ValueA);
  for (const auto& row : center.EnemyTable.Values()) out += core::Format("E {0} {1}\n", row.StringId, row.IsStageBoss);
  for (const auto& row : center.StageTable.Values()) out += core::Format("G {0} {1}\n", row.StringId, row.EnemyIds.size());
  for (const auto& row : center.TutorialTable.Values()) out += core::Format("T {0} {1}\n", row.StringId, row.MessageIds.size());
  return out;
}

std::size_t TableCount(const GameDataCenter& center) {
  std::size_t loaded = 0;
// The macro is expanded once per entry of BC_GAME_TABLES, so a table added to that list is counted
// without a change here, but the expected total in the test has to follow.
#define BC_COUNT(Row) loaded += center.Row.IsLoaded() ? 1 : 0;
  BC_GAME_TABLES(BC_COUNT)
#undef BC_COUNT
  return loaded;
}

Bytes EncipheredSampleArchive(std::string_view project, std::string_view archive) {
  // The key is derived from the project and archive names, so the loader has to be given the same
  // two names to open the result.
  const auto key = AesCryptoService::KeyBytes(GetKey(project, archive), AesCryptoService::Version::V2);
  // A constant IV keeps the archive identical from run to run. The loader is not told it.
  const Bytes iv(16, 0x5A);
  compress::ZipWriter writer;
  for (const auto& [path, bytes] : SampleTablePairs()) {
    // Each table is enciphered first and then written as Base64 text, under its bare file name:
    // "Tables/WeaponTable.csv" becomes the entry "WeaponTable.csv".
    const auto sealed = AesCryptoService::Encrypt(bytes, key, iv);
    writer.AddText(std::string(FileNameOf(path)), crypto::Base64Encode(sealed));
  }
  return writer.Finish();
}

// The pairs give the reference snapshot; the folder and the archive must reproduce it line for
// line.
TEST(TableLoader, SampleSetLoadsAlikeFromFolderPairsAndEncipheredArchive) {
  const auto from_pairs = LoadSampleFromPairs();
  ASSERT_TRUE(from_pairs);
  EXPECT_EQ(TableCount(*from_pairs), 34u);
  const std::string expected = Snapshot(*from_pairs);

  // The folder is handed over through a static setter, so it has to be set before GetLoaderPath is
  // asked for a loader.
  DataServiceLoader::SetPath(SampleTablesDir().string());
  const auto facade = DataServiceLoader::CreateFromNimbrel<GameDataCenter>();
  const auto from_folder = LoadFrom(*facade->GetLoaderPath());
  ASSERT_TRUE(from_folder);
  EXPECT_EQ(Snapshot(*from_folder), expected);

  DataLoaderFactory::SetEncryptVersion(1);
  const auto archive = EncipheredSampleArchive("bc-sample", "tables.zip");
  const auto from_archive = LoadFrom(*facade->GetLoaderEncrypt(archive, "tables.zip", "bc-sample"));
  ASSERT_TRUE(from_archive);
  EXPECT_EQ(Snapshot(*from_archive), expected);

  // Loading through DataService does not by itself change what TableLoader serves; the data center
  // has to be handed over.
  TableLoader::SetGameDataCenter(from_archive);
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(3)->StringId, "W_000003");
}

TEST(TableLoader, LookupsByIdStringIdAndList) {
  // Expects to start with no data center set. Row lookups then answer null, and the list itself is
  // absent, unlike the empty list at the end of this test.
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(1), nullptr);
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>("W_000001"), nullptr);
  EXPECT_FALSE(TableLoader::GetTableList<WeaponTable>());

  TableLoader::SetGameDataCenter(LoadSampleFromPairs());
  const auto weapon = TableLoader::GetTable<WeaponTable>(8);
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->StringId, "W_000008");
  // Compares pointers: the id and the string id lead to the same row object.
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>("W_000008"), weapon);
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(99), nullptr);
  EXPECT_EQ(TableLoader::GetTable<AbilityTable>("CA_300064")->Id, 300064);

  const auto first = TableLoader::GetTableList<EnemyTable>();
  auto second = TableLoader::GetTableList<EnemyTable>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size(), 15u);
  // Clearing one returned list must not reach the tables, so the next call still finds 15 enemies.
  second->clear();
  EXPECT_EQ(TableLoader::GetTableList<EnemyTable>()->size(), 15u);

  // A data center is set here, so the null comes from the row type having no container, not from
  // absent tables.
  EXPECT_EQ(TableLoader::GetTable<UnlistedTable>(1), nullptr);
  EXPECT_EQ(TableLoader::GetTable<UnlistedTable>("x"), nullptr);
  EXPECT_FALSE(TableLoader::GetTableList<UnlistedTable>());

  // A data center assigned directly serves the next lookup.
  TableLoader::SetGameDataCenter(std::make_shared<const GameDataCenter>());
  // Id 8 was found a moment ago. With an empty data center the row is gone, yet the list exists
  // and has no elements.
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(8), nullptr);
  EXPECT_TRUE(TableLoader::GetTableList<WeaponTable>()->empty());
}

TEST(TableLoader, SampleSetIsConsistentAcrossTables) {
  TableLoader::SetGameDataCenter(LoadSampleFromPairs());
  const auto weapons = *TableLoader::GetTableList<WeaponTable>();
  ASSERT_EQ(weapons.size(), 8u);
  for (const auto& weapon : weapons) {
    SCOPED_TRACE(weapon->StringId);
    // The active skill id has to resolve in two tables, the skill and its values.
    EXPECT_TRUE(TableLoader::GetTable<WeaponSkillTable>(weapon->ActiveSkill));
    EXPECT_TRUE(TableLoader::GetTable<WeaponSkillValueTable>(weapon->ActiveSkill));
    EXPECT_TRUE(TableLoader::GetTable<AbilityValueTable>(weapon->PassiveAbility));
    EXPECT_TRUE(TableLoader::GetTable<ItemTable>(weapon->MasteryItemId));
    EXPECT_TRUE(TableLoader::GetTable<ItemTable>(weapon->PieceItemId));
    for (const auto& list : {weapon->UpgradeAbility_A, weapon->UpgradeAbility_B}) {
      for (const auto id : list) {
        const auto upgrade = TableLoader::GetTable<AbilityTable>(id);
        ASSERT_TRUE(upgrade);
        // The link is checked in both directions: the weapon lists the upgrade, and the upgrade
        // names the weapon.
        EXPECT_EQ(upgrade->WeaponId, weapon->Id);
        // An upgrade may target either an ability or a weapon skill, so one hit in the two tables
        // is enough.
        EXPECT_TRUE(TableLoader::GetTable<AbilityTable>(upgrade->TargetId) ||
                    TableLoader::GetTable<WeaponSkillTable>(upgrade->TargetId));
      }
    }
    const auto stats = *TableLoader::GetTableList<WeaponStatTable>();
    // Ten stat rows must name each weapon, so adding a weapon to the sample also means adding its
    // ten stat rows.
    EXPECT_EQ(std::count_if(stats.begin(), stats.end(), [&](const auto& s) { return s->WeaponId == weapon->Id; }), 10);
  }
  const auto stages = *TableLoader::GetTableList<StageTable>();
  for (const auto& stage : stages) {
    // The ids in a stage refer to EnemyStatTable, not to EnemyTable.
    for (const auto id : stage->EnemyIds) EXPECT_TRUE(TableLoader::GetTable<EnemyStatTable>(id)) << stage->StringId;
  }
  // Every ability row has its value row.
  const auto abilities = *TableLoader::GetTableList<AbilityTable>();
  for (const auto& ability : abilities) {
    EXPECT_TRUE(TableLoader::GetTable<AbilityValueTable>(ability->Id)) << ability->StringId;
  }
}

TEST(TableLoader, SampleTextsFillInBothLanguages) {
  TableLoader::SetGameDataCenter(LoadSampleFromPairs());
  auto asset = std::make_shared<LocalizationData>();
  // The two lists run in parallel: "ko" belongs to "Korean" and "en" to "English".
  asset->LanguagesIsoCode = {"ko", "en"};
  asset->Languages = {"Korean", "English"};
  LocalizationData::SetInstance(asset);
  const Bytes sheet = ReadFileBytes(SampleTablesDir() / "Localization.csv");
  ASSERT_EQ(VLocalization::Initialize(VLocalization::LoadCsv(sheet)), "");

  const auto ability = TableLoader::GetTable<AbilityTable>("CA_000001");
  const auto skill = TableLoader::GetTable<WeaponSkillTable>("WST_000003");
  const auto quest = TableLoader::GetTable<QuestTable>("PLUM_QUEST");
  const auto item = TableLoader::GetTable<ItemTable>(5000);
  ASSERT_TRUE(ability && skill && quest && item);
  // The rows were fetched before the language is chosen. Texts are resolved at the time of the
  // call, so the same ability pointer answers in Korean after the second switch.
  VLocalization::ChangeLanguage("en");
  EXPECT_EQ(ability->GetDesc(), "Raises a stat by 0.1.");
  EXPECT_EQ(skill->GetDesc(), "Throws 6 fire balls for 3x damage.");
  // The 2 selects a step of the quest and is not printed, the text shows 25 instead; the 2.5
  // passed to the item title below appears in the text itself.
  EXPECT_EQ(quest->GetTitle(2), "Plum: reach 25");
  EXPECT_EQ(item->GetTitle(2.5f), "Attack +2.5%");
  VLocalization::ChangeLanguage("ko");
  EXPECT_EQ(ability->GetDesc(), "능력치가 0.1 증가합니다.");
  // The row stores a localisation key in Title; the displayed text comes from looking that key up.
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(5)->Title, "weapon_title_5");
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("weapon_title_5"), "도깨비");
}

// The "Tables" category as a fixed list of files.
class FixedFiles final : public backend::ResourceLoader {
 public:
  explicit FixedFiles(std::vector<NamedBytes> files) : files_(std::move(files)) {}
  // The coroutine reads files_ through this object, so the loader has to outlive the generator it
  // returns.
  async::AsyncGenerator<LoadedFile> LoadAsync() const override {
    for (const auto& file : files_) {
      // A named value: GCC 12 destroys a braced temporary of a co_yield twice.
      LoadedFile loaded;
      loaded.RelativePath = file.first;
      loaded.Bytes.assign(file.second.begin(), file.second.end());
      co_yield std::move(loaded);
    }
  }

 private:
  std::vector<NamedBytes> files_;
};

// Keeps the served files outside the source callback, which captures nothing and reads this list
// when it is called.
std::vector<NamedBytes>& TablesFiles() {
  static std::vector<NamedBytes> files;
  return files;
}

void ServeTables(std::vector<NamedBytes> files) {
  TablesFiles() = std::move(files);
  // Each call of the source copies the current list into a new loader, so a later ServeTables does
  // not disturb a loader already handed out.
  TableLoader::SetTablesSource([] { return std::make_unique<FixedFiles>(TablesFiles()); });
}

std::vector<NamedBytes> WithoutTable(std::string_view name) {
  auto files = SampleTablePairs();
  // The match is on the full relative path, so a name that fits no file leaves the sample set
  // whole.
  std::erase_if(files, [&](const NamedBytes& file) { return file.first == "Tables/" + std::string(name) + ".csv"; });
  return files;
}

TEST(TableLoader, LoadTablesAsyncAdoptsOnlySuccessfulLoads) {
  engine::LogCapture log;
  ServeTables(SampleTablePairs());
  const LoadResult first = TableLoader::LoadTablesAsync().Result();
  ASSERT_TRUE(first.Success) << first.ErrorMessage;
  // Kept to compare identity later: the same object must remain, not merely equal rows.
  const auto loaded = TableLoader::GameDataCenter();
  ASSERT_TRUE(loaded);

  // Not forced: the cached result answers, and the tables stay.
  ServeTables(WithoutTable("WeaponTable"));
  // The source now lacks WeaponTable, so a load that really read the files would fail. Success
  // shows that the cached result answered.
  EXPECT_TRUE(TableLoader::LoadTablesAsync().Result().Success);
  EXPECT_EQ(TableLoader::GameDataCenter(), loaded);

  // The reset clears the tables first, so its failed load leaves none.
  TableLoader::ResetTableLoader().Result();
  EXPECT_EQ(TableLoader::GameDataCenter(), nullptr);
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(1), nullptr);

  // The reset reads the files again even after that failure.
  ServeTables(SampleTablePairs());
  TableLoader::ResetTableLoader().Result();
  ASSERT_TRUE(TableLoader::GameDataCenter());
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(1)->StringId, "W_000001");
}

TEST(TableLoader, FailedLoadAfterSuccessKeepsEarlierTables) {
  engine::LogCapture log;
  TableLoader::SetGameDataCenter(LoadSampleFromPairs());
  ServeTables(WithoutTable("EnemyTable"));
  // A forced reload by the data service fails; it keeps its earlier data center, and the
  // unforced load then answers that failure without touching the current tables.
  DataService<GameDataCenter>::LoadAll(*DataServiceLoader::CreateFromNimbrel<GameDataCenter>()
                                            ->GetLoaderFromNimbrelAsync(WithoutTable("EnemyTable"))
                                            .Result(),
                                        true);
  const LoadResult result = TableLoader::LoadTablesAsync().Result();
  EXPECT_FALSE(result.Success);
  // The error names the absent table, and the same text must also reach the log.
  EXPECT_THAT(result.ErrorMessage, testing::HasSubstr("EnemyTable"));
  EXPECT_EQ(TableLoader::GetTable<EnemyTable>(15)->StringId, "E_000015");
  EXPECT_THAT(log.Messages(), testing::Contains(result.ErrorMessage));
}

TEST(TableLoader, SourceErrorFailsTheOperationAndLeavesTheTables) {
  TableLoader::SetTablesSource([]() -> std::unique_ptr<backend::ResourceLoader> {
    throw core::InvalidOperationException("no deploy configuration");
  });
  // An exception from the source is carried by the returned operation and does not escape from the
  // call. This differs from a table failure, which completes normally with Success false.
  EXPECT_TRUE(TableLoader::LoadTablesAsync().IsFaulted());
  EXPECT_TRUE(TableLoader::Init("unused").IsFaulted());
  EXPECT_TRUE(TableLoader::EditorLoadTable().IsFaulted());
  // No data center was set in this test, and none of the three failed operations may install one.
  EXPECT_EQ(TableLoader::GameDataCenter(), nullptr);
}

}  // namespace
}  // namespace bc::data::test
