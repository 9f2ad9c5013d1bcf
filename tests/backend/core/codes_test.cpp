/*
 * Pins the names and numbers of the back-end's error and close codes, so that renaming an entry
 * fails here.
 */
#include <gtest/gtest.h>

#include "backend/core/protocol/nim_web_socket_close_description.h"
#include "backend/core/protocol/nimbrel_error_code.h"

namespace bc::backend {
namespace {

TEST(BackendCodes, NamesAreTheLocalisationAndLogTexts) {
  EXPECT_EQ(core::EnumToString(NimbrelErrorCode::MaintenanceError), "MaintenanceError");
  EXPECT_EQ(core::EnumToString(NimbrelErrorCode::DuplicatePlatform), "DuplicatePlatform");
  EXPECT_EQ(static_cast<int>(NimbrelErrorCode::EndOfNimbrelError), 1000);
  // A code the table lacks (a game service's own) travels as its number.
  EXPECT_EQ(core::EnumToString(static_cast<NimbrelErrorCode>(2002)), "2002");
  EXPECT_EQ(core::EnumToString(NimWebSocketCloseDescription::ConnectionReleased), "ConnectionReleased");
  // The lookup also works backwards, from the name to the value.
  EXPECT_EQ(core::EnumFromName<NimWebSocketCloseDescription>("Kickout"), NimWebSocketCloseDescription::Kickout);
}

}  // namespace
}  // namespace bc::backend
