/*
 * Checks the four session flags as loaded by default and after reading JSON with values of mixed
 * types.
 */
#include "analytics/auto_track_options.h"

#include <gtest/gtest.h>

namespace bc::analytics {
namespace {

TEST(EventLoggingAutoTrackOptions, TheDeliveredAssetTracksAllFourAndAFieldReadsOnlyAsABoolean) {
  const auto delivered = EventLoggingAutoTrackOptions::GetOrLoad();
  ASSERT_NE(delivered, nullptr);
  EXPECT_TRUE(delivered->TrackSessionStart());
  EXPECT_TRUE(delivered->TrackSessionPause());
  EXPECT_TRUE(delivered->TrackSessionResume());
  EXPECT_TRUE(delivered->TrackSessionEnd());

  EventLoggingAutoTrackOptions edited;
  // Just the real boolean takes effect; the string and the number 0 are passed over, so those two
  // flags stay true, as does the one left out.
  edited.ReadJson(core::Json{{"trackSessionPause", false}, {"trackSessionEnd", "no"}, {"trackSessionStart", 0}});
  EXPECT_FALSE(edited.TrackSessionPause());
  EXPECT_TRUE(edited.TrackSessionEnd());
  EXPECT_TRUE(edited.TrackSessionStart());
  EXPECT_TRUE(edited.TrackSessionResume());
}

}  // namespace
}  // namespace bc::analytics
