/*
 * Makes item entries stamped with the shared clock's time.
 */
#include "shell/Common/db_item_info.h"

#include "shell/Common/time_wrapper.h"

namespace bc::shell {

DBItemInfo::DBItemInfo() : RemainTime(shared::TimeWrapper::UtcNow()) {}

// Delegating sets RemainTime first; Level and ItemType stay 0 here.
DBItemInfo::DBItemInfo(std::int32_t id, std::int64_t count) : DBItemInfo() {
  Id = id;
  Count = count;
}

std::shared_ptr<DBItemInfo> DBItemInfo::Clone() const { return std::make_shared<DBItemInfo>(*this); }

}  // namespace bc::shell
