/*
 * Drives loggers from the log call to the writer and checks the records that arrive there.
 * RecordingWriter keeps the formatted lines and the events and counts its disposals, and RootWith
 * wraps such a writer in a nameless root logger. The tests cover level filtering, paths, merged
 * parameters, account ids, builder errors, scopes that follow a coroutine, and the release of
 * writers. Scope tests swap the process-wide root logger, so they keep the previous one and put it
 * back at the end.
 */
#include "backend/core/log/logger.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/log/logger_scope.h"
#include "backend/core/log/nim_log.h"
#include "platform/async/switch_to.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/thread_pool.h"
#include "platform/core/errors.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

// Puts the logger path in front of the message, so that one line shows both which logger wrote it
// and what it said.
class PlainFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& e) const override { return e.categoryPath + " " + e.message; }
};

// The disposal mode given to the constructor is only reported; it is up to the logger to pick
// Dispose, DisposeAsync or neither. Both methods raise the same counter, so a test reads one
// number whichever way was taken.
class RecordingWriter : public ILogWriter {
 public:
  explicit RecordingWriter(LogWriterDisposal disposal = LogWriterDisposal::None) : disposal_(disposal) {}
  const ILogFormatter& Formatter() const override { return formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& text, const LogEvent& source) override {
    lines.push_back(text);
    // Stores a copy of the event, so a test can still inspect it after the log call has returned.
    events.push_back(source);
  }
  LogWriterDisposal Disposal() const override { return disposal_; }
  void Dispose() override { ++disposals; }
  async::Task<void> DisposeAsync() override {
    ++disposals;
    // The task stays pending until the test completes release, which lets a test look at a
    // disposal that is only half done.
    return release.GetTask();
  }

  std::vector<std::string> lines;
  std::vector<LogEvent> events;
  int disposals = 0;
  async::TaskCompletionSource<void> release;

 private:
  PlainFormatter formatter_;
  LogWriterDisposal disposal_;
};

// The root gets no name, so its path is a single slash and its lines start with "/ ".
std::shared_ptr<Logger> RootWith(const std::shared_ptr<RecordingWriter>& writer,
                                 std::optional<core::Json> parameters = std::nullopt) {
  Logger::Builder builder;
  builder.AddWriter(writer).AddParameters(parameters);
  return builder.Build();
}

// No minimum level is set, so Info applies and the first three calls leave no line. The Internal
// variants follow the same filter but mark their records with the Nimbrel layer instead of Game.
TEST(BackendLogger, LevelsBelowInfoWriteNothing) {
  auto writer = std::make_shared<RecordingWriter>();
  auto root = RootWith(writer);
  root->Trace("t");
  root->Debug("d");
  root->InternalDebug("d");
  root->Info("i");
  root->Warn("w");
  root->Error("e");
  root->InternalFatal("f");
  EXPECT_EQ(writer->lines, (std::vector<std::string>{"/ i", "/ w", "/ e", "/ f"}));
  EXPECT_EQ(writer->events.back().logLayer, LogLayer::Nimbrel);
  EXPECT_EQ(writer->events.front().logLayer, LogLayer::Game);
  EXPECT_FALSE(writer->events.front().trace.has_value());
}

// A logger that counts every read the write path makes of it.
class ProbeLogger : public ILogger {
 public:
  explicit ProbeLogger(std::shared_ptr<ILogWriter> writer) : writers_{std::move(writer)} {}
  const std::optional<std::string>& Name() const override { return Read(name_); }
  const std::optional<core::Json>& Parameters() const override { return Read(parameters_); }
  LogLevel MinimumLevel() const override { return LogLevel::Info; }
  std::shared_ptr<const ILogger> Parent() const override { return Read(parent_); }
  const LogWriters& Writers() const override { return Read(writers_); }
  std::optional<std::string> AccountId() const override { return Read(name_); }
  void SetAccountId(std::optional<std::string>) override {}
  using ILogger::CreateChild;
  std::shared_ptr<ILogger> CreateChild(std::optional<std::string>, std::optional<core::Json>,
                                       LogWriters) const override {
    return nullptr;
  }
  // Mutable because the getters that raise it are const.
  mutable int reads = 0;

 private:
  template <typename T>
  const T& Read(const T& field) const {
    ++reads;
    return field;
  }
  std::optional<std::string> name_;
  std::shared_ptr<const ILogger> parent_;
  std::optional<core::Json> parameters_;
  LogWriters writers_;
};

