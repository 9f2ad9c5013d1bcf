#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "data/csv/invalid_value_capture.h"
#include "data/service/container_list.h"
#include "data/service/data_load_result.h"
#include "data/service/diagnostic_reporter.h"
#include "platform/core/statics.h"

namespace bc::data {

// Every load takes this one lock: the reporter, the reference maps and the
// invalid-value list are shared by all data-center types.
std::mutex& DataServiceLock();

// Fills a data center of type DataCenter from a table source, one container
// per table, and keeps the last successful one.
template <typename DataCenter>
class DataService {
 public:
  // A load that is not forced returns the cached result of an earlier one,
  // failed or not, without reading the source. No exception leaves here.
  static LoadResult LoadAll(IDataLoader& loader, bool force) {
    std::lock_guard lock(DataServiceLock());
    auto& state = GetState();
    if (state.load_result && !force) return *state.load_result;

    csv::InvalidValueCapture::SetWarningListener([](const std::string& text) { DiagnasticReporter::Warning(text); });
    ReferenceRegistry registry;
    bool success = false;
    try {
      success = InternalLoad(loader, registry);
    } catch (const std::exception& e) {
      DiagnasticReporter::Report(e);
    }
    registry.Release();
    csv::InvalidValueCapture::SetWarningListener(nullptr);

    state.load_result = LoadResult{success, DiagnasticReporter::WarningMessage(), DiagnasticReporter::ErrorMessage()};
    DiagnasticReporter::Clear();
    return *state.load_result;
  }

  // The last successfully loaded data center, or none.
  static std::shared_ptr<const DataCenter> GetDataCenter() {
    std::lock_guard lock(DataServiceLock());
    return GetState().data_center;
  }

 private:
  struct State {
    std::optional<LoadResult> load_result;
    std::shared_ptr<const DataCenter> data_center;
  };

  static State& GetState() {
    static State state;
    static const core::StaticReset reset{"data.DataService", [] { state = State{}; }};
    return state;
  }

  // Runs one step of the checks; an exception counts as an error. True when
  // no error is recorded afterwards.
  template <typename F>
  static bool Step(F&& step) {
    try {
      step();
    } catch (const std::exception& e) {
      DiagnasticReporter::Report(e);
    }
    return DiagnasticReporter::Count() == 0;
  }

  static bool InternalLoad(IDataLoader& loader, ReferenceRegistry& registry) {
    auto data_center = std::make_shared<DataCenter>();
    std::vector<std::unique_ptr<ITableDataMaker<DataCenter>>> makers;
    const auto containers = ContainerList<DataCenter>::Of();
    for (const auto& entry : containers.Entries()) {
      if (entry.ignored) continue;
      auto maker = entry.make_maker();
      maker->Load(*data_center, loader, registry);
      makers.push_back(std::move(maker));
    }
    if (DiagnasticReporter::Count() != 0) return false;

    const bool ok =
        Step([&] {
          for (auto& maker : makers) maker->MakeReference(registry);
        }) &&
        Step([&] {
          if constexpr (requires(DataCenter& dc) { dc.PostLoad(); }) maker_detail::ReportIfFailed(data_center->PostLoad());
        }) &&
        Step([&] {
          for (auto& maker : makers) maker->InvokeMethodWith("PostLoad", *data_center);
        }) &&
        Step([&] {
          if constexpr (requires(DataCenter& dc) { dc.Validate(); }) maker_detail::ReportIfFailed(data_center->Validate());
        }) &&
        Step([&] {
          for (auto& maker : makers) maker->InvokeMethodWith("Validate", *data_center);
        });
    if (ok) GetState().data_center = std::move(data_center);
    return ok;
  }
};

}  // namespace bc::data
