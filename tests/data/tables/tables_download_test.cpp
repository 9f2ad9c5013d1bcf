// The "Tables" category as the game gets it: published as an enciphered
// archive, downloaded by the resource manager and read by the table loader
// through the download's loader, giving the rows of the working copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/services/resource/resource_category.h"
#include "data/service/data_service.h"
#include "data/sources/data_service_loader.h"
#include "data/tables/table_loader.h"
#include "platform/core/format.h"
#include "tests/backend/services/resource/resource_run_fixture.h"
#include "tests/data/tables/sample_tables.h"

namespace bc::data::test {
namespace {

using backend::ResourceManager;

// Every row's keys, and a few members of every column kind.
std::string Snapshot(const GameDataCenter& center) {
  std::string out;
// The table name is turned into text in front of each line, so equal ids in two tables still give
// different lines. The expansion needs Id and StringId on every listed row type.
#define BC_ROW_KEYS(Table) \
  for (const auto& row : center.Table.Values()) out += core::Format(#Table " {0} {1}\n", row.Id, row.StringId);
  BC_GAME_TABLES(BC_ROW_KEYS)
#undef BC_ROW_KEYS
  for (const auto& row : center.WeaponTable.Values()) {
    out += core::Format("W {0} {1} {2}\n", row.Id, row.UpgradeAbility_A.size(), row.AttackEffect);
  }
  for (const auto& row : center.WeaponStatTable.Values()) out += core::Format("S {0} {1} {2}\n", row.Id, row.Hp, row.Attack);
  for (const auto& row : center.AbilityValueTable.Values()) out += core::Format("V {0} {1}\n", row.Id, row.ValueA);
  for (const auto& row : center.StageTable.Values()) out += core::Format("G {0} {1}\n", row.StringId, row.EnemyIds.size());
  return out;
}

class TablesDownloadTest : public backend::test::ResourceRunTest {
 protected:
  ResourceManager::LoaderMap Download() {
    // Result is read after success alone. A failed download is recorded and gives an empty map,
    // which the caller's count check then stops on.
    const auto done = Finish(manager_->ReadyDownload().ForCategories(backend::ResourceCategory::All).StartAsync());
    EXPECT_TRUE(done.IsCompletedSuccessfully()) << backend::test::MessageOf(done.Error());
    return done.IsCompletedSuccessfully() ? done.Result() : ResourceManager::LoaderMap{};
  }
};

TEST_F(TablesDownloadTest, DownloadedTablesLoadAsTheWorkingCopyDoes) {
  backend::test::Files files;
  // The paths keep their "Tables/" prefix when published.
  for (const auto& [path, bytes] : SampleTablePairs()) files[path] = std::string(bytes.begin(), bytes.end());
  Publish(std::string(backend::ResourceCategory::Tables), 4, files);

  auto loaders = Download();
  ASSERT_EQ(loaders.count("Tables"), 1u);
  EXPECT_EQ(Gets("Tables", 4), 1);
  // The second run must still hand out a loader for the tables although it transfers nothing, so
  // the request count stays at 1.
  loaders = Download();
  EXPECT_EQ(Gets("Tables", 4), 1) << "up to date: no second transfer";
  ASSERT_EQ(loaders.count("Tables"), 1u);

  const auto tables = loaders.at("Tables");
  // The source has to give away a loader that its receiver owns, so each call makes a copy of the
  // downloaded one.
  TableLoader::SetTablesSource([tables] { return std::make_unique<ResourceManager::CacheFileLoaderWithLock>(*tables); });
  auto loading = TableLoader::LoadTablesAsync();
  // The main thread is pumped until the load is complete before Result is read; blocking on it
  // here would hold up work queued for this same thread.
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(loading));
  const LoadResult loaded = loading.Result();
  ASSERT_TRUE(loaded.Success) << loaded.ErrorMessage;
  ASSERT_TRUE(TableLoader::GameDataCenter());
  // Written out as text now, before the next load replaces the data center held by DataService.
  const std::string downloaded = Snapshot(*TableLoader::GameDataCenter());

  const auto facade = DataServiceLoader::CreateFromNimbrel<GameDataCenter>();
  // The load is forced. Without that, the cached result of the downloaded tables would answer and
  // the comparison would set the download against itself.
  const LoadResult fromCopy = DataService<GameDataCenter>::LoadAll(*facade->GetLoaderFromNimbrelAsync(SampleTablePairs()).Result(), true);
  ASSERT_TRUE(fromCopy.Success) << fromCopy.ErrorMessage;
  EXPECT_EQ(downloaded, Snapshot(*DataService<GameDataCenter>::GetDataCenter()));
  // TableLoader still serves the downloaded tables, as the load above went to DataService alone.
  EXPECT_EQ(TableLoader::GetTable<WeaponTable>(3)->StringId, "W_000003");
}

}  // namespace
}  // namespace bc::data::test
