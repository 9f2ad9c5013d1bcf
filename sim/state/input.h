#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// One player's input of one tick: the aiming drag. The record has no
// buttons. Fields in wire and hash order; the two direction bytes are sent
// as 0 and read by no rule.
struct Input {
  std::uint8_t EncodedDragCurrentPoint = 0;
  std::uint8_t EncodedDragStartPoint = 0;
  std::uint8_t Filler0[6] = {};
  FPVector2 VecDragCurrentPoint;  // zero when there is no drag
  FPVector2 VecDragStartPoint;

  void Serialize(fw::Serializer& s) {
    s.Serialize(EncodedDragCurrentPoint);
    s.Serialize(EncodedDragStartPoint);
    s.Serialize(VecDragCurrentPoint);
    s.Serialize(VecDragStartPoint);
  }
  // No button is ever held or pressed.
  bool IsButtonDown(int) const { return false; }
  bool WasButtonPressed(int) const { return false; }
  friend bool operator==(const Input&, const Input&) = default;
};

static_assert(fw::FrameData<Input>);

// The direction code of the input's byte fields: 0 for the zero vector,
// otherwise 1 + half the counter-clockwise angle in degrees from the up
// axis, brought into [0, 360) (codes 1 to 180, steps of about 2 degrees).
struct DirectionCode {
  static std::uint8_t Encode(FPVector2 v);
  // The up axis turned by (code - 1) * 2288 / 65536 radians; 0 is zero.
  static FPVector2 Decode(std::uint8_t code);
};

}  // namespace bc::sim
