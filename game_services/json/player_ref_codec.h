#pragma once

#include "game_services/json/binding.h"
#include "platform/sim_framework/ecs/entity_ref.h"

namespace bc::game_services::json {

// A player reference travels as its slot index counted from 0.
template <>
struct ValueCodec<fw::PlayerRef> {
  static core::Json Write(const fw::PlayerRef& player) { return player.Slot(); }
  static bool Read(const core::Json& json, fw::PlayerRef& out) {
    std::int32_t slot = 0;
    if (!backend::TryConvert(json, slot)) return false;
    out = fw::PlayerRef::FromSlot(slot);
    return true;
  }
};

}  // namespace bc::game_services::json