// Trace and Debug lie below the Info minimum, so the count must stay at zero through all three
// entry points. The Info call then proves that the probe does count, as a counter that never moved
// would pass the first check too.
TEST(BackendLogger, ADisabledCallReadsNothingButTheLevel) {
  auto writer = std::make_shared<RecordingWriter>();
  const ProbeLogger logger(writer);
  logger.Debug("d", core::Json::parse(R"({"k":1})"));
  logger.InternalTrace("t");
  logger.Write(LogLevel::Debug, "w");
  EXPECT_EQ(logger.reads, 0);
  EXPECT_TRUE(writer->lines.empty());
  logger.Info("i");
  EXPECT_GT(logger.reads, 0);
  EXPECT_EQ(writer->lines.size(), 1u);
}

// A name adds a segment to the path, while the hash path gains one for each logger. An unnamed
// child therefore keeps /App, but a child whose name is the empty string gets /App/ with an empty
// last segment.
TEST(BackendLogger, PathsAndHashPaths) {
  auto writer = std::make_shared<RecordingWriter>();
  auto root = RootWith(writer);
  auto app = root->CreateChild("App", std::nullopt);
  auto unnamed = app->CreateChild(std::nullopt, std::nullopt);
  auto empty = app->CreateChild("", std::nullopt);

  const std::regex hash("[0-9A-F]{8}");
  EXPECT_TRUE(std::regex_match(root->Hash(), hash)) << root->Hash();
  // Asked twice, the hash must be the same, since the expected hash paths below are put together
  // from separate calls.
  EXPECT_EQ(root->Hash(), root->Hash());
  EXPECT_NE(root->Hash(), app->Hash());
  EXPECT_EQ(root->Path(), "/");
  EXPECT_EQ(root->HashPath(), "/" + root->Hash());

  struct Case {
    std::shared_ptr<ILogger> logger;
    std::string path;
    std::string hashPath;
  };
  const std::string appHashes = "/" + root->Hash() + "/" + app->Hash();
  const std::vector<Case> cases = {
      {app, "/App", appHashes},
      {unnamed, "/App", appHashes + "/" + unnamed->Hash()},  // a hash segment only
      {empty, "/App/", appHashes + "/" + empty->Hash()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.logger->Path(), c.path);
    EXPECT_EQ(c.logger->HashPath(), c.hashPath);
  }

  empty->Info("x");
  const LogEvent& record = writer->events.back();
  EXPECT_EQ(record.categoryPath, "/App/");
  EXPECT_EQ(record.loggerHash, empty->Hash());
  EXPECT_EQ(record.loggerHashPath, empty->HashPath());

  EXPECT_TRUE(IsDerivedFrom(*unnamed, root.get()));
  // A logger counts as derived from itself. The relation runs only upwards, so the parent is not
  // derived from its child.
  EXPECT_TRUE(IsDerivedFrom(*unnamed, unnamed.get()));
  EXPECT_FALSE(IsDerivedFrom(*app, unnamed.get()));
}

TEST(BackendLogger, ParametersMergeDownTheChain) {
  auto writer = std::make_shared<RecordingWriter>();
  auto root = RootWith(writer, core::Json::parse(R"({"a":1,"b":{"x":1},"c":[1]})"));
  // Objects merge key by key and arrays are joined, parent first: b becomes {"x":1,"y":2} and c
  // becomes [1,2]. A null in the child does not erase the parent's value, so a stays 1.
  auto app = root->CreateChild("App", core::Json::parse(R"({"b":{"y":2},"c":[2],"a":null})"));

  app->Info("merged");
  EXPECT_EQ(writer->events.back().parameters, core::Json::parse(R"({"a":1,"b":{"x":1,"y":2},"c":[1,2]})"));
  // Parameters passed with the call are merged last, so for this one record a is 3 instead of 1.
  app->Info("call wins", core::Json::parse(R"({"a":3})"));
  EXPECT_EQ(writer->events.back().parameters->at("a"), 3);
  // The loggers' own objects are never changed by a merge.
  EXPECT_EQ(*root->Parameters(), core::Json::parse(R"({"a":1,"b":{"x":1},"c":[1]})"));

  app->SetAccountId("A1");
  EXPECT_EQ(app->AsParameter(), core::Json::parse(R"({"Path":"/App","HashPath":")" + app->HashPath() +
                                                  R"(","Parameters":{"a":1,"b":{"x":1,"y":2},"c":[1,2]},)"
                                                  R"("AccountId":"A1"})"));

  // With no parameters anywhere in the chain the record holds no value at all, whereas AsParameter
  // still lists the key with a JSON null.
  auto bare = RootWith(writer);
  bare->Info("no parameters");
  EXPECT_FALSE(writer->events.back().parameters.has_value());
  EXPECT_EQ(bare->AsParameter(), core::Json::parse(R"({"Path":"/","HashPath":")" + bare->HashPath() +
                                                   R"(","Parameters":null,"AccountId":null})"));
}

