#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "backend/services/resource/resource_loader.h"
#include "data/service/data_load_result.h"
#include "data/tables/game_data_center.h"
#include "platform/async/task.h"

namespace bc::data {

// The one access point to the game's tables: the current data center and
// typed lookups over it. Nothing is cached here, so a data center assigned at
// any time serves the next lookup. Main thread only.
class TableLoader {
 public:
  using DataCenterPtr = std::shared_ptr<const data::GameDataCenter>;
  using TablesSource = std::function<std::unique_ptr<backend::ResourceLoader>()>;

  static const DataCenterPtr& GameDataCenter();
  static void SetGameDataCenter(DataCenterPtr data_center);

  // The row with that Id or StringId, or none (no tables, no container for T, no such row).
  template <typename T>
  static std::shared_ptr<const T> GetTable(std::int32_t id) {
    const auto* container = ContainerFor<T>();
    return container ? container->GetData(id) : nullptr;
  }
  template <typename T>
  static std::shared_ptr<const T> GetTable(std::string_view string_id) {
    const auto* container = ContainerFor<T>();
    return container ? container->GetData(string_id) : nullptr;
  }
  // A new list of every row of table T in table order, or none.
  template <typename T>
  static std::optional<std::vector<std::shared_ptr<const T>>> GetTableList() {
    const auto* container = ContainerFor<T>();
    if (container == nullptr) return std::nullopt;
    return container->ToList();
  }

  // Loads every table from the downloaded "Tables" files; on success the
  // data service's data center becomes current. Not forced: a second call
  // answers the data service's cached result.
  static async::Task<LoadResult> LoadTablesAsync();
  static async::Task<void> Init(std::string_view unused);
  // Clears the current tables and reads the files again (forced, so an
  // earlier failure is not answered from the cache).
  static async::Task<void> ResetTableLoader();
  static async::Task<void> EditorLoadTable();
  // Loads from the local folder "DataTable" (forced, like the reset).
  static async::Task<void> LoadTablesAsyncForEditor();

  // Where LoadTablesAsync reads the "Tables" files; the working-copy source by default.
  static void SetTablesSource(TablesSource source);

 private:
  template <typename T>
  static const DataContainer<T>* ContainerFor() {
    if constexpr (kContainerOf<T> == nullptr) {
      return nullptr;
    } else {
      const auto& center = GameDataCenter();
      return center ? &((*center).*kContainerOf<T>) : nullptr;
    }
  }

  static async::Task<LoadResult> LoadFromTables(bool force);
};

}  // namespace bc::data
