/*
 * Gathers the values that stay the same for a client's events from the build configuration, the
 * application and the device. The constructors form a chain: each shorter one looks up one missing
 * value and passes it on, and the longest one fills the fields. The result is later copied into
 * the logging client, which adds user, session and time for each event.
 */
#include "analytics/event_log_client_config.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "support/config/velmora_config.h"
#include "support/device_id/velmora_uuid.h"

namespace bc::analytics {
namespace {

// An empty text counts as blank because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text can
// be where char is signed.
bool IsBlank(const std::optional<std::string>& text) {
  return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// The other constructors end here, so a rule added in this body holds for each way of making the
// config.
EventLogClientConfig::EventLogClientConfig(analytics::Env env, std::int32_t gameId, std::optional<std::string> country,
                                           analytics::LoggerOptions defaultLoggerOptions)
    : DefaultLoggerOptions(defaultLoggerOptions) {
  EventLogConfig.GameId = gameId;
  EventLogConfig.Env = std::string(EnvName(env));
  EventLogConfig.SenderType = static_cast<std::int32_t>(SenderType::Client);
  EventLogConfig.LogApiVersion = "1.1.0";
  // User id, session id, session time and time are left unset and so build as empty or 0; the
  // client sets them later through its own builder.
  EventLogUserProperty = EventLogUserPropertyBuilder()
                             .SetVersion(engine::Application::Version())
                             .SetOs(GetOs())
                             .SetCountry(IsBlank(country) ? std::string(Unknown) : *std::move(country))
                             .SetUuid(support::VelmoraUUID::GetUniqueId())
                             .SetDevice(engine::Device::Model())
                             .Build();
}

EventLogClientConfig::EventLogClientConfig(std::int32_t gameId, std::optional<std::string> country,
                                           analytics::LoggerOptions defaultLoggerOptions)
    : EventLogClientConfig(GetEnv(), gameId, std::move(country), defaultLoggerOptions) {}

EventLogClientConfig::EventLogClientConfig(std::optional<std::string> country,
                                           analytics::LoggerOptions defaultLoggerOptions)
    : EventLogClientConfig(support::VelmoraConfig::Game::Id(), std::move(country), defaultLoggerOptions) {}

EventLogClientConfig::EventLogClientConfig(analytics::LoggerOptions defaultLoggerOptions)
    : EventLogClientConfig(engine::Device::CurrentRegionCode(), defaultLoggerOptions) {}

analytics::Env EventLogClientConfig::GetEnv() {
  switch (support::VelmoraConfig::Env::Current()) {
    case support::AppEnv::QA:
      return Env::qa;
    case support::AppEnv::PROD:
      return Env::prod;
    // An environment added to AppEnv later lands here as dev until it gets its own case.
    default:
      return Env::dev;
  }
}

std::string EventLogClientConfig::GetOs() {
  switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
      return "IOS";
    case engine::RuntimePlatform::Android:
      return "ANDROID";
    default:
      return "EDITOR";
  }
}

}  // namespace bc::analytics
