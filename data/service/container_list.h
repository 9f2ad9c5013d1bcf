/*
 * Turns the containers a data center describes into one maker per table and drives each maker
 * through the phases of a load. DataService calls Load on all makers before any MakeReference, so
 * a row may refer to a table declared later. The maker and the container share one row vector, so
 * references and hook changes written through the maker show up in the container. Reporter
 * sections must not overlap on a thread, so each one closes before the next opens.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/service/data_container.h"
#include "data/service/data_load_result.h"
#include "data/service/diagnostic_reporter.h"
#include "data/service/reference_binding.h"
#include "data/sources/idata_loader.h"

namespace bc::data {

// On a container of a data center: the table is not loaded.
struct IgnoreLoadDataContainer {};

// Loads one table of one load into its container, then binds and checks it.
template <typename DataCenter>
class ITableDataMaker {
 public:
  virtual ~ITableDataMaker() = default;
  virtual void Load(DataCenter& data_center, IDataLoader& loader, ReferenceRegistry& registry) = 0;
  virtual void MakeReference(const ReferenceRegistry& registry) = 0;
  virtual void InvokeMethodWith(std::string_view method_name, DataCenter& data_center) = 0;
};

// A row of table Hero with Id 12 and StringId knight gives "Hero.12.knight".
template <typename Row>
std::string DisplayName(const Row& row) {
  return core::Format("{0}.{1}.{2}", csv::TypeDisplayName<Row>(), row.Id, row.StringId);
}

namespace maker_detail {

// Results of other types are dropped without a report; only a DataLoadResult can carry a failure.
template <typename Result>
void ReportIfFailed(const Result& result) {
  if constexpr (std::is_same_v<std::remove_cvref_t<Result>, DataLoadResult>) {
    if (!result.IsSuccess()) DiagnasticReporter::Report(result.Message());
  }
}

}  // namespace maker_detail

template <typename DataCenter, TableRow Row>
class TableDataMaker final : public ITableDataMaker<DataCenter> {
 public:
  explicit TableDataMaker(DataContainer<Row> DataCenter::*member) : member_(member) {}

  void Load(DataCenter& data_center, IDataLoader& loader, ReferenceRegistry& registry) override {
    const std::string name = csv::TypeDisplayName<Row>();
    auto section = DiagnasticReporter::BeginSection(name + "] ");
    auto rows = loader.Load<Row>(name);
    // On failure rows_ stays null, which the later phases test; the reported text also makes
    // DataService stop before binding.
    if (!rows) {
      DiagnasticReporter::Report(name + " load failed!.");
      return;
    }
    rows_ = std::make_shared<std::vector<Row>>(std::move(*rows));
    // The container indexes Id and StringId here and throws on a duplicate, so the table is not
    // registered then. Later hooks must leave both keys unchanged, because the index is not
    // rebuilt.
    data_center.*member_ = DataContainer<Row>(rows_);
    registry.AddRange<Row>(rows_);
  }

  void MakeReference(const ReferenceRegistry& registry) override {
    if (!rows_) return;
    std::vector<std::function<void(Row&)>> routine;
    {
      // The inner block ends this section before the row sections begin; a nested BeginSection
      // would throw.
      auto section = DiagnasticReporter::BeginSection(csv::TypeDisplayName<Row>() + " ReferenceBuild] ");
      routine = BuildReferenceRoutine<Row>(registry);
    }
    if (routine.empty()) return;
    for (auto& row : *rows_) {
      auto section = DiagnasticReporter::BeginSection(DisplayName(row) + "] ");
      for (const auto& step : routine) step(row);
    }
  }

  void InvokeMethodWith(std::string_view method_name, DataCenter& data_center) override {
    if (!rows_) return;
    constexpr bool kHasPostLoad = requires(Row& row, DataCenter& dc) { row.PostLoad(dc); };
    constexpr bool kHasValidate = requires(Row& row, DataCenter& dc) { row.Validate(dc); };
    if (method_name == "PostLoad") {
      if constexpr (kHasPostLoad) {
        ForEachRow([&](Row& row) {
          // A hook returning void can fail only by throwing, which skips the remaining rows; a
          // failed DataLoadResult is recorded and the loop goes on.
          if constexpr (std::is_void_v<decltype(row.PostLoad(data_center))>) row.PostLoad(data_center);
          else maker_detail::ReportIfFailed(row.PostLoad(data_center));
        });
      }
    } else if (method_name == "Validate") {
      if constexpr (kHasValidate) {
        ForEachRow([&](Row& row) {
          if constexpr (std::is_void_v<decltype(row.Validate(data_center))>) row.Validate(data_center);
          else maker_detail::ReportIfFailed(row.Validate(data_center));
        });
      }
    }
  }

 private:
  template <typename F>
  void ForEachRow(F&& f) {
    for (auto& row : *rows_) {
      auto section = DiagnasticReporter::BeginSection(DisplayName(row) + "] ");
      f(row);
    }
  }

  DataContainer<Row> DataCenter::*member_;
  std::shared_ptr<std::vector<Row>> rows_;
};

// The containers of a data center, in declaration order, declared in
// `static void Describe(ContainerList<DataCenter>&)`.
template <typename DataCenter>
class ContainerList {
 public:
  struct Entry {
    bool ignored = false;
    // Makers keep the rows of their load, so a factory is stored and each load builds fresh ones.
    std::function<std::unique_ptr<ITableDataMaker<DataCenter>>()> make_maker;
  };

  template <typename Class, typename Row, typename... Attributes>
    requires std::is_base_of_v<Class, DataCenter>
  ContainerList& Add(DataContainer<Row> Class::*member, Attributes...) {
    // The member may be declared in a base of DataCenter; this conversion gives the maker a
    // pointer typed for the derived class.
    DataContainer<Row> DataCenter::*own = member;
    // With no attributes the fold over || is false, so the table is loaded.
    entries_.push_back({(std::is_same_v<Attributes, IgnoreLoadDataContainer> || ...),
                        [own] { return std::make_unique<TableDataMaker<DataCenter, Row>>(own); }});
    return *this;
  }

  const std::vector<Entry>& Entries() const { return entries_; }

  static ContainerList Of() {
    ContainerList list;
    DataCenter::Describe(list);
    return list;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace bc::data
