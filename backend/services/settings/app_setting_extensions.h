#pragma once

#include <string_view>

#include "backend/core/protocol/app_version_state.h"
#include "backend/core/protocol/client_environment.h"
#include "backend/core/protocol/server_open_type.h"
#include "support/config/app_env.h"

namespace bc::backend {

// The rules that turn an entry's server status into what the client may do.
struct AppSettingExtensions {
  // The entry's status on `platform`: the editor always counts as
  // InternalOpen, a platform other than Android and iOS as Close.
  static ServerOpenType GetServerOpenType(const AppVersionState& state,
                                          support::PlatformType platform = ClientEnvironment::GetPlatformType());
  // Both raise NotImplementedException with the value's number for a value
  // outside the enumeration.
  static bool CanTryLogin(ServerOpenType type);
  static bool IsPublicOpenType(ServerOpenType type);
  // The category's archive state in the entry (exact key), or null; null for a null entry.
  static const ResourceVersionState* GetResourceVersion(const AppVersionState* state, std::string_view category);
};

}  // namespace bc::backend
