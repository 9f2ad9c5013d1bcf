/*
 * Pins down how the app setting JSON becomes typed entries keyed by version text: which spellings
 * are accepted, what missing and null members turn into, and which inputs fail the whole read.
 * Most single-entry checks go through a helper that wraps the entry in a document under "1.0"; the
 * others pass complete documents. The last two tests cover the ordering of version keys and the
 * text form of a parsed document.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/services/settings/app_setting_document.h"
#include "platform/core/errors.h"
#include "platform/core/version.h"

namespace bc::backend {
namespace {

// Returns the entry by value because the parsed document ends with this call. The entry must be an
// object: a null one is dropped by the reader, and at() would then throw.
AppVersionState ReadEntry(const std::string& entry_json) {
  const auto setting = ReadAppSettingDocument(R"({"AppVersions": {"1.0": )" + entry_json + "}}");
  EXPECT_TRUE(setting.has_value());
  return setting->AppVersions.at("1.0");
}

TEST(AppSettingDocument, ReadsAnEntryWithAnyNameCaseAndStatusForm) {
  const auto entry = ReadEntry(R"({
    "address": "wss://127.0.0.1",
    "RESOURCES": {"ui": {"version": 5, "Size": 10, "Hash": "h", "PublisherToolHash": "t"}},
    "isReview": true,
    "aosserverstatus": "PreClose",
    "MaintenanceNotice": {
      "StartDate": {"_seconds": 60},
      "defaultLanguage": "ko",
      "Messages": {"en": "Back soon", "ko": "곧"}
    },
    "Unknown": [1, 2]
  })");
  EXPECT_EQ(entry.Address, "wss://127.0.0.1");
  EXPECT_TRUE(entry.IsReview);
  EXPECT_EQ(entry.AosServerStatus, ServerOpenType::PreClose);
  // The JSON has no iOS status, and a missing status reads as Close.
  EXPECT_EQ(entry.IosServerStatus, ServerOpenType::Close);
  // PublisherToolHash is in the JSON but not set here, and the two values still compare equal, so
  // it plays no part in the comparison.
  ResourceVersionState ui;
  ui.Version = 5;
  ui.Size = 10;
  ui.Hash = "h";
  EXPECT_EQ(entry.Resources.at("ui"), ui);
  ASSERT_TRUE(entry.MaintenanceNotice);
  // Dates arrive as whole seconds: 60 becomes 60,000 ms. The omitted EndDate reads as the Unix
  // epoch.
  EXPECT_EQ(entry.MaintenanceNotice->StartDate.ToUnixMilliseconds(), 60'000);
  EXPECT_EQ(entry.MaintenanceNotice->EndDate, core::DateTime::UnixEpoch());
  EXPECT_EQ(entry.MaintenanceNotice->DefaultLanguage, "ko");
  EXPECT_EQ(entry.MaintenanceNotice->Messages->at("ko"), "곧");

  // A name and a number of the same member read alike; the exact name wins
  // over one that differs only in case.
  EXPECT_EQ(ReadEntry(R"({"IosServerStatus": 4})").IosServerStatus, ServerOpenType::PreClose);
  // Status names ignore letter case as well as member names do.
  EXPECT_EQ(ReadEntry(R"({"iosServerStatus": "open"})").IosServerStatus, ServerOpenType::Open);
  EXPECT_EQ(ReadEntry(R"({"isreview": true, "IsReview": false})").IsReview, false);
  // An unknown number reaches the status rules, which refuse it themselves.
  EXPECT_EQ(static_cast<int>(ReadEntry(R"({"AosServerStatus": 5})").AosServerStatus), 5);
}

TEST(AppSettingDocument, NullsGiveNoneOrNothing) {
  EXPECT_FALSE(ReadAppSettingDocument(" null ").has_value());
  EXPECT_TRUE(ReadAppSettingDocument(R"({"AppVersions": null})")->AppVersions.empty());
  EXPECT_TRUE(ReadAppSettingDocument("{}")->AppVersions.empty());

  // A null entry disappears while an empty object stays as an entry of defaults, so two keys give
  // a size of 1.
  const auto setting = ReadAppSettingDocument(R"({"AppVersions": {"1.0": null, "1.1": {}}})");
  EXPECT_EQ(setting->AppVersions.size(), 1u);
  EXPECT_EQ(setting->AppVersions.count("1.1"), 1u);

  // Null Resources become an empty map, but null Messages stay distinguishable from an empty map,
  // which the message lookup relies on.
  const auto entry = ReadEntry(R"({"Resources": null, "MaintenanceNotice": {"Messages": null}})");
  EXPECT_TRUE(entry.Resources.empty());
  EXPECT_FALSE(entry.MaintenanceNotice->Messages.has_value());
  EXPECT_FALSE(ReadEntry(R"({"MaintenanceNotice": null})").MaintenanceNotice.has_value());
}

TEST(AppSettingDocument, BadInputFailsTheReadWithoutQuotingIt) {
  // One fault of any of these kinds fails the whole read; no partial document comes back. Dates
  // must be objects with a numeric "_seconds", so null, plain text and "60" in quotes are refused.
  // An unknown status name is refused here, whereas an unknown status number is let through.
  const char* bad[] = {
      R"({"AppVersions": {"1.0": {"MaintenanceNotice": {"StartDate": null}}}})",
      R"({"AppVersions": {"1.0": {"MaintenanceNotice": {"EndDate": "2026-01-01"}}}})",
      R"({"AppVersions": {"1.0": {"MaintenanceNotice": {"UpdateAt": {"_seconds": "60"}}}}})",
      R"({"AppVersions": {"1.0": {"AosServerStatus": "Opened"}}})",
      R"({"AppVersions": {"1.0": {"IosServerStatus": null}}})",
      R"({"AppVersions": {"1.0": {"IsReview": "yes"}}})",
      R"({"AppVersions": {"1.0": {"Resources": {"ui": {"Size": 1.5}}}}})",
      R"({"AppVersions": {"1.0": {"MaintenanceNotice": {"Messages": {"en": 1}}}}})",
      R"({"AppVersions": {"1.0": 7}})",
      R"({"AppVersions": []})",
      R"([])",
      R"({"AppVersions": {"secret-token-here)",
      "",
  };
  for (const char* text : bad) {
    try {
      ReadAppSettingDocument(text);
      ADD_FAILURE() << "read: " << text;
    } catch (const core::FormatException& e) {
      EXPECT_EQ(std::string(e.what()).find("secret-token"), std::string::npos) << e.what();
    }
  }
  // The error does name the path of the faulty member. The StartDate case must therefore stay
  // first in the array.
  try {
    ReadAppSettingDocument(bad[0]);
  } catch (const core::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("AppVersions.1.0.MaintenanceNotice.StartDate"), std::string::npos) << e.what();
  }
}

TEST(AppSettingDocument, VersionKeysStayDistinctAndOrdered) {
  const auto setting = ReadAppSettingDocument(R"({"AppVersions": {"1.2": {}, "1.2.0": {}, "1.2.0.0": {}}})");
  EXPECT_EQ(setting->AppVersions.size(), 3u);
  const auto a = core::Version::Parse("1.2");
  const auto b = core::Version::Parse("1.2.0");
  const auto c = core::Version::Parse("1.2.0.0");
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_EQ(c.ToString(), "1.2.0.0");
  // A version has two to four parts.
  EXPECT_FALSE(core::Version::TryParse("1"));
  EXPECT_FALSE(core::Version::TryParse("1.2.3.4.5"));
}

TEST(AppSettingDocument, TextFormOfTheDocument) {
  const auto setting = ReadAppSettingDocument(
      R"({"AppVersions": {"1.0": {"Resources": {"ui": {"Version": 1, "Size": 2, "Hash": "h", "PublisherToolHash": "t"}}}}})");
  // Absent values print as nothing. The two spaces before the closing brace are the one after
  // "DisabledTime =" and the one that starts " }". PublisherToolHash was in the input but is not
  // printed.
  EXPECT_EQ(setting->ToString(),
            "AppSetting { AppVersions = [1.0 = AppVersionState { Address = , Resources = [ui = ResourceVersionState { "
            "Version = 1, Size = 2, Hash = h }], IsReview = False, AosServerStatus = Close, IosServerStatus = Close, "
            "MaintenanceNotice = , AdditionalPayload = , DisabledTime =  }] }");
}

}  // namespace
}  // namespace bc::backend
