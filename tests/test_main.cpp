#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/statics.h"

namespace {

// Every process-wide static registers a reset; each test starts from clean state.
class ResetStaticsListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { bc::core::ResetAllStatics(); }
  void OnTestEnd(const testing::TestInfo&) override { bc::core::ResetAllStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsListener);
  return RUN_ALL_TESTS();
}
