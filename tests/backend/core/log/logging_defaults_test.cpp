/*
 * Covers how default formatters and writers are chosen and kept. Candidates are registered under a
 * module name with two priorities, one for normal runs and one for hosted runs, and the lookup
 * sorts them and skips those that cannot be made. The defaults found this way are held in lazily
 * filled statics, so a test that changes the environment must reset those statics before it asks
 * again.
 */
#include "backend/core/log/logging_defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/log/console_log_writer.h"
#include "backend/core/log/lazy_default.h"
#include "backend/core/log/local_console_log_formatter.h"
#include "backend/core/log/local_console_log_writer.h"
#include "backend/core/log/logger.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "testsupport/scoped_environment_variable.h"

namespace bc::backend {
namespace {

using testsupport::ScopedEnvironmentVariable;

// A formatter that only carries the candidate's name.
class NamedFormatter : public ILogFormatter {
 public:
  explicit NamedFormatter(std::string name) : name(std::move(name)) {}
  std::string ToString(const LogEvent&) const override { return name; }
  std::string name;
};

// The factory captures the name by value, because it is called later, after the reference passed
// in may be gone.
LoggingDefaultCandidate<ILogFormatter> Named(const std::string& name, std::int32_t normal, std::int32_t gcp) {
  return {name, normal, gcp, [name] { return std::make_shared<NamedFormatter>(name); }};
}

// NamedFormatter answers its own name for whatever event it gets, so an empty event is enough to
// turn the found objects into a comparable list.
std::vector<std::string> Names(const std::vector<std::shared_ptr<ILogFormatter>>& found) {
  std::vector<std::string> names;
  for (const auto& formatter : found) names.push_back(formatter->ToString(LogEvent{}));
  return names;
}

// The lowest number comes first, and equal numbers keep the order in which the modules are
// searched. Unhosted, client has 0 and the two core candidates 5 each. Hosted, core-b leads with 1
// and the others tie at 10.
TEST(LoggingDefaults, PriorityPicksAndTiesKeepTheSearchOrder) {
  LoggingDefaults defaults;
  defaults.Add(kClientLoggingModule, Named("client", 0, 10));
  defaults.Add(kCoreLoggingModule, Named("core-a", 5, 10));
  defaults.Add(kCoreLoggingModule, Named("core-b", 5, 1));
  // Extra is found only when a caller names it, so it is absent from the rows with an empty module
  // list.
  defaults.Add("Extra", Named("extra", 10, 10));

  struct Case {
    bool hosted;
    std::vector<std::string> modules;
    std::vector<std::string> expected;
  };
  // Named modules are searched ahead of the built-in ones, which is why extra, or client in the
  // last row, wins the tie at 10 over core-a. An unknown name is ignored, and a repeated one adds
  // its candidates once.
  const std::vector<Case> cases = {
      {false, {}, {"client", "core-a", "core-b"}},
      {true, {}, {"core-b", "core-a", "client"}},  // the core module is searched first
      {true, {"Extra", "Unknown", "Extra"}, {"core-b", "extra", "core-a", "client"}},
      {true, {kClientLoggingModule.data()}, {"core-b", "client", "core-a"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Names(defaults.FindAll<ILogFormatter>(c.hosted, c.modules)), c.expected)
        << "hosted " << c.hosted << ", " << c.modules.size() << " names";
  }
}

// A factory that throws and one that returns null are treated alike: both are passed over although
// their priority 0 is better than the 1 of the candidate that works.
TEST(LoggingDefaults, CandidatesThatCannotBeMadeAreSkipped) {
  LoggingDefaults defaults;
  defaults.Add(kCoreLoggingModule, LoggingDefaultCandidate<ILogFormatter>{
                                       "throws", 0, 0, []() -> std::shared_ptr<ILogFormatter> {
                                         throw std::runtime_error("cannot be made");
                                       }});
  defaults.Add(kCoreLoggingModule, LoggingDefaultCandidate<ILogFormatter>{"null", 0, 0, [] { return nullptr; }});
  defaults.Add(kCoreLoggingModule, Named("next", 1, 1));
  EXPECT_EQ(Names(defaults.FindAll<ILogFormatter>(false)), std::vector<std::string>{"next"});
  EXPECT_EQ(defaults.Find<ILogFormatter>(false)->ToString(LogEvent{}), "next");

  try {
    // Only formatters are registered here, so the search for a writer runs empty and raises an
    // error naming the interface.
    defaults.Find<ILogWriter>(false);
    FAIL() << "no writer candidate";
  } catch (const core::Exception& e) {
    EXPECT_STREQ(e.what(), "can not found default 'bc::backend::ILogWriter' object");
  }
}

TEST(LoggingDefaults, TheCoreAloneGivesTheDeveloperConsoleUnlessHosted) {
  struct Case {
    const char* service;
    bool consoleWriter;  // else the developer console writer
  };
  // An empty K_SERVICE counts as not hosted, the same as an unset one; only a real value switches
  // to the plain console writer.
  for (const Case& c : {Case{nullptr, false}, Case{"", false}, Case{"x", true}}) {
    ScopedEnvironmentVariable service("K_SERVICE", c.service);
    // Defaults kept from the previous round would hide the new value, so the reset has to follow
    // the change of the variable and precede the first lookup.
    core::ResetAllStatics();
    const auto writer = ILogWriter::Default();
    const auto label = c.service == nullptr ? "unset" : c.service;
    EXPECT_NE(std::dynamic_pointer_cast<LocalConsoleLogFormatter>(ILogFormatter::Default()), nullptr) << label;
    // The developer writer also passes the cast to ConsoleLogWriter checked below, so only the
    // failure of this narrower cast tells the two apart.
    EXPECT_EQ(std::dynamic_pointer_cast<LocalConsoleLogWriter>(writer) == nullptr, c.consoleWriter) << label;
    EXPECT_NE(std::dynamic_pointer_cast<ConsoleLogWriter>(writer), nullptr) << label;
    EXPECT_EQ(ILogWriter::Default(), writer) << label;  // looked up once
    EXPECT_EQ(&writer->Formatter(), ILogFormatter::Default().get()) << label;
  }
  // Drops the defaults found under the last K_SERVICE value, so later tests look up their own.
  core::ResetAllStatics();
}

TEST(LoggingDefaults, AFailedMakingIsRaisedAgainUntilReset) {
  // Lazy defaults are process-wide: their resets stay registered.
  static int makings = 0;
  static LazyDefault<int> lazy{"test::LazyDefault", []() -> int {
                                 if (++makings == 1) throw std::runtime_error("first making fails");
                                 return makings;
                               }};
  EXPECT_THROW(lazy.Get(), std::runtime_error);
  // The stored error is raised again without a second run of the factory, so makings is still 1.
  // After the reset the factory runs once more and gives 2, and that value is then kept.
  EXPECT_THROW(lazy.Get(), std::runtime_error);
  EXPECT_EQ(makings, 1);
  core::ResetAllStatics();
  EXPECT_EQ(lazy.Get(), 2);
  EXPECT_EQ(lazy.Get(), 2);

  // The factory asks for the very value it is making. This must end in an error instead of endless
  // recursion or a wait on itself.
  static LazyDefault<int> reentrant{"test::LazyDefault::reentrant", [] { return reentrant.Get(); }};
  EXPECT_THROW(reentrant.Get(), core::InvalidOperationException);
}

}  // namespace
}  // namespace bc::backend
