#pragma once

#include "platform/core/date_time.h"
#include "shell/Common/record_types.h"

namespace bc::game_services {

using shell::RecordList;
using shell::RecordText;

// One period during which an account held a name. Server side only.
struct ChangeHistory {
  RecordText AccountId;
  core::DateTime StartAt = core::DateTime::UnixEpoch();
  core::DateTime EndAt = core::DateTime::UnixEpoch();

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("AccountId", self.AccountId);
    v("StartAt", self.StartAt);
    v("EndAt", self.EndAt);
  }
};

// The name registry's entry of one name. Server side only.
struct DBUserName {
  RecordText AccountId;
  RecordText UserName;
  RecordList<ChangeHistory> ListHistory = shell::EmptyRecordList<ChangeHistory>();

  template <typename Self, typename V>
  static void Members(Self& self, V&& v) {
    v("AccountId", self.AccountId);
    v("UserName", self.UserName);
    v("ListHistory", self.ListHistory);
  }
};

}  // namespace bc::game_services
