#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "support/device_id/velmora_uuid.h"

namespace bc::support {
namespace {

TEST(VelmoraUUID, AsksTheProviderOnceAndKeepsTheAnswer) {
  int asked = 0;
  engine::Device::SetUniqueIdentifierSource([&] {
    ++asked;
    return std::string("device-") + std::to_string(asked);
  });
  EXPECT_EQ(VelmoraUUID::GetUniqueId(), "device-1");
  EXPECT_EQ(VelmoraUUID::GetUniqueId(), "device-1");
  EXPECT_EQ(asked, 1);
}

TEST(VelmoraUUID, AnEmptyAnswerIsNotKept) {
  std::vector<std::string> answers = {"", "", "finally"};
  std::size_t asked = 0;
  engine::Device::SetUniqueIdentifierSource([&] { return answers[std::min(asked++, answers.size() - 1)]; });
  EXPECT_EQ(VelmoraUUID::GetUniqueId(), "");
  EXPECT_EQ(VelmoraUUID::GetUniqueId(), "");
  EXPECT_EQ(VelmoraUUID::GetUniqueId(), "finally");
  EXPECT_EQ(VelmoraUUID::GetUniqueId(), "finally");
  EXPECT_EQ(asked, 3u);
}

}  // namespace
}  // namespace bc::support
