#include <gtest/gtest.h>

#include "backend/core/connection/timeout_option.h"

namespace bc::backend {
namespace {

TEST(TimeoutOption, DefaultsToOneRetryAndFiveSeconds) {
  const TimeoutOption option;
  EXPECT_EQ(option.retryCount, 1);
  EXPECT_EQ(option.timeoutSec, 5);
}

}  // namespace
}  // namespace bc::backend
