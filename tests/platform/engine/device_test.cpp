/*
 * Covers the device identifier, region and model. The identifier is kept in a file under the
 * persistent data folder, so the tests point that folder at a temporary one. Region and model can
 * be overridden in static state, which a reset clears.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/statics.h"
#include "platform/engine/device.h"
#include "platform/engine/device/device_locale.h"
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

  // Stands in for a new run: memory is cleared but the file stays. The data path is cleared too,
  // so it is set again before asking.
  core::ResetAllStatics();
  folder.UseAsPersistentDataPath();
  EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST(Device, AStoredFileThatIsNotAnIdentifierIsReplaced) {
  TempFolder folder;
  // Written before the first request, so the identifier code finds it as a stored value.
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

struct FixedLocale : ILocaleSource {
  std::string CultureName() const override { return "de_AT.UTF-8"; }
};

TEST(Device, RegionComesFromTheCultureUnlessFixedAndModelIsSettable) {
  DeviceLocale::SetSource(std::make_shared<FixedLocale>());
  EXPECT_EQ(Device::CurrentRegionCode(), "AT");
  Device::SetCurrentRegionCode("KR");
  EXPECT_EQ(Device::CurrentRegionCode(), "KR");
  // An empty optional lifts the fixed region, and the culture's "AT" shows again.
  Device::SetCurrentRegionCode(std::nullopt);
  EXPECT_EQ(Device::CurrentRegionCode(), "AT");

  // The real model depends on the machine, so it is only checked for not being empty and kept for
  // comparison after the reset.
  const auto platform_model = Device::Model();
  EXPECT_FALSE(platform_model.empty());
  Device::SetModel("Test Phone 7");
  EXPECT_EQ(Device::Model(), "Test Phone 7");
  core::ResetAllStatics();
  EXPECT_EQ(Device::Model(), platform_model);
}

}  // namespace
}  // namespace bc::engine
