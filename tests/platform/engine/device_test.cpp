#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/statics.h"
#include "platform/engine/device.h"
#include "temp_folder.h"

namespace bc::engine {
namespace {

using testing_support::TempFolder;

TEST(Device, UniqueIdentifierIsMadeOnceAndStoredAcrossRuns) {
  TempFolder folder;
  folder.UseAsPersistentDataPath();
  const auto id = Device::UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Device::UniqueIdentifier(), id);

  core::ResetAllStatics();
  folder.UseAsPersistentDataPath();
  EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST(Device, AStoredFileThatIsNotAnIdentifierIsReplaced) {
  TempFolder folder;
  std::ofstream(folder.Path() / "device-id") << "not an id";
  folder.UseAsPersistentDataPath();
  const auto id = Device::UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, "not an id");
}

TEST(Device, TestsCanAnswerTheIdentifier) {
  int asked = 0;
  Device::SetUniqueIdentifierSource([&] {
    ++asked;
    return std::string("injected");
  });
  EXPECT_EQ(Device::UniqueIdentifier(), "injected");
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace bc::engine
