#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/battle/battle_cli.h"

#include "auth/apple/start_up.h"
#include "auth/session/session_store_values.h"
#include "auth/session/start_up.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "backend/services/io/client_log_defaults.h"
#include "backend/services/settings/notice_language.h"
#include "battle/scene/game_scene_builder.h"
#include "data/localisation/locale_country_code_source.h"
#include "data/localisation/locale_provider.h"
#include "match/match_session_registration.h"
#include "platform/engine/engine.h"
#include "platform/engine/log_console.h"
#include "platform/engine/unhandled_error_route.h"
#include "shell/System/system_start_up.h"
#include "support/config/velmora_config.h"
#include "support/config/velmora_config_asset.h"
#include "support/http/country_code_source.h"
#include "support/http/session_values.h"
#include "support/log/vlog.h"

namespace {

using bc::support::VelmoraConfig;

// The client packages and the backend services sit below the game's locale
// and the session store, so they read both through sources installed here.
void InstallClientPackageSources() {
  bc::support::http::CountryCodeSource::Set(std::make_shared<bc::data::LocaleCountryCodeSource>());
  bc::backend::SetNoticeLanguageSource([] { return bc::data::LocaleProvider::SharedInstance()->GetLanguageCode(); });
  bc::support::http::SessionValues::Set(std::make_shared<bc::auth::SessionStoreValues>());
}

int Run(int argc, char** argv) {
  bc::engine::RouteUnhandledErrorsToLogConsole();
  InstallClientPackageSources();
  // Before the first log call, so that the backend's records reach the engine console.
  bc::backend::RegisterClientLogDefaults();
  // Connection events and main-thread work of the backend go to this thread.
  bc::backend::NimbrelCallback::Init();
  // The session store the backend login and the client packages' headers read.
  bc::auth::StartAuthSessionStorage();
  bc::shell::InstallSystemStartUpHooks();
  bc::auth::apple::InstallAppleSignInStartUp();
  bc::engine::Engine engine;
  bc::match::InstallMatchSession();
  bc::battle::RegisterGameSceneBuilder();
  engine.Step(0.0);

  if (!bc::support::VelmoraConfigAsset::GetOrLoad()) {
    bc::engine::LogConsole::LogError("The configuration asset VelmoraConfigAsset is missing from the resources.");
    return 1;
  }
  bc::support::VLog::Info("Environment: " + std::string(bc::support::AppEnvName(VelmoraConfig::Env::Current())));
  bc::support::VLog::Info("Game id: " + std::to_string(VelmoraConfig::Game::Id()));
  bc::support::VLog::Info("Platform: " + std::string(bc::support::PlatformTypeName(VelmoraConfig::Platform::Current)));
  return bc::app::RunBattleFromCommandLine(argc, argv, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    bc::engine::LogConsole::LogException(error);
    return 1;
  }
}
