/*
 * Flattens one stamped event into a single insertion-ordered map. Parameters and item traces are
 * first turned into two lists of small maps, which then close the record after the config and user
 * fields. It keeps no state and reads nothing but its arguments.
 */
#include "analytics/event_payload_factory.h"

#include "analytics/event_key_const.h"
#include "analytics/stringifier.h"

namespace bc::analytics {

EventValueMap EventPayloadFactory::CreateGameEventPayload(const std::string& eventName,
                                                          const EventLogParamList& parameters,
                                                          const EventLogItemTraceList& itemTraces,
                                                          const EventLogConfig& config,
                                                          const EventLogUserProperty& userProperty) {
  namespace key = EventKeyConst;
  // A list of name/value maps rather than one map keyed by name, because Set replaces on a
  // repeated key: two parameters both named "id" stay two entries here.
  EventValueList params;
  params.reserve(parameters.size());
  for (const auto& param : parameters) {
    params.emplace_back(EventValueMap{{key::Name, param.name}, {key::Value, Stringifier::FromObject(param.value)}});
  }
  EventValueList values;
  values.reserve(itemTraces.size());
  // Trace numbers go in as integers, while parameter values have already become text. With no
  // traces the list stays empty, yet its key is still written.
  for (const auto& trace : itemTraces) {
    values.emplace_back(EventValueMap{{key::Label, trace.label},
                                      {key::Id, trace.id},
                                      {key::Type, trace.type},
                                      {key::Before, trace.before},
                                      {key::After, trace.after}});
  }
  // The keys must stay distinct, since a repeated one would overwrite the earlier value in place
  // and shorten the record.
  return EventValueMap{{key::Message, EventMsgConst::GameEvent},
                       {key::EventName, eventName},
                       {key::GameId, config.GameId},
                       {key::Env, config.Env},
                       {key::EventType, config.SenderType},
                       {key::LogApiVer, config.LogApiVersion},
                       {key::UserId, userProperty.UserId},
                       {key::Country, userProperty.Country},
                       {key::Version, userProperty.Version},
                       {key::Os, userProperty.Os},
                       {key::Time, userProperty.Time},
                       {key::Uuid, userProperty.Uuid},
                       {key::SessionId, userProperty.SessionId},
                       {key::SessionTime, userProperty.SessionTime},
                       {key::Device, userProperty.Device},
                       {key::Params, std::move(params)},
                       {key::Values, std::move(values)}};
}

}  // namespace bc::analytics
