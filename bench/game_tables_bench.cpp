// The whole sample set loaded from name-and-bytes pairs against decoding and
// copying the same bytes; row lookups through TableLoader against a plain
// hash map of the same rows.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "bench/ratio_report.h"
#include "data/service/data_service.h"
#include "data/sources/data_service_loader.h"
#include "data/tables/table_loader.h"
#include "tests/data/tables/sample_tables.h"

namespace {

using namespace bc::data;

// Three pairs of benchmarks work from one sample set, fetched once and kept for the whole process.
// The load pair goes through its raw bytes on every iteration. The lookup pairs first call
// UseSample, which loads the set and installs it in TableLoader, and then cycle through keys taken
// from that same table, so each lookup asks for a key that exists. Collecting keys and building
// the reference maps happens before the timed loops.
const std::vector<NamedBytes>& Pairs() {
  static const auto pairs = test::SampleTablePairs();
  return pairs;
}

void Load_Subject(benchmark::State& state) {
  // The facade is made once outside the loop, while the loader is made anew in each iteration and
  // counts towards the time.
  const auto facade = DataServiceLoader::CreateFromNimbrel<GameDataCenter>();
  for (auto _ : state) {
    auto loader = facade->GetLoaderFromNimbrelAsync(Pairs()).Result();
    benchmark::DoNotOptimize(facade->LoadAsync(loader, true).Result().Success);
  }
}

// A floor for the load: the bytes are turned into text and stored, with no parsing and no rows
// built. Growing and freeing the vector is part of the time.
void Load_Reference(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> texts;
    for (const auto& [name, bytes] : Pairs()) texts.push_back(TextWithoutBom(bytes));
    benchmark::DoNotOptimize(texts.data());
  }
}

void UseSample() {
  // Only the first lookup benchmark to run pays for the load; the others find the data center
  // already set.
  if (TableLoader::GameDataCenter()) return;
  const auto facade = DataServiceLoader::CreateFromNimbrel<GameDataCenter>();
  (void)facade->LoadAsync(facade->GetLoaderFromNimbrelAsync(Pairs()).Result(), true).Result();
  // The load has to finish first, because the center is read from DataService's static accessor
  // and not from the load's result.
  TableLoader::SetGameDataCenter(DataService<GameDataCenter>::GetDataCenter());
}

std::vector<std::int32_t> AbilityIds() {
  std::vector<std::int32_t> ids;
  for (const auto& row : TableLoader::GameDataCenter()->AbilityTable.Values()) ids.push_back(row.Id);
  return ids;
}

void ById_Subject(benchmark::State& state) {
  UseSample();
  const auto ids = AbilityIds();
  std::size_t i = 0;
  for (auto _ : state) {
    // The index wraps over the ids, so with 5 ids the eighth lookup (i = 7) uses ids[2]. The table
    // needs at least one row, or the modulo would divide by zero.
    benchmark::DoNotOptimize(TableLoader::GetTable<AbilityTable>(ids[i++ % ids.size()]));
  }
}

void ById_Reference(benchmark::State& state) {
  UseSample();
  std::unordered_map<std::int32_t, std::shared_ptr<const AbilityTable>> map;
  // emplace keeps the first row if an id occurs twice.
  for (const auto& row : TableLoader::GameDataCenter()->AbilityTable.ToList()) map.emplace(row->Id, row);
  const auto ids = AbilityIds();
  std::size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(ids[i++ % ids.size()]);
    // Copying the shared pointer is deliberate work inside the loop: it adds the reference count
    // update to the plain map lookup.
    std::shared_ptr<const AbilityTable> row = it == map.end() ? nullptr : it->second;
    benchmark::DoNotOptimize(row);
  }
}

void ByStringId_Subject(benchmark::State& state) {
  UseSample();
  std::vector<std::string> keys;
  // The keys are copied out beforehand, so the loop builds no strings of its own.
  for (const auto& row : TableLoader::GameDataCenter()->AbilityTable.Values()) keys.push_back(row.StringId);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TableLoader::GetTable<AbilityTable>(keys[i++ % keys.size()]));
  }
}

void ByStringId_Reference(benchmark::State& state) {
  UseSample();
  std::unordered_map<std::string, std::shared_ptr<const AbilityTable>> map;
  std::vector<std::string> keys;
  for (const auto& row : TableLoader::GameDataCenter()->AbilityTable.ToList()) {
    map.emplace(row->StringId, row);
    keys.push_back(row->StringId);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(keys[i++ % keys.size()]);
    std::shared_ptr<const AbilityTable> row = it == map.end() ? nullptr : it->second;
    benchmark::DoNotOptimize(row);
  }
}

BENCHMARK(Load_Subject)->Name("SampleLoad/Subject")->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Reference)->Name("SampleLoad/Reference")->Unit(benchmark::kMillisecond);
BENCHMARK(ById_Subject)->Name("GetTableById/Subject");
BENCHMARK(ById_Reference)->Name("GetTableById/Reference");
BENCHMARK(ByStringId_Subject)->Name("GetTableByStringId/Subject");
BENCHMARK(ByStringId_Reference)->Name("GetTableByStringId/Reference");

}  // namespace

// SampleLoad has no aim here, so its ratio is printed without one. Aims are only printed and do
// not change the exit code.
int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {}, {{"GetTableById", 2.0}, {"GetTableByStringId", 2.0}});
}
