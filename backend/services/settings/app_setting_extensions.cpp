/*
 * Decides from an app version's entry what the client may do. GetServerOpenType picks the status
 * for a platform; CanTryLogin and IsPublicOpenType each look a status up in one shared set of
 * rules, RulesOf, so both answers for a status are kept side by side.
 */
#include "backend/services/settings/app_setting_extensions.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::backend {

namespace {

struct OpenRules {
  bool can_try_login;
  bool is_public;
};

OpenRules RulesOf(ServerOpenType type) {
  switch (type) {
    case ServerOpenType::Open:
      return {true, true};
    case ServerOpenType::Close:
      return {false, false};
    // The one status whose two answers differ: login may be tried, yet the version does not count
    // as public.
    case ServerOpenType::InternalOpen:
      return {true, false};
    case ServerOpenType::PreClose:
      return {true, true};
  }
  // Reached by a number outside the four cases, which an enum variable can still hold.
  throw core::NotImplementedException(std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace

ServerOpenType AppSettingExtensions::GetServerOpenType(const AppVersionState& state, support::PlatformType platform) {
  switch (platform) {
    case support::PlatformType::Editor:
      return ServerOpenType::InternalOpen;
    case support::PlatformType::Android:
      return state.AosServerStatus;
    case support::PlatformType::IOS:
      return state.IosServerStatus;
    default:
      return ServerOpenType::Close;
  }
}

bool AppSettingExtensions::CanTryLogin(ServerOpenType type) { return RulesOf(type).can_try_login; }

bool AppSettingExtensions::IsPublicOpenType(ServerOpenType type) { return RulesOf(type).is_public; }

const ResourceVersionState* AppSettingExtensions::GetResourceVersion(const AppVersionState* state,
                                                                     std::string_view category) {
  if (state == nullptr) return nullptr;
  const auto found = state->Resources.find(std::string(category));
  return found == state->Resources.end() ? nullptr : &found->second;
}

}  // namespace bc::backend
