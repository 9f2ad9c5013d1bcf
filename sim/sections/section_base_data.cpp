/*
 * Reads a section's timed actions from JSON, indexes them by name and plays them on request.
 * ReadActions checks each entry against the operations of the concrete class and then calls Bake;
 * PlayAction and TicksOf work from the baked index, not from the list.
 */
#include "sim/sections/section_base_data.h"

#include "platform/core/errors.h"
#include "sim/state/tools.h"

namespace bc::sim {

void SectionBaseData::Bake() {
  eventDict.clear();
  for (std::size_t i = 0; i < sectionActions.size(); ++i) {
    auto& action = sectionActions[i];
    action.idx = static_cast<int>(i) + 1;
    // The map stores a copy, so idx has to be set first, and a later change to sectionActions
    // shows up in lookups only after another Bake.
    eventDict.try_emplace(action.eventName, action);
  }
}

const SectionAction* SectionBaseData::FindAction(std::string_view name) const {
  const auto it = eventDict.find(name);
  return it == eventDict.end() ? nullptr : &it->second;
}

// The index is tried first, then the class's own table; an operation missing from the table also
// comes out as false.
bool SectionBaseData::PlayAction(fw::Frame& f, std::string_view name) const {
  if (FindAction(name) == nullptr) return false;
  return RunOperation(f, name).value_or(false);
}

// The base class has no operations, so a class that overrides neither method refuses any named
// action in ReadActions.
std::optional<bool> SectionBaseData::RunOperation(fw::Frame&, std::string_view) const { return std::nullopt; }

std::optional<int> SectionBaseData::Operation(std::string_view) const { return std::nullopt; }

int SectionBaseData::TicksOf(const fw::Frame& f, std::string_view name) const {
  const SectionAction* action = FindAction(name);
  const FP seconds = action == nullptr ? FP::_0 : Tools::ConvertToFP(action->duration);
  // Rounding up keeps a wait from being cut short: 0.05 s at a DeltaTime of 0.02 is 2.5 and gives
  // 3 ticks.
  return (seconds / f.DeltaTime).CeilToInt();
}

void SectionBaseData::ReadActions(const core::Json& body) {
  sectionActions.clear();
  const auto it = body.find("sectionActions");
  // A body without the key is valid and yields an empty list and index.
  if (it != body.end()) {
    if (!it->is_array()) throw core::FormatException("sectionActions must be a list");
    for (const auto& entry : *it) {
      if (!entry.is_object()) throw core::FormatException("a section action must be an object");
      SectionAction action;
      action.actionName = entry.value("actionName", std::string());
      action.showDetail = entry.value("showDetail", false);
      action.duration = entry.value("duration", 0.0f);
      action.eventName = entry.value("eventName", std::string());
      // Written as a negated comparison so that NaN, for which every comparison is false, is
      // refused as well.
      if (!(action.duration >= 0.0f)) throw core::FormatException("section action \"" + action.eventName + "\" has a negative duration");
      if (!HasOperation(action.eventName)) {
        throw core::FormatException("section action \"" + action.eventName + "\" is not an action of this section");
      }
      sectionActions.push_back(std::move(action));
    }
  }
  Bake();
}

}  // namespace bc::sim
