/*
 * Covers the two questions asked of a maintenance notice: which message to show for a language,
 * and whether the notice is in force at a given time. The message tests run inside a logger scope
 * whose writer records the lookup steps, so they check the path taken as well as the answer. The
 * window tests build notices with fixed UTC times and need no logger.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/log/logger_scope.h"
#include "backend/services/settings/maintenance_notice_extensions.h"
#include "backend/services/settings/notice_language.h"
#include "platform/core/errors.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend {
namespace {

using Strings = std::vector<std::string>;

// The scope routes records logged during a test to writer_. It is declared after writer_ because
// its initialiser uses it, and it is destroyed first for the same reason.
class MaintenanceNoticeMessage : public ::testing::Test {
 protected:
  std::shared_ptr<testsupport::RecordingLogWriter> writer_ = std::make_shared<testsupport::RecordingLogWriter>();
  LoggerScope scope_ =
      LoggerScope::Create(Logger::Builder{}.SetMinimumLevel(LogLevel::Debug).AddWriter(writer_).Build(), std::nullopt);
};

// Leaves the dates at their defaults: the message lookup does not check the window, so these
// notices still yield text.
MaintenanceNotice Notice(std::optional<std::string> default_language, std::map<std::string, std::string> messages) {
  MaintenanceNotice notice;
  notice.DefaultLanguage = std::move(default_language);
  notice.Messages = std::move(messages);
  return notice;
}

TEST_F(MaintenanceNoticeMessage, FallsBackToTheDefaultLanguageThenEnglish) {
  const std::map<std::string, std::string> en_ko{{"en", "english"}, {"ko", "korean"}};
  struct Row {
    MaintenanceNotice notice;
    std::string language;
    std::optional<std::string> expected;
    Strings records;
  };
  // The lookup tries the asked language, the default language, then "en", and logs an attempt
  // before its outcome is known. With "ja" asked and "fr" as default, both miss and "en" answers
  // after three records; with "en" asked, one record is enough. An absent default still logs its
  // step, with empty brackets.
  const Row rows[] = {
      {Notice("ko", en_ko), "ja", "korean",
       {"MaintenanceNotice/1: try get ja", "MaintenanceNotice/2: try get defaultLanguage(ko)"}},
      {Notice("ko", en_ko), "en", "english", {"MaintenanceNotice/1: try get en"}},
      {Notice("fr", en_ko), "ja", "english",
       {"MaintenanceNotice/1: try get ja", "MaintenanceNotice/2: try get defaultLanguage(fr)",
        "MaintenanceNotice/3: try get en"}},
      {Notice(std::nullopt, {{"ko", "korean"}}), "ja", std::nullopt,
       {"MaintenanceNotice/1: try get ja", "MaintenanceNotice/2: try get defaultLanguage()",
        "MaintenanceNotice/3: try get en"}},
      // Keys are exact.
      {Notice("KO", en_ko), "EN", "english",
       {"MaintenanceNotice/1: try get EN", "MaintenanceNotice/2: try get defaultLanguage(KO)",
        "MaintenanceNotice/3: try get en"}},
  };
  for (const auto& row : rows) {
    // The writer gathers records across rows, so only those added after this point belong to the
    // current row.
    const auto before = writer_->Messages().size();
    // The preset text shows that a failed lookup clears the output instead of leaving an old
    // message behind.
    std::optional<std::string> message = "stale";
    EXPECT_EQ(MaintenanceNoticeExtensions::TryGetMessage(&row.notice, row.language, message), row.expected.has_value())
        << row.notice.ToString() << " / " << row.language;
    EXPECT_EQ(message, row.expected) << row.notice.ToString() << " / " << row.language;
    const auto all = writer_->Messages();
    EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), row.records) << row.language;
  }
}

TEST_F(MaintenanceNoticeMessage, NoNoticeOrNoMessagesAnswersFalseSilently) {
  auto without_messages = Notice("en", {});
  // The helper always fills Messages, so it is reset here to get a notice with none at all, which
  // is a different state from an empty map.
  without_messages.Messages.reset();
  std::optional<std::string> message = "stale";
  EXPECT_FALSE(MaintenanceNoticeExtensions::TryGetMessage(&without_messages, "en", message));
  EXPECT_FALSE(message);
  message = "stale";
  EXPECT_FALSE(MaintenanceNoticeExtensions::TryGetMessage(nullptr, "en", message));
  EXPECT_FALSE(message);
  // Both calls return before the first attempt is logged.
  EXPECT_TRUE(writer_->Messages().empty());
}

TEST_F(MaintenanceNoticeMessage, WithoutALanguageAsksTheInstalledSource) {
  const auto notice = Notice(std::nullopt, {{"en", "english"}, {"ko", "korean"}});
  std::optional<std::string> message;
  // With no source installed the lookup ends at English.
  EXPECT_TRUE(MaintenanceNoticeExtensions::TryGetMessage(&notice, message));
  EXPECT_EQ(message, "english");

  SetNoticeLanguageSource([] { return std::string("ko"); });
  EXPECT_TRUE(MaintenanceNoticeExtensions::TryGetMessage(&notice, message));
  // The source is shared by the process, so it is removed before later tests run.
  SetNoticeLanguageSource(nullptr);
  EXPECT_EQ(message, "korean");
}

}  // namespace
}  // namespace bc::backend

namespace bc::backend {
namespace {

// A time on one fixed day between 06:00 and 07:00, marked Utc because the window check refuses
// other kinds.
core::DateTime At(int minute, int second = 0) {
  return core::DateTime::Create(2026, 12, 29, 6, minute, second, 0, core::DateTimeKind::Utc);
}

TEST(MaintenanceNoticeWindow, StartIsInForceEndIsNot) {
  struct Row {
    core::DateTime start, end, at;
    bool in_force;
  };
  // The window includes its start and excludes its end: 06:29:59 is inside 06:00 to 06:30,
  // 06:30:00 is not. Equal dates and an end before the start therefore cover no time at all. The
  // last row has both dates at the epoch, the value an omitted EndDate reads as, and it is not in
  // force even at that instant.
  const Row rows[] = {
      {At(0), At(30), At(0), true},
      {At(0), At(30), At(29, 59), true},
      {At(0), At(30), At(30), false},
      {At(0), At(30), At(0) - core::TimeSpan::FromMilliseconds(1), false},
      {At(30), At(30), At(30), false},
      {At(30), At(0), At(15), false},
      {core::DateTime::UnixEpoch(), core::DateTime::UnixEpoch(), core::DateTime::UnixEpoch(), false},
  };
  for (const auto& row : rows) {
    MaintenanceNotice notice;
    notice.StartDate = row.start;
    notice.EndDate = row.end;
    EXPECT_EQ(MaintenanceNoticeExtensions::IsInForce(notice, row.at), row.in_force) << notice.ToString() << " at "
                                                                                   << row.at;
  }
}

TEST(MaintenanceNoticeWindow, RefusesATimeNotMarkedUtc) {
  MaintenanceNotice notice;
  notice.EndDate = At(30);
  // A time of another kind is refused outright instead of being converted or compared as it
  // stands.
  for (const auto kind : {core::DateTimeKind::Unspecified, core::DateTimeKind::Local}) {
    try {
      MaintenanceNoticeExtensions::IsInForce(notice, At(0).WithKind(kind));
      ADD_FAILURE() << "accepted kind " << static_cast<int>(kind);
    } catch (const core::ArgumentException& e) {
      EXPECT_STREQ(e.what(), "Kind must be Utc (Parameter 'dateTime')");
    }
  }
}

}  // namespace
}  // namespace bc::backend
