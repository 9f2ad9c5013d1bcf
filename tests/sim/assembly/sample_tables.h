#pragma once

// The repository's sample tables as the current tables, for tests that run
// the battle's rules on the real rows.

#include <gtest/gtest.h>

#include "data/service/data_service.h"
#include "data/sources/in_memory_data_loader.h"
#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "tests/data/tables/sample_tables.h"

namespace bc::sim::assembly_test {

inline void UseSampleTables() {
  data::InMemoryDataLoader loader(data::DataLoaderFactory::GetDictionaryFromBytes(data::test::SampleTablePairs()));
  const auto result = data::DataService<data::GameDataCenter>::LoadAll(loader, true);
  ASSERT_TRUE(result.Success) << result.ErrorMessage;
  data::TableLoader::SetGameDataCenter(data::DataService<data::GameDataCenter>::GetDataCenter());
}

}  // namespace bc::sim::assembly_test
