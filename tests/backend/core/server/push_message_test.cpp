#include "backend/core/server/push_message.h"

#include <gtest/gtest.h>

namespace bc::backend {
namespace {

TEST(PushFactory, FcmFormatWrapsTheMessageInFieldOrder) {
  PushMessage message{"device-1", {"Raid", "Boss \"Orm\" is up"}, {{"room", "42"}, {"kind", "raid"}}};
  EXPECT_EQ(Factory::FcmFormat(message),
            R"({"message":{"token":"device-1","notification":{"title":"Raid","body":"Boss \"Orm\" is up"},)"
            R"("data":{"kind":"raid","room":"42"}}})");
  EXPECT_EQ(Factory::FcmFormat(PushMessage{}),
            R"({"message":{"token":"","notification":{"title":"","body":""},"data":{}}})");
}

}  // namespace
}  // namespace bc::backend
