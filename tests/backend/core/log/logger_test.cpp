#include "backend/core/log/logger.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/log/engine_console_log_writer.h"
#include "backend/core/log/logger_scope.h"
#include "backend/core/log/nim_log.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

class PlainFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& e) const override { return e.categoryPath + " " + e.message; }
};

class RecordingWriter : public ILogWriter {
 public:
  const ILogFormatter& Formatter() const override { return formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& text, const LogEvent& source) override {
    lines.push_back(text);
    events.push_back(source);
  }
  std::vector<std::string> lines;
  std::vector<LogEvent> events;

 private:
  PlainFormatter formatter_;
};

std::shared_ptr<ILogger> RootWith(const std::shared_ptr<RecordingWriter>& writer,
                                  std::optional<core::Json> parameters = std::nullopt) {
  Logger::Builder builder;
  builder.AddWriter(writer).AddParameters(parameters);
  return builder.Build();
}

TEST(BackendLogger, LevelsBelowInfoWriteNothing) {
  auto writer = std::make_shared<RecordingWriter>();
  auto root = RootWith(writer);
  root->Trace("t");
  root->Debug("d");
  root->Info("i");
  root->Warn("w");
  root->Error("e");
  root->InternalFatal("f");
  EXPECT_EQ(writer->lines, (std::vector<std::string>{"/ i", "/ w", "/ e", "/ f"}));
  EXPECT_EQ(writer->events.back().logLayer, LogLayer::Nimbrel);
  EXPECT_EQ(writer->events.front().logLayer, LogLayer::Game);
}

TEST(BackendLogger, ChildrenPathsAndParameterMerge) {
  auto writer = std::make_shared<RecordingWriter>();
  auto root = RootWith(writer, core::Json::parse(R"({"a":1,"b":{"x":1},"c":[1]})"));
  auto app = root->CreateChild("App", core::Json::parse(R"({"b":{"y":2},"c":[2],"a":null})"));
  auto unnamed = app->CreateChild(std::nullopt, std::nullopt);
  auto empty = app->CreateChild("", std::nullopt);
  EXPECT_EQ(app->Path(), "/App");
  EXPECT_EQ(unnamed->Path(), "/App");
  EXPECT_EQ(empty->Path(), "/App/");

  unnamed->Info("merged");
  ASSERT_EQ(writer->events.size(), 1u);
  EXPECT_EQ(writer->events[0].parameters, core::Json::parse(R"({"a":1,"b":{"x":1,"y":2},"c":[1,2]})"));
  app->Info("call wins", core::Json::parse(R"({"a":3})"));
  EXPECT_EQ(writer->events[1].parameters->at("a"), 3);
  // The loggers' own objects are never changed by a merge.
  EXPECT_EQ(*root->Parameters(), core::Json::parse(R"({"a":1,"b":{"x":1},"c":[1]})"));

  auto bare = RootWith(writer);
  bare->Info("no parameters");
  EXPECT_FALSE(writer->events.back().parameters.has_value());
}

TEST(BackendLogger, BuilderMisuseIsAnArgumentError) {
  EXPECT_THROW(Logger::Builder{}.Build(), core::ArgumentNullException);
  Logger::Builder empty;
  empty.writers.emplace();
  try {
    empty.Build();
    FAIL();
  } catch (const core::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("not allowed empty"), std::string::npos);
  }
  EXPECT_THROW(Logger::Builder::FromParent(nullptr, "x"), core::ArgumentNullException);
}

TEST(BackendLogger, ScopeFollowsTheFlowAcrossAnAwait) {
  auto writer = std::make_shared<RecordingWriter>();
  auto previous_root = NimLog::ExchangeRootLogger(RootWith(writer));
  async::TaskCompletionSource<void> gate;
  auto flow = [&]() -> async::Task<void> {
    auto scope = LoggerScope::Create("Flow", std::nullopt);
    co_await gate.GetTask();
    NimLog::Info("after await");
  }();
  NimLog::Info("outside");
  gate.TrySetResult();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(flow));
  NimLog::Info("after scope");
  EXPECT_EQ(writer->lines, (std::vector<std::string>{"/ outside", "/Flow after await", "/ after scope"}));
  NimLog::ExchangeRootLogger(previous_root);
}

TEST(BackendLogger, EngineConsoleWriterFormatsAndKeepsTheCallSite) {
  engine::LogCapture capture;
  auto logger = Logger::Default()->CreateChild("Shop", std::nullopt);
  const int line = __LINE__ + 1;
  logger->Warn("ShowShopRewardPopup : 2, []", core::Json::parse(R"({"k":"v"})"));
  logger->Debug("hidden");
  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].severity, engine::LogSeverity::Warning);
  EXPECT_NE(entries[0].message.find("[Game] Shop | ShowShopRewardPopup : 2, []\n"), std::string::npos);
  EXPECT_NE(entries[0].message.find("\"CallerTag\": \"logger_test.cpp:" + std::to_string(line) + "\""),
            std::string::npos);
  EXPECT_NE(entries[0].message.find("\"k\": \"v\""), std::string::npos);
  EXPECT_EQ(entries[0].location.line(), static_cast<unsigned>(line));
}

}  // namespace
}  // namespace bc::backend