// A child made while its parent has an id takes a copy, so late stays at A1 when the root moves on
// to A2. A child made earlier has nothing to copy and asks the parent on each read, until it gets
// an id of its own. Setting that one leaves the parent's untouched.
TEST(BackendLogger, AccountIdFallsBackToTheParentUntilSet) {
  auto writer = std::make_shared<RecordingWriter>();
  auto root = RootWith(writer);
  auto early = root->CreateChild("early", std::nullopt);  // made while the root has none
  root->SetAccountId("A1");
  auto late = root->CreateChild("late", std::nullopt);  // copies A1
  root->SetAccountId("A2");
  EXPECT_EQ(early->AccountId(), "A2");
  EXPECT_EQ(late->AccountId(), "A1");
  early->SetAccountId("own");
  EXPECT_EQ(early->AccountId(), "own");
  EXPECT_EQ(root->AccountId(), "A2");
  early->Info("x");
  EXPECT_EQ(writer->events.back().accountId, "own");
}

// The exact texts are compared because they name the offending argument. An absent writer list and
// an empty one are separate errors with different messages, and the setters refuse a null at once,
// without waiting for Build.
TEST(BackendLogger, BuilderMisuseIsAnArgumentErrorNamingTheArgument) {
  struct Case {
    const char* name;
    std::function<void()> misuse;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no writers", [] { Logger::Builder{}.Build(); }, "Value cannot be null. (Parameter 'Writers')"},
      {"empty writers", [] { Logger::Builder{}.SetWriters(LogWriters{}).Build(); },
       "not allowed empty (Parameter 'Writers')"},
      {"no parent", [] { Logger::Builder::FromParent(nullptr, "x"); }, "Value cannot be null. (Parameter 'parent')"},
      {"null writer list", [] { Logger::Builder{}.SetWriters(std::nullopt); },
       "Value cannot be null. (Parameter 'writers')"},
      {"null writer", [] { Logger::Builder{}.AddWriter(nullptr); }, "Value cannot be null. (Parameter 'writer')"},
  };
  for (const auto& c : cases) {
    try {
      c.misuse();
      // Reached only if the misuse raised nothing; the loop then goes on with the remaining rows.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const core::ArgumentException& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
  }
  // The loop above catches the base class, so the more specific type for a null argument is
  // checked here.
  EXPECT_THROW(Logger::Builder{}.Build(), core::ArgumentNullException);
}

TEST(BackendLogger, BuilderSettersAndFromParent) {
  auto writer = std::make_shared<RecordingWriter>();
  auto parent = Logger::Builder{}.AddWriter(writer).SetMinimumLevel(LogLevel::Debug).ForAccount("A1").Build();
  // FromParent carries over the level, the account id and the writer list, and links the child to
  // its parent.
  auto child = Logger::Builder::FromParent(parent, "Child").Build();
  EXPECT_EQ(child->MinimumLevel(), LogLevel::Debug);
  EXPECT_EQ(child->AccountId(), "A1");
  EXPECT_EQ(child->Writers(), parent->Writers());
  EXPECT_EQ(child->Parent(), parent);
  // Passing no level does not mean keeping the parent's Debug: it drops the carried-over value and
  // the default Info applies. The later name replaces the one given to FromParent.
  auto renamed = Logger::Builder::FromParent(parent, "Child").SetName("Other").SetMinimumLevel(std::nullopt).Build();
  EXPECT_EQ(renamed->Path(), "/Other");
  EXPECT_EQ(renamed->MinimumLevel(), LogLevel::Info);
}

TEST(BackendLogger, CallerTagIsTheFileNameAndLineAndIsShared) {
  LogEvent record;
  EXPECT_EQ(record.CallerTag(), nullptr);
  record.filePath = "dir/sub/Foo.x";
  record.lineNumber = 12;
  ASSERT_NE(record.CallerTag(), nullptr);
  EXPECT_EQ(*record.CallerTag(), "Foo.x:12");
  LogEvent other;
  other.filePath = "elsewhere\\Foo.x";
  other.lineNumber = 12;
  // Compares pointers, not texts. The directories differ and one path uses a backslash, yet both
  // records must give the same stored Foo.x:12.
  EXPECT_EQ(other.CallerTag(), record.CallerTag());  // one shared text

  auto writer = std::make_shared<RecordingWriter>();
  // The log call has to stay on the line right after this one, because the expected tag is worked
  // out as this line's number plus one.
  const int line = __LINE__ + 1;
  RootWith(writer)->Info("here");
  EXPECT_EQ(*writer->events.back().CallerTag(), "logger_test.cpp:" + std::to_string(line));
}

// A scope belongs to the flow that opened it. It has to be there again after the await, must not
// show in the caller while the flow is unfinished, and has to be gone once the flow ends.
TEST(BackendLogger, ScopeFollowsTheFlowAcrossAnAwait) {
  auto writer = std::make_shared<RecordingWriter>();
  auto previous_root = NimLog::ExchangeRootLogger(RootWith(writer));
  async::TaskCompletionSource<void> gate;
  // Named, so that its captures outlive the coroutine's suspension.
  auto body = [&]() -> async::Task<void> {
    auto scope = LoggerScope::Create("Flow", std::nullopt);
    co_await gate.GetTask();
    NimLog::Info("after await");
  };
  auto flow = body();
  NimLog::Info("outside");
  // Only now can the flow get past its await, so the outside line is sure to be written first.
  gate.TrySetResult();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(flow));
  NimLog::Info("after scope");
  EXPECT_EQ(writer->lines, (std::vector<std::string>{"/ outside", "/Flow after await", "/ after scope"}));
  // Put the earlier root back, or later tests would log into this test's writer.
  NimLog::ExchangeRootLogger(previous_root);
}

