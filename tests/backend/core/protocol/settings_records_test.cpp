/*
 * Checks the records of the settings document: reading, writing, ordering, text forms and errors.
 * Member names match without regard to case, an exact match wins, missing members keep their
 * defaults and unknown ones are skipped. A value of the wrong type throws an exception with the
 * dotted path to it. Times arrive as seconds and nanoseconds and are rounded to the millisecond.
 * ResourceVersionState also has an ordering, in which an absent value comes before a present one.
 */
#include <gtest/gtest.h>

#include "backend/core/protocol/app_version_state.h"
#include "backend/core/protocol/document_date_time.h"
#include "backend/core/protocol/record_json.h"
#include "backend/core/protocol/resource_version_state.h"
#include "backend/core/protocol/settings_record_reader.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

// The tool hash is the last argument and absent by default, although the comparison looks at it
// before the hash.
ResourceVersionState State(std::int64_t version, std::int64_t size, std::optional<std::string> hash,
                           std::optional<std::string> tool = std::nullopt) {
  ResourceVersionState state;
  state.Version = version;
  state.Size = size;
  state.Hash = std::move(hash);
  state.PublisherToolHash = std::move(tool);
  return state;
}

TEST(ResourceVersionState, JsonAndTextLeaveThePublisherHashOut) {
  const auto state = State(3, 1024, "q83v", "tool");
  EXPECT_EQ(ToJsonText(state), R"({"Version":3,"Size":1024,"Hash":"q83v"})");
  EXPECT_EQ(state.ToString(), "ResourceVersionState { Version = 3, Size = 1024, Hash = q83v }");
  EXPECT_EQ(ToJsonText(State(0, 0, std::nullopt)), R"({"Version":0,"Size":0,"Hash":null})");

  // The publisher hash is ignored on reading too, and the missing Size becomes 0.
  const auto read = core::ParseJson(R"({"Version":3,"Hash":"q83v","PublisherToolHash":"t"})").get<ResourceVersionState>();
  EXPECT_EQ(read, State(3, 0, "q83v"));
  const auto written = State(7, 1 << 20, "q83v", "tool");
  // A state with a tool hash does not survive the trip whole: it comes back without it.
  EXPECT_EQ(core::ParseJson(ToJsonText(written)).get<ResourceVersionState>(), State(7, 1 << 20, "q83v"));
}

TEST(ResourceVersionState, OrdersByVersionSizeToolHashThenHash) {
  struct Row {
    ResourceVersionState left;
    ResourceVersionState right;
    int expected;
  };
  // The earlier part decides even where later ones point the other way. In the first row version 1
  // against 2 gives -1, though size 9 and hash "z" are the larger ones; in the third, tool hash
  // "b" against "a" gives 1, though hash "a" comes before "z". An absent hash comes before an
  // empty one.
  const Row rows[] = {
      {State(1, 9, "z"), State(2, 0, "a"), -1},
      {State(2, 1, "z"), State(2, 2, "a"), -1},
      {State(2, 2, "a", "b"), State(2, 2, "z", "a"), 1},
      {State(2, 2, std::nullopt), State(2, 2, ""), -1},
      // Culture order, not byte order: a letter before its capital, and
      // both before the next letter.
      {State(2, 2, "B"), State(2, 2, "a"), 1},
      {State(2, 2, "a"), State(2, 2, "A"), -1},
      {State(2, 2, "A"), State(2, 2, "b"), -1},
      {State(2, 2, "x", "Z"), State(2, 2, "x", "a"), 1},
      {State(2, 2, "a"), State(2, 2, "a"), 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.left.CompareTo(&row.right), row.expected) << row.left.ToString();
    // Swapping the sides must turn the sign around, and equal states must give 0 both ways. The
    // results are exactly -1, 0 or 1.
    EXPECT_EQ(row.right.CompareTo(&row.left), -row.expected) << row.left.ToString();
  }
  // A null pointer counts as lower than a state.
  EXPECT_EQ(State(1, 1, "a").CompareTo(nullptr), 1);
  EXPECT_TRUE(State(1, 1, "a") < State(1, 2, "a"));
  // Equality includes the publisher hash, even though neither the JSON nor the text form shows it.
  EXPECT_NE(State(1, 1, "a", "x"), State(1, 1, "a", "y"));
}

