#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "backend/core/log/logger.h"
#include "backend/core/log/nim_log.h"
#include "data/tables/table_loader.h"
#include "platform/relay/server_plugin.h"
#include "tests/match/match_fixture.h"
#include "testsupport/fake_create_room_rpc.h"

namespace bc::match::test {

// The structured log's records, each with the manual clock's time when written.
class StructuredLogRecorder : public backend::ILogWriter, public backend::ILogFormatter {
 public:
  struct Record {
    std::string message;
    std::optional<core::Json> parameters;
    async::TimePoint at;
  };

  explicit StructuredLogRecorder(const async::ManualClock& clock) : clock_(&clock) {}
  const backend::ILogFormatter& Formatter() const override { return *this; }
  std::string ToString(const backend::LogEvent& e) const override { return e.message; }
  using backend::ILogWriter::Write;
  void Write(const std::string& text, const backend::LogEvent& e) override {
    records.push_back({text, e.parameters, clock_->Now()});
  }

  // The records whose message starts with `prefix`.
  std::vector<Record> Starting(const std::string& prefix) const {
    std::vector<Record> found;
    for (const auto& r : records) {
      if (r.message.rfind(prefix, 0) == 0) found.push_back(r);
    }
    return found;
  }

  std::vector<Record> records;

 private:
  const async::ManualClock* clock_;
};

// The match fixture with what the room operations need beside it: the mode
// table (easy: three further searches 5 s apart; normal: none), the relay
// settings' plugin on the server, the backend's room reservation recorded,
// and the structured log kept.
class RoomsFixture : public MatchFixture {
 protected:
  static constexpr float kSearchDelaySeconds = 5;

  RoomsFixture() {
    auto rows = std::make_shared<std::vector<data::ModeTable>>();
    rows->push_back(Mode(data::EGameMode::EASY, 3));
    rows->push_back(Mode(data::EGameMode::NORMAL, 0));
    auto center = std::make_shared<data::GameDataCenter>();
    center->ModeTable = data::DataContainer<data::ModeTable>(rows);
    data::TableLoader::SetGameDataCenter(center);

    server_->RegisterPlugin(RelayServerSettings::Get().PluginName,
                            [] { return std::make_unique<relay::ServerPlugin>(); });
    CreateRoomRpcPort::Set(rpc_);

    backend::Logger::Builder builder;
    builder.minimumLevel = backend::LogLevel::Debug;
    builder.AddWriter(log_);
    previousRoot_ = backend::NimLog::ExchangeRootLogger(builder.Build());
  }

  ~RoomsFixture() override {
    backend::NimLog::ExchangeRootLogger(previousRoot_);
    data::TableLoader::SetGameDataCenter(nullptr);
  }

  // A partner's filtered random join in a quick-match lobby, as the game makes it.
  static relay::JoinRandomArgs QuickMatchJoin(data::EGameMode mode) {
    relay::JoinRandomArgs args;
    args.Lobby = relay::TypedLobby{fmt::format("match_lobby_{}", static_cast<int>(mode)), relay::LobbyType::SqlLobby};
    args.SqlLobbyFilter = "C0 = 1 AND C1 = 0";
    return args;
  }

  static double SecondsBetween(async::TimePoint from, async::TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
  }

  std::shared_ptr<testsupport::FakeCreateRoomRpc> rpc_ = std::make_shared<testsupport::FakeCreateRoomRpc>();
  std::shared_ptr<StructuredLogRecorder> log_ = std::make_shared<StructuredLogRecorder>(*clock_);

 private:
  static data::ModeTable Mode(data::EGameMode mode, std::int32_t quickSearchCount) {
    data::ModeTable row;
    row.Id = static_cast<std::int32_t>(mode);
    row.StringId = fmt::format("mode_{}", row.Id);
    row.QuickSearchCount = quickSearchCount;
    row.QuickSearchAfterDelay = kSearchDelaySeconds;
    return row;
  }

  std::shared_ptr<backend::ILogger> previousRoot_;
};

}  // namespace bc::match::test
