/*
 * Holds the process-wide current data center and the optional file source, and runs the loads that
 * replace the data center. A load from "Tables" picks a source, reads its files into memory, has
 * DataServiceLoader turn them into tables and hands the result to Adopt, which installs the data
 * service's center on success. A failed load installs nothing, so what lookups then see depends on
 * whether the caller cleared the center first.
 */
#include "data/tables/table_loader.h"

#include <exception>
#include <utility>

#include "data/sources/data_service_loader.h"
#include "platform/core/format.h"
#include "platform/core/statics.h"
#include "platform/engine/log_console.h"

namespace bc::data {

namespace {

struct LoaderState {
  TableLoader::DataCenterPtr data_center;
  TableLoader::TablesSource source;
};

LoaderState& State() {
  static LoaderState state;
  static const core::StaticReset reset{"data.TableLoader", [] { state = LoaderState{}; }};
  return state;
}

// A source that has been set must return a loader, because LoadFromTables dereferences the result.
std::unique_ptr<backend::ResourceLoader> MakeTablesSource() {
  const auto& source = State().source;
  if (source) return source();
  return std::make_unique<backend::ResourceLoader::AutoSearch>("Tables");
}

// Every file of the category in arrival order; the enumeration is disposed
// before an error of it goes on.
async::Task<std::vector<NamedBytes>> ReadFiles(const backend::ResourceLoader& source) {
  std::vector<NamedBytes> files;
  auto items = source.LoadAsync();
  // C++ forbids co_await inside a catch handler, so the error is parked here until DisposeAsync
  // has been awaited.
  std::exception_ptr error;
  try {
    while (co_await items.MoveNextAsync()) {
      const auto& file = items.Current();
      files.emplace_back(file.RelativePath, Bytes(file.Bytes.begin(), file.Bytes.end()));
    }
  } catch (...) {
    error = std::current_exception();
  }
  co_await items.DisposeAsync();
  if (error) std::rethrow_exception(error);
  co_return files;
}

void Adopt(const LoadResult& result, bool log_result) {
  if (result.Success) {
    TableLoader::SetGameDataCenter(DataService<GameDataCenter>::GetDataCenter());
    if (log_result) {
      engine::LogConsole::Log(core::Format("Tables loaded. Success={0} Warning={1} Error={2}", result.Success,
                                           result.WarningMessage, result.ErrorMessage));
    }
  } else {
    // Failures are logged whatever log_result says; the flag silences only the success message.
    engine::LogConsole::Log(result.ErrorMessage);
  }
}

}  // namespace

// Returns a reference to the live slot, which shows later assignments; copy the pointer to keep
// one set of tables across a reload.
const TableLoader::DataCenterPtr& TableLoader::GameDataCenter() { return State().data_center; }

void TableLoader::SetGameDataCenter(DataCenterPtr data_center) { State().data_center = std::move(data_center); }

void TableLoader::SetTablesSource(TablesSource source) { State().source = std::move(source); }

async::Task<LoadResult> TableLoader::LoadFromTables(bool force) {
  const auto source = MakeTablesSource();
  // The loader stays owned by this frame because ReadFiles takes it by reference and suspends
  // while using it.
  auto files = co_await ReadFiles(*source);
  const auto loader = DataServiceLoader::CreateFromNimbrel<data::GameDataCenter>();
  auto tables = co_await loader->GetLoaderFromNimbrelAsync(std::move(files));
  const LoadResult result = co_await loader->LoadAsync(std::move(tables), force);
  Adopt(result, true);
  co_return result;
}

async::Task<LoadResult> TableLoader::LoadTablesAsync() { return LoadFromTables(false); }

// The result is dropped, so a caller learns of a failure only from the log or from missing tables.
async::Task<void> TableLoader::Init(std::string_view) { (void)co_await LoadTablesAsync(); }

async::Task<void> TableLoader::ResetTableLoader() {
  // Cleared before the first await, so lookups during the reload find no tables, and a failed
  // reload leaves the center null.
  SetGameDataCenter(nullptr);
  (void)co_await LoadFromTables(true);
}

async::Task<void> TableLoader::EditorLoadTable() { co_await ResetTableLoader(); }

// Ignores the source given to SetTablesSource and does not clear the center, so a failure leaves
// the earlier tables current.
async::Task<void> TableLoader::LoadTablesAsyncForEditor() {
  const auto loader = co_await DataServiceLoader::Create<data::GameDataCenter>("DataTable");
  auto tables = co_await loader->GetLoaderPathAsync();
  Adopt(co_await loader->LoadAsync(std::move(tables), true), false);
}

}  // namespace bc::data
