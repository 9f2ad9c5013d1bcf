/*
 * Registers the event kinds by expanding the catalogue with its field lists turned to nothing, and
 * throws when the schema gives a kind another number than its row states.
 */
#include "sim/state/events.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::sim {

void AddBattleEvents(fw::Schema& schema) {
#define BC_SIM_EVENT_NO_FIELD_(Kind, Name)
#define BC_SIM_EVENT_ADD_(Id, Name, VerifiedOnly, Fields)                                               \
  if (schema.AddEvent<Name>(#Name, VerifiedOnly) != (Id)) {                                  \
    throw core::InvalidOperationException(std::string("event ") + #Name + " is not at its number"); \
  }
  BC_SIM_EVENTS(BC_SIM_EVENT_ADD_, BC_SIM_EVENT_NO_FIELD_)
#undef BC_SIM_EVENT_ADD_
#undef BC_SIM_EVENT_NO_FIELD_
}

}  // namespace bc::sim
