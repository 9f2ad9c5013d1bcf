#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/statuses/status_data.h"

namespace bc::sim {

// Which component's list holds the statuses of a kind.
enum class StatusHolder { Character, Enemy };

// A status entry as its hooks see it: a working copy of the record and
// where it lives. The walk writes the copy back after each hook unless the
// hook ended the entry.
struct StatusEntry {
  StatusData Data;
  List<StatusData> Holder;  // the list the entry is in
  int Index = 0;            // its place in that list
  bool Removed = false;
};

// The stateless behaviour of one status kind; the asset's class name is the
// StringId of the kind's StatusTable row. Hooks do nothing unless a kind
// overrides them. Declared in slot order.
class StatusBase : public fw::AssetObject {
 public:
  virtual void OnAdded(fw::Frame&, StatusEntry&) const {}
  virtual void UpdateTurnEnd(fw::Frame&, StatusEntry&) const {}
  virtual void OnRemoved(fw::Frame&, StatusEntry&) const {}
  // A non-stacking entry was given again and now holds a new Value: a kind
  // that changed a stat by the old value moves it to the new one, so that
  // ending the entry takes back exactly what was given.
  virtual void OnRefreshed(fw::Frame&, StatusEntry&, FP /*previousValue*/) const {}

 protected:
  // Takes the entry out of its holder's list, looking only in the list of
  // the given holder type (found through TargetEntity): an entry sitting
  // on the other type of holder stays where it is.
  static void RemoveEntry(fw::Frame& f, StatusEntry& entry, StatusHolder holder);
};

// The status asset of a StatusTable id, or nullptr.
const StatusBase* GetStatusAsset(const fw::Frame& f, std::int32_t id);

}  // namespace bc::sim
