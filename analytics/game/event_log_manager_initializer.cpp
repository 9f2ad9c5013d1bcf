/*
 * Chooses the default routing for the build, creates the sinks and passes both to the static
 * client together with the caller's collaborators.
 */
#include "analytics/game/event_log_manager_initializer.h"

#include <memory>
#include <utility>
#include <vector>

#include "analytics/event_log_client_config.h"
#include "analytics/event_logger_manager.h"
#include "analytics/sinks/attribution_event_logger.h"
#include "analytics/sinks/console_event_logger.h"
#include "analytics/sinks/remote_log_event_logger.h"
#include "support/config/velmora_config.h"

namespace bc::analytics {

// The options are bit flags, so sinks are combined with a bitwise or.
LoggerOptions EventLogManagerInitializer::DefaultOptions() {
  return support::VelmoraConfig::Env::IsProduction()
             ? LoggerOptions::RemoteLog
             : LoggerOptions::Console | LoggerOptions::Attribution | LoggerOptions::RemoteLog;
}

void EventLogManagerInitializer::InitializeEventLoggerManager(EventLoggerCollaborators collaborators) {
  const EventLogClientConfig config(DefaultOptions());
  // The sinks are created in every build; the options alone decide which of them an event reaches,
  // and the order here is the order of delivery.
  std::vector<std::shared_ptr<IEventLogger>> sinks{std::make_shared<ConsoleEventLogger>(),
                                                   std::make_shared<AttributionEventLogger>(),
                                                   std::make_shared<RemoteLogEventLogger>()};
  EventLoggerManager::Initialize(std::move(sinks), config, std::move(collaborators));
}

}  // namespace bc::analytics