TEST(ResourceVersionState, OperatorsWithAnAbsentOperand) {
  using Maybe = std::optional<ResourceVersionState>;
  const Maybe none;
  const Maybe low = State(1, 1, "a");
  const Maybe high = State(2, 0, "a");
  struct Row {
    Maybe left;
    Maybe right;
    bool less, less_equal, greater, greater_equal;
  };
  // Two absent values count as equal, so that row holds for <= and >= but not for < or >.
  const Row rows[] = {
      {none, low, true, true, false, false},    {none, none, false, true, false, true},
      {low, none, false, false, true, true},    {low, high, true, true, false, false},
      {high, low, false, false, true, true},    {low, low, false, true, false, true},
  };
  for (const auto& row : rows) {
    // Used only in the failure message, where an absent side shows up with version -1; the
    // comparisons take the optionals themselves.
    const auto name = row.left.value_or(State(-1, -1, "none")).ToString() + " / " +
                      row.right.value_or(State(-1, -1, "none")).ToString();
    EXPECT_EQ(row.left < row.right, row.less) << name;
    EXPECT_EQ(row.left <= row.right, row.less_equal) << name;
    EXPECT_EQ(row.left > row.right, row.greater) << name;
    EXPECT_EQ(row.left >= row.right, row.greater_equal) << name;
  }
}

TEST(AppVersionState, ReadsTheEntryWithDefaults) {
  const auto json = core::ParseJson(R"({
    "Address": "wss://127.0.0.1",
    "Resources": {"ui": {"Version": 5, "Size": 10, "Hash": "h"}},
    "AosServerStatus": 1,
    "MaintenanceNotice": {
      "StartDate": {"_seconds": 60, "_nanoseconds": 2500000},
      "DefaultLanguage": "en",
      "Messages": {"en": "Back soon"}
    },
    "Unknown": 1
  })");
  const auto state = json.get<AppVersionState>();
  EXPECT_EQ(state.Address, "wss://127.0.0.1");
  ASSERT_EQ(state.Resources.count("ui"), 1u);
  EXPECT_EQ(state.Resources.at("ui"), State(5, 10, "h"));
  // From here on the checks mix members that the JSON has with ones it lacks. The missing ones
  // read as false, absent or Close.
  EXPECT_FALSE(state.IsReview);
  EXPECT_FALSE(state.DisabledTime);
  EXPECT_EQ(state.AosServerStatus, ServerOpenType::Open);
  EXPECT_EQ(state.IosServerStatus, ServerOpenType::Close);
  ASSERT_TRUE(state.MaintenanceNotice);
  // 60 seconds are 60000 ms, and 2500000 ns are 2.5 ms, which round up to 3.
  EXPECT_EQ(state.MaintenanceNotice->StartDate.ToUnixMilliseconds(), 60'003);
  // A date missing from the notice is the Unix epoch.
  EXPECT_EQ(state.MaintenanceNotice->EndDate, core::DateTime::UnixEpoch());
  EXPECT_EQ(state.MaintenanceNotice->Messages->at("en"), "Back soon");

  // The copy is changed deep inside, in the messages of the notice. The two differ afterwards only
  // if the copy has its own messages and equality looks that far down.
  auto copy = state;
  EXPECT_EQ(copy, state);
  (*copy.MaintenanceNotice->Messages)["en"] = "Later";
  EXPECT_NE(copy, state);
}

