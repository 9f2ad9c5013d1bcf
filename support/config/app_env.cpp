/*
 * Maps environments and platforms to fixed names; the returned views point at string literals and
 * stay valid for the whole run.
 */
#include "support/config/app_env.h"

namespace bc::support {

std::string_view AppEnvName(AppEnv env) {
  switch (env) {
    case AppEnv::UNSET: return "UNSET";
    case AppEnv::DEV: return "DEV";
    case AppEnv::QA: return "QA";
    case AppEnv::PROD: return "PROD";
  }
  // Reached only for numbers cast to the enum, such as 9. Without a default case, compilers can
  // warn when a new enumerator lacks a name.
  return "UNSET";
}

std::string_view PlatformTypeName(PlatformType platform) {
  switch (platform) {
    case PlatformType::NotSupported: return "NotSupported";
    case PlatformType::Editor: return "Editor";
    case PlatformType::Android: return "Android";
    case PlatformType::IOS: return "IOS";
    case PlatformType::StandAlone: return "StandAlone";
    case PlatformType::WebGL: return "WebGL";
  }
  return "NotSupported";
}

}  // namespace bc::support