TEST(BackendLogger, ScopeSurvivesResumingOnAnotherThread) {
  auto writer = std::make_shared<RecordingWriter>();
  auto previous_root = NimLog::ExchangeRootLogger(RootWith(writer));
  // The pool is declared before the flow starts and outlives it, since the coroutine resumes on
  // its single thread.
  async::ThreadPool pool(1);
  std::thread::id resumedOn;
  auto body = [&]() -> async::Task<void> {
    auto scope = LoggerScope::Create("Worker", std::nullopt);
    co_await async::SwitchTo(pool);
    resumedOn = std::this_thread::get_id();
    NimLog::Info("on the pool");
  };
  auto flow = body();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(flow));
  flow.Result();
  // The pool thread wrote resumedOn, and it is read here only after the flow has completed.
  EXPECT_NE(resumedOn, std::this_thread::get_id());
  EXPECT_EQ(writer->lines, std::vector<std::string>{"/Worker on the pool"});
  // The record must carry the id of the thread that made the log call, not that of the thread
  // running the test.
  EXPECT_NE(writer->events.back().threadId, CurrentLogThreadId());
  NimLog::ExchangeRootLogger(previous_root);
}

TEST(BackendLogger, AScopeOnAGivenLoggerAddsAChildOnlyForParameters) {
  auto writer = std::make_shared<RecordingWriter>();
  auto given = RootWith(writer);
  // An absent value and a JSON null both mean no parameters, so the scope uses the given logger
  // itself without a child in between.
  for (const auto& none : {std::optional<core::Json>(), std::optional<core::Json>(core::Json())}) {
    const auto scope = LoggerScope::Create(given, none);
    EXPECT_EQ(LoggerScope::Current(), given) << (none ? "JSON null" : "none");
  }
  {
    const auto scope = LoggerScope::Create(given, core::Json::parse(R"({"k":1})"));
    // Real parameters need a logger to hold them, so a nameless child is added. Having no name, it
    // leaves the path at a single slash.
    EXPECT_EQ(LoggerScope::Current()->Parent(), given);
    EXPECT_EQ(LoggerScope::Current()->Path(), "/");
    NimLog::Info("in scope");
    EXPECT_EQ(writer->events.back().parameters, core::Json::parse(R"({"k":1})"));
  }
  try {
    // The empty pointer has a type, so the call picks the overload that takes a logger.
    LoggerScope::Create(std::shared_ptr<ILogger>(), core::Json::parse(R"({"k":1})"));
    ADD_FAILURE() << "no error";
  } catch (const core::ArgumentNullException& e) {
    EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'logger')");
  }
}

