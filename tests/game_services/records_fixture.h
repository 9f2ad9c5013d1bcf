#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/service/data_service.h"
#include "data/sources/in_memory_data_loader.h"
#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "platform/core/device_clock.h"
#include "support/time/velmora_time.h"
#include "tests/data/tables/sample_tables.h"

namespace bc::game_services::test {

using core::DateTime;
using core::DateTimeKind;

inline DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::Create(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// The client's clock held at a set time, as a server-corrected clock would be:
// records must follow it, not the device clock.
class HeldVelmoraTime : public support::time::IVelmoraTime {
 public:
  DateTime now = test::Utc(2026, 3, 4, 10, 0, 0);

  DateTime Utc() override { return now; }
  DateTime Kst() override { return now; }
  DateTime LocalTime() override { return now; }
  bool IsServerTime() override { return true; }
  core::TimeSpan ServerTimeOffset() override { return core::TimeSpan::Zero(); }
  async::Task<void> UpdateServerTimeAsync(async::CancellationToken) override { co_return; }
  async::Task<support::time::ServerTimeResult> GetOrFetchServerTimeAsync(async::CancellationToken) override {
    co_return support::time::ServerTimeResult{now, now, now, true};
  }
};

// The repository's sample tables as the current tables, the client's clock
// held, and the device clock a day apart from it.
class RecordsTest : public ::testing::Test {
 protected:
  RecordsTest() {
    support::time::VelmoraTime::SetVelmoraTime(clock_);
    core::DeviceClock::SetSource([this] { return clock_->now + core::TimeSpan::FromDays(1); });
    data::TableLoader::SetGameDataCenter(Sample());
  }
  void SetNow(const DateTime& now) { clock_->now = now; }
  const DateTime& Now() const { return clock_->now; }

  // The sample tables once per process.
  static std::shared_ptr<const data::GameDataCenter> Sample() {
    static const std::shared_ptr<const data::GameDataCenter> sample = [] {
      data::InMemoryDataLoader loader(data::DataLoaderFactory::GetDictionaryFromBytes(data::test::SampleTablePairs()));
      const auto result = data::DataService<data::GameDataCenter>::LoadAll(loader, true);
      EXPECT_TRUE(result.Success) << result.ErrorMessage;
      return data::DataService<data::GameDataCenter>::GetDataCenter();
    }();
    return sample;
  }

  // The sample tables with one table's rows replaced.
  template <typename Row>
  static void UseRows(data::DataContainer<Row> data::GameDataCenter::*table, std::vector<Row> rows) {
    auto center = std::make_shared<data::GameDataCenter>(*Sample());
    (*center).*table = data::DataContainer<Row>(std::make_shared<const std::vector<Row>>(std::move(rows)));
    data::TableLoader::SetGameDataCenter(center);
  }

 private:
  std::shared_ptr<HeldVelmoraTime> clock_ = std::make_shared<HeldVelmoraTime>();
};

}  // namespace bc::game_services::test
