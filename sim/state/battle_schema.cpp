/*
 * Fills a schema with the battle's components, globals, input, events and commands in one fixed
 * sequence, which CreateBattleSchema reuses for a fresh schema.
 */
#include "sim/state/battle_schema.h"

#include "platform/sim_framework/physics2d/physics2d_schema.h"
#include "sim/sections/section_components.h"
#include "sim/state/commands.h"
#include "sim/state/component_json.h"
#include "sim/state/components.h"
#include "sim/state/events.h"
#include "sim/state/globals.h"
#include "sim/state/input.h"

namespace bc::sim {

// The schema must hold no events yet: AddBattleEvents throws when its first kind does not get
// number 0.
void AddBattleState(fw::Schema& schema) {
  fw::AddPhysics2DComponents(schema);
  schema.AddComponent<MapData>("MapData");
  schema.AddComponent<WallData>("WallData");
  // A removed hero drops its reference to its status list.
  schema.AddComponent<CharacterModel>("CharacterModel", {.OnRemoved = [](fw::Frame&, EntityRef, CharacterModel& m) { m.StatusDataList = {}; },
                                                         .FromJson = CharacterModelFromJson});
  schema.AddComponent<RangeComponent>("RangeComponent", {.FromJson = RangeComponentFromJson});
// The section list passes two arguments per row; only the component is used here, and its type
// name doubles as its registered name.
#define BC_SIM_ADD_SECTION_COMPONENT_(Component, Section) schema.AddComponent<Component>(#Component);
  BC_SIM_SECTION_COMPONENTS(BC_SIM_ADD_SECTION_COMPONENT_)
#undef BC_SIM_ADD_SECTION_COMPONENT_
  schema.SetGlobals<_globals_>();
  schema.SetInput<Input>();
  AddBattleEvents(schema);
  AddBattleCommands(schema);
}

std::shared_ptr<fw::Schema> CreateBattleSchema() {
  auto schema = std::make_shared<fw::Schema>();
  AddBattleState(*schema);
  return schema;
}

}  // namespace bc::sim
