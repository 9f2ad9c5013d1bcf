/*
 * Builds the relay settings from built-in values and lays the JSON asset over them, field by
 * field. The first Get loads them, and later calls return the same object until a statics reset
 * loads it again.
 */
#include "match/relay_server_settings.h"

#include "platform/core/statics.h"
#include "platform/engine/resources.h"

namespace bc::match {
namespace {

constexpr const char* kAssetPath = "Relay/RelayServerSettings";

// A player keeps a dropped seat for a minute so a restarted client can
// rejoin; an empty room stays half a minute for the same reason.
RelayServerSettings Load() {
  RelayServerSettings settings;
  settings.PlayerTtlSeconds = 60;
  settings.EmptyRoomTtlSeconds = 30;
  settings.PluginName = "LockstepPlugin";
  settings.AppSettings.Endpoint = "inproc://relay";
  const auto json = engine::Resources::LoadJson(kAssetPath);
  // A missing asset or one whose root is not an object leaves the built-in values in force.
  if (!json || !json->is_object()) return settings;
  auto text = [&](const char* key, std::string& into) {
    if (auto it = json->find(key); it != json->end() && it->is_string()) into = it->get<std::string>();
  };
  // Only a JSON integer replaces the default: 90 turns a time of 60 into 90, while "90" or 90.5
  // leaves it at 60.
  auto number = [&](const char* key, std::int32_t& into) {
    if (auto it = json->find(key); it != json->end() && it->is_number_integer()) into = it->get<std::int32_t>();
  };
  text("appId", settings.AppSettings.AppId);
  text("appVersion", settings.AppSettings.AppVersion);
  text("fixedRegion", settings.AppSettings.FixedRegion);
  text("endpoint", settings.AppSettings.Endpoint);
  number("playerTtlSeconds", settings.PlayerTtlSeconds);
  number("emptyRoomTtlSeconds", settings.EmptyRoomTtlSeconds);
  text("pluginName", settings.PluginName);
  return settings;
}

}  // namespace

RelayServerSettings& RelayServerSettings::Get() {
  static RelayServerSettings settings = Load();
  // The reload assigns into the same object, so references from Get stay valid but fields
  // overwritten through them are lost.
  static const core::StaticReset reset{"RelayServerSettings", [] { settings = Load(); }};
  return settings;
}

}  // namespace bc::match