// The records read by the settings rules themselves, not only inside the
// document: a wrong type fails and names the member path.
TEST(SettingsRecords, ReadByTheSettingsRulesOnEachType) {
  // The exact name wins over earlier ones that differ only in case.
  EXPECT_FALSE(core::ParseJson(R"({"isREVIEW": true, "IsReview": false})").get<AppVersionState>().IsReview);
  // Letter case is ignored in the enum text as well as in the member name.
  EXPECT_EQ(core::ParseJson(R"({"iosserverstatus": "preclose"})").get<AppVersionState>().IosServerStatus,
            ServerOpenType::PreClose);
  EXPECT_EQ(core::ParseJson(R"({"version": 9, "SIZE": 4})").get<ResourceVersionState>(), State(9, 4, std::nullopt));
  // 500000 ns are half a millisecond, which rounds up, so 1000 ms becomes 1001.
  EXPECT_EQ(core::ParseJson(R"({"startdate": {"_seconds": 1, "_nanoseconds": 500000}})")
                .get<MaintenanceNotice>()
                .StartDate.ToUnixMilliseconds(),
            1'001);

  struct Row {
    const char* json;
    std::string path;
  };
  // The path begins below the record being read and includes map keys, so "ui" stands between
  // Resources and Size. A wrong root has an empty path. A date may be missing, but a null one is
  // an error, and "Opened" is refused although Open exists.
  const Row entries[] = {
      {R"({"IsReview": "yes"})", "IsReview"},
      {R"({"AosServerStatus": "Opened"})", "AosServerStatus"},
      {R"({"Resources": {"ui": {"Size": "big"}}})", "Resources.ui.Size"},
      {R"({"Resources": {"ui": 3}})", "Resources.ui"},
      {R"({"MaintenanceNotice": {"EndDate": null}})", "MaintenanceNotice.EndDate"},
      {R"({"MaintenanceNotice": {"Messages": {"en": 1}}})", "MaintenanceNotice.Messages.en"},
      {R"({"MaintenanceNotice": 1})", "MaintenanceNotice"},
      {R"([])", ""},
  };
  for (const auto& row : entries) {
    // Written as try and catch because EXPECT_THROW gives no access to the path. The failure after
    // the read catches a row that is accepted by mistake.
    try {
      core::ParseJson(row.json).get<AppVersionState>();
      ADD_FAILURE() << "read: " << row.json;
    } catch (const SettingsRecordException& e) {
      EXPECT_EQ(e.Path(), row.path) << row.json;
    }
  }
  // The smaller records apply the same rules when read on their own, and their errors can be
  // caught as FormatException.
  EXPECT_THROW(core::ParseJson(R"({"Hash": 1})").get<ResourceVersionState>(), core::FormatException);
  EXPECT_THROW(core::ParseJson(R"({"UpdateAt": "2026-01-01"})").get<MaintenanceNotice>(), core::FormatException);
  try {
    // A number inside quotes is not converted. The message names the path, the wanted type and the
    // type found.
    core::ParseJson(R"({"Resources": {"ui": {"Size": "1024"}}})").get<AppVersionState>();
    ADD_FAILURE();
  } catch (const core::FormatException& e) {
    EXPECT_STREQ(e.what(), "Invalid settings record at 'Resources.ui.Size': expected a 64-bit integer, found string");
  }
}

TEST(DocumentDateTime, ReadsToTheMillisecondAndNeverWrites) {
  struct Row {
    const char* json;
    std::int64_t unix_ms;
  };
  // Halves round away from zero: 2500000 ns give 3 ms, 2499999 ns give 2, and -2500000 ns give -3,
  // so -1000 - 3 makes -1003. Seconds may have a fraction, and 1.0005 s are 1000.5 ms, which
  // become 1001. A missing member counts as 0.
  const Row rows[] = {
      {R"({"_seconds": 60, "_nanoseconds": 0})", 60'000},
      {R"({"_seconds": 60, "_nanoseconds": 2500000})", 60'003},
      {R"({"_seconds": 60, "_nanoseconds": 2499999})", 60'002},
      {R"({"_seconds": -1, "_nanoseconds": -2500000})", -1'003},
      {R"({"_seconds": 1.0005})", 1'001},
      {R"({"_nanoseconds": 1000000})", 1},
      {R"({})", 0},
  };
  for (const auto& row : rows) {
    const auto time = DocumentDateTime::Read(core::ParseJson(row.json));
    EXPECT_EQ(time.ToUnixMilliseconds(), row.unix_ms) << row.json;
    EXPECT_TRUE(time.IsUtc()) << row.json;
  }
  // Sixty seconds after the epoch is 00:01:00 on the first day, in UTC.
  EXPECT_EQ(DocumentDateTime::Read(core::ParseJson(R"({"_seconds": 60})")),
            core::DateTime::Create(1970, 1, 1, 0, 1, 0, 0, core::DateTimeKind::Utc));
  // This form of time can only be read; writing throws, even for a plain value such as the epoch.
  EXPECT_THROW(DocumentDateTime::Write(core::DateTime::UnixEpoch()), core::NotImplementedException);
}

TEST(AppVersionState, TextFormNamesEveryMember) {
  AppVersionState state;
  state.Resources["ui"] = State(1, 2, "h");
  // A member without a value prints nothing after its equals sign. DisabledTime is the last one
  // and empty, which leaves two spaces before the closing brace.
  EXPECT_EQ(state.ToString(),
            "AppVersionState { Address = , Resources = [ui = ResourceVersionState { Version = 1, Size = 2, Hash = h }], "
            "IsReview = False, AosServerStatus = Close, IosServerStatus = Close, MaintenanceNotice = , "
            "AdditionalPayload = , DisabledTime =  }");
}

}  // namespace
}  // namespace bc::backend
