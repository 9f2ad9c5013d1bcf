/*
 * Checks the small types around a download: equality, text and JSON of a target, the context that
 * keeps a run's inputs, the failure exception and the progress handler. Most tests start from the
 * Tables() target and vary it. The context test replaces the device clock's source and puts it
 * back at its end. The progress tests depend on whether a main-thread context is known, and they
 * drain its queue by hand to see what was posted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "backend/core/connection/nimbrel_callback.h"
#include "backend/services/resource/download_context.h"
#include "backend/services/resource/download_fail_exception.h"
#include "backend/services/resource/download_progress.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

// The handlers belong to the run; a target compares them by identity only,
// so a pointer that is never followed stands for one.
std::shared_ptr<CacheFileHandler> HandlerAt(int& slot) {
  // Uses the aliasing constructor with an empty owner: the pointer is not null, but nothing is
  // owned and nothing is ever deleted. The address of the slot serves as the identity, so two
  // slots stand for two different handlers.
  return std::shared_ptr<CacheFileHandler>(std::shared_ptr<void>(), reinterpret_cast<CacheFileHandler*>(&slot));
}
int handler_slots[2];

LoadTarget Tables() {
  LoadTarget target;
  target.Version = 8;
  target.Size = 2048;
  target.Hash = "n4bQgYhMfWWaL+qgxVrQFaO/TxsrC4Is0V1sFbDwCgg=";
  target.Category = "Tables";
  target.ExtractDir = "/data/app/tables";
  return target;
}

TEST(LoadTarget, EqualsMemberWiseAndNeverAPlainVersionState) {
  LoadTarget a = Tables();
  a.CacheFileHandler = HandlerAt(handler_slots[0]);
  LoadTarget b = a;
  EXPECT_EQ(a, b);

  // Each row changes a single member, so a member left out of the comparison makes its own row
  // fail.
  const std::vector<std::pair<const char*, std::function<void(LoadTarget&)>>> changes = {
      {"Version", [](LoadTarget& t) { t.Version = 9; }},
      {"Size", [](LoadTarget& t) { t.Size = 1; }},
      {"Hash", [](LoadTarget& t) { t.Hash = "x"; }},
      {"Category", [](LoadTarget& t) { t.Category = "Audio"; }},
      {"ExtractDir", [](LoadTarget& t) { t.ExtractDir.reset(); }},
      {"another handler", [](LoadTarget& t) { t.CacheFileHandler = HandlerAt(handler_slots[1]); }},
      {"no handler", [](LoadTarget& t) { t.CacheFileHandler = nullptr; }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // A new copy for each row keeps the changes from adding up and hiding one another.
    LoadTarget other = a;
    change(other);
    EXPECT_NE(a, other);
  }

  const ResourceVersionState& asState = a;
  // Copying through the base reference keeps only the version state. Both sides then agree in
  // version, size and hash, and must still differ, whichever operand comes first.
  const ResourceVersionState plain = asState;
  EXPECT_FALSE(a == plain);
  EXPECT_FALSE(plain == a);
  EXPECT_TRUE(a != plain);
  // The handler is set on this target but does not appear in the text.
  EXPECT_EQ(a.ToString(),
            "LoadTarget { Version = 8, Size = 2048, Hash = n4bQgYhMfWWaL+qgxVrQFaO/TxsrC4Is0V1sFbDwCgg=, "
            "Category = Tables, ExtractDir = /data/app/tables }");
}

TEST(LoadTarget, JsonCarriesTheStateCategoryAndDirectory) {
  LoadTarget target = Tables();
  // A missing directory is written as null and not left out, and the handler set below does not
  // show in the JSON.
  target.ExtractDir.reset();
  target.CacheFileHandler = HandlerAt(handler_slots[0]);
  EXPECT_EQ(core::Json(target).dump(),
            R"({"Version":8,"Size":2048,"Hash":"n4bQgYhMfWWaL+qgxVrQFaO/TxsrC4Is0V1sFbDwCgg=","Category":"Tables","ExtractDir":null})");
}

TEST(DownloadContext, KeepsWhatItWasGivenWithTheTargetsByCategory) {
  const auto started = core::DateTime::Create(2024, 5, 6, 7, 8, 9, 0, core::DateTimeKind::Utc);
  // With a fixed source the start time can be compared exactly.
  core::DeviceClock::SetSource([started] { return started; });
  auto make = [](std::string category) {
    LoadTarget target = Tables();
    target.Category = std::move(category);
    return target;
  };
  const auto context = DownloadContextInternal::Create(
      {.Name = "run", .CustomObject = 42, .Targets = {make("Tables"), make("Audio"), make("Maps")}});
  std::vector<std::string> order;
  // The targets went in as Tables, Audio, Maps and come out sorted by category.
  for (const auto& target : context->Targets()) order.push_back(target.Category);
  EXPECT_EQ(order, (std::vector<std::string>{"Audio", "Maps", "Tables"}));
  EXPECT_EQ(context->Name(), "run");
  EXPECT_EQ(std::any_cast<int>(context->CustomObject()), 42);
  EXPECT_EQ(context->StartedAt(), started);
  // Nothing to ask without a handler.
  const auto confirm = context->Confirm(context->Targets());
  EXPECT_TRUE(confirm.IsCompletedSuccessfully());
  // Removes the fixed source so that later tests do not see a clock that stands still.
  core::DeviceClock::SetSource({});
}

TEST(DownloadFailException, NamesTheCategoryAndKeepsTheTargetAndTheCause) {
  const auto cause = std::make_exception_ptr(core::FileNotFoundException("download fail. URI:`file:///x/8.bin`"));
  const DownloadFailException error(Tables(), cause);
  EXPECT_STREQ(error.what(), "'Tables' download fail");
  EXPECT_EQ(error.TypeName(), "DownloadFailException");
  EXPECT_EQ(error.Target(), Tables());
  // Two exception pointers are equal when they refer to the same exception object, so the cause
  // was kept as it is and not wrapped.
  EXPECT_EQ(error.InnerException(), cause);
}

struct ProgressCall {
  std::string category;
  std::int64_t bytes;
  std::int64_t total;
  std::thread::id thread;
  friend bool operator==(const ProgressCall&, const ProgressCall&) = default;
};

TEST(ProgressHandler, PostsEachReportToTheMainThreadInOrder) {
  NimbrelCallback::Init();
  std::vector<ProgressCall> calls;
  const ProgressHandler progress(Tables(), [&calls](const std::string& category, std::int64_t bytes, std::int64_t total) {
    calls.push_back({category, bytes, total, std::this_thread::get_id()});
  });
  // One report uses the call operator and the other uses Report; both have to take the same way to
  // the main thread.
  std::thread storage([&progress] {
    progress(512, 2048);
    progress.Report(2048, 2048);
  });
  // Joining first means that both reports are made before `calls` is read. The list must still be
  // empty, because nothing has drained the queue yet.
  storage.join();
  EXPECT_TRUE(calls.empty()) << "ran on the reporting thread";

  async::MainThreadContext::Instance().Drain();
  const auto main = std::this_thread::get_id();
  EXPECT_EQ(calls, (std::vector<ProgressCall>{{"Tables", 512, 2048, main}, {"Tables", 2048, 2048, main}}));
}

TEST(ProgressHandler, DropsReportsWhileNoMainThreadIsKnown) {
  // The drop can only be seen while no main-thread context is set, so the test stops here if there
  // is one.
  ASSERT_EQ(NimbrelCallback::MainThreadContext(), nullptr);
  int calls = 0;
  const ProgressHandler progress(Tables(), [&calls](const std::string&, std::int64_t, std::int64_t) { ++calls; });
  progress.Report(1, 2);
  // The report was discarded when it was made; it is not waiting in the queue for a later drain.
  EXPECT_EQ(async::MainThreadContext::Instance().PendingCount(), 0u);
  async::MainThreadContext::Instance().Drain();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace bc::backend
