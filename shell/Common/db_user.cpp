/*
 * Fills a new player's starting profile, leaving the members it does not name at their in-class
 * defaults.
 */
#include "shell/Common/db_user.h"

#include <fmt/format.h>

#include "shell/Common/time_wrapper.h"
#include "shell/Common/well512.h"

namespace bc::shell {

void DBUser::OnCreate() {
  CreatedAt = shared::TimeWrapper::UtcNow();
  // The upper bound is exclusive, so names run from Sword1000000 to Sword9999998.
  Nickname = fmt::format("Sword{0}", shared::Well512::Next(1000000, 9999999));
  ClearCount = 0;
  IsFirstNameChanged = false;
  MaxModeId = 1;
  MaxClearModeId = 0;
}

}  // namespace bc::shell
