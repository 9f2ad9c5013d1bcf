/*
 * Checks the form of the default settings, then swaps in another cache key and shows that codecs
 * built without arguments follow the current settings. The order matters: the event has to be
 * encoded before the swap for the last check to mean anything.
 */
#include "analytics/event_log_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "analytics/cache/game_event_data_serializer.h"
#include "tests/analytics/cache/event_cache_fixture.h"

namespace bc::analytics {
namespace {

// The cast to unsigned char is needed because the ctype functions are undefined for negative
// values other than EOF, which a plain char can hold.
bool AllOf(const std::string& text, int (*is)(int)) {
  return std::all_of(text.begin(), text.end(), [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

TEST(EventLogSettings, TheBuildsDefaultsHaveTheShapesTheirUsersNeed) {
  const auto settings = EventLogSettings::Current();
  EXPECT_EQ(settings.collectorBaseAddress.rfind("https://", 0), 0u);
  EXPECT_EQ(settings.cacheKey.size(), 32u);
  EXPECT_EQ(settings.cacheIv.size(), 16u);
  EXPECT_TRUE(AllOf(settings.cacheKey, &isprint) && AllOf(settings.cacheIv, &isprint)) << "ASCII";
  EXPECT_EQ(settings.attributionDevKey.size(), 22u);
  EXPECT_TRUE(AllOf(settings.attributionDevKey, &isalnum));
  EXPECT_EQ(settings.attributionAppId.size(), 10u);
  EXPECT_TRUE(AllOf(settings.attributionAppId, &isdigit));
  EXPECT_EQ(settings.postTimeout, std::chrono::seconds(30));

  // The default codec takes them, and a deployment's own pair replaces them.
  GameEventDataSerializer codec;
  const auto event = testing_support::SampleEvent();
  const auto bytes = codec.Encode(event);
  auto replaced = settings;
  // The IV stays the same, so the failure below comes from the key alone.
  replaced.cacheKey = testing_support::kTestKey;
  EventLogSettings::Set(replaced);
  EXPECT_EQ(EventLogSettings::Current(), replaced);
  // A fresh codec is built here, after Set, and so picks up the new key.
  EXPECT_THROW(GameEventDataSerializer().Decode(bytes), std::exception) << "another key cannot read the file";
}

}  // namespace
}  // namespace bc::analytics