TEST(BackendLogger, RootExchangeAnswersThePreviousRoot) {
  auto x = RootWith(std::make_shared<RecordingWriter>());
  auto y = RootWith(std::make_shared<RecordingWriter>());
  NimLog::ExchangeRootLogger(x);
  EXPECT_EQ(NimLog::Root(), x);
  EXPECT_EQ(NimLog::ExchangeRootLogger(y), x);
  // With no scope open, the current logger is the root, so it has to follow the exchange at once.
  EXPECT_EQ(LoggerScope::Current(), y);
}

// A logger releases only the writers that its parent does not have, one after another in list
// order. Repeated calls return the same task, so no writer is released twice.
TEST(BackendLogger, DisposalReleasesOnlyTheWritersALoggerOwns) {
  auto plain = std::make_shared<RecordingWriter>(LogWriterDisposal::Dispose);
  auto later = std::make_shared<RecordingWriter>(LogWriterDisposal::DisposeAsync);
  auto skipped = std::make_shared<RecordingWriter>(LogWriterDisposal::None);
  auto root = Logger::Builder{}.AddWriter(later).AddWriter(plain).AddWriter(skipped).Build();

  // The child adds no writer of its own and so has nothing to release; its task is complete as
  // soon as it is returned.
  auto child = std::dynamic_pointer_cast<Logger>(root->CreateChild("Child", std::nullopt));
  auto own = std::make_shared<RecordingWriter>(LogWriterDisposal::Dispose);
  // The extended logger lists plain a second time, but plain also belongs to the root, so only own
  // may be released by it.
  auto extended = Logger::Builder::FromParent(root, "Extended").AddWriter(own).AddWriter(plain).Build();

  auto childTask = child->DisposeAsync();
  EXPECT_TRUE(childTask.IsCompletedSuccessfully());
  EXPECT_EQ(extended->DisposeAsync().StatePtr(), extended->DisposeAsync().StatePtr());
  EXPECT_EQ(plain->disposals, 0);  // shared with the parent
  EXPECT_EQ(own->disposals, 1);

  auto first = root->DisposeAsync();
  auto second = root->DisposeAsync();
  EXPECT_EQ(first.StatePtr(), second.StatePtr());
  EXPECT_FALSE(first.IsCompleted());  // waits for the asynchronous release, in list order
  EXPECT_EQ(later->disposals, 1);
  // The pending release of later holds back plain, the next in the list, although plain could be
  // disposed at once.
  EXPECT_EQ(plain->disposals, 0);
  // Completing the release lets the rest of the disposal run before this call returns, so the
  // checks below need no pumping.
  later->release.TrySetResult();
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(plain->disposals, 1);
  EXPECT_EQ(later->disposals, 1);
  EXPECT_EQ(skipped->disposals, 0);

  root->Info("still written");  // a disposed logger keeps handing records on
  EXPECT_EQ(later->lines.size(), 1u);
}

// The failure of one release becomes the failure of the whole task, and the writers after it in
// the list are not released.
TEST(BackendLogger, AFailingReleaseEndsTheDisposal) {
  auto failing = std::make_shared<RecordingWriter>(LogWriterDisposal::DisposeAsync);
  auto next = std::make_shared<RecordingWriter>(LogWriterDisposal::Dispose);
  auto root = Logger::Builder{}.AddWriter(failing).AddWriter(next).Build();
  auto task = root->DisposeAsync();
  failing->release.TrySetException(std::make_exception_ptr(std::runtime_error("disk gone")));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(next->disposals, 0);
}

// Writers are called in list order inside the log call, with no catch around them. An exception
// from the first one therefore reaches the caller, and the second gets no record. Below the
// minimum level no writer is called, so nothing is thrown.
TEST(BackendLogger, AWritersErrorReachesTheCallerAndSkipsTheRest) {
  class Throwing : public RecordingWriter {
    using RecordingWriter::Write;
    void Write(const std::string&, const LogEvent&) override { throw std::logic_error("broken writer"); }
  };
  auto after = std::make_shared<RecordingWriter>();
  auto root = Logger::Builder{}.AddWriter(std::make_shared<Throwing>()).AddWriter(after).Build();
  EXPECT_THROW(root->Warn("x"), std::logic_error);
  EXPECT_TRUE(after->lines.empty());
  EXPECT_NO_THROW(root->Debug("below the level"));
}

}  // namespace
}  // namespace bc::backend
