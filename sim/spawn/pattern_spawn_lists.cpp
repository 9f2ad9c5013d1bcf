/*
 * Gives both kinds of pattern one clock over an entry's groups. The constructor copies the entry's
 * lists into vectors but keeps a reference to the entry, so elapsed time and group index are
 * written through to it. A tick calls Due, then reads the points of the due group, then calls
 * Advance.
 */
#include "sim/spawn/pattern_spawn_lists.h"

namespace bc::sim {
namespace {

template <typename T>
std::vector<T> Copy(fw::Frame& f, List<T> list) {
  return f.TryResolveList(list) ? f.ResolveList(list).ToVector() : std::vector<T>{};
}

template <typename T>
T At(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

}  // namespace

PatternGroupClock::PatternGroupClock(fw::Frame& f, PatternSpawnData& entry)
    : f_(f),
      entry_(entry),
      groups_(Copy(f, entry.SpawnGroupList)),
      types_(Copy(f, entry.SpawnTypeList)),
      positions_(Copy(f, entry.SpawnPosList)),
      rotations_(Copy(f, entry.SpawnRotationList)),
      times_(Copy(f, entry.SpawnTimeList)) {}

bool PatternGroupClock::Due() {
  if (entry_.CurGroupIndex >= times_.size()) return true;  // no group left: the pattern ends
  entry_.ElapsedTime += f_.DeltaTime;
  // The comparison is strict: with a delay of 1 and a delta of 0.25 the sum is exactly 1 on the
  // fourth tick, and the group is due on the fifth.
  return entry_.ElapsedTime > times_[entry_.CurGroupIndex];
}

std::vector<int> PatternGroupClock::PointsOfGroup() const {
  std::vector<int> points;
  if (entry_.CurGroupIndex >= times_.size()) return points;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i] == entry_.CurGroupIndex) points.push_back(static_cast<int>(i));
  }
  return points;
}

std::int32_t PatternGroupClock::Type(int point) const { return At(types_, point); }
FPVector2 PatternGroupClock::Position(int point) const { return At(positions_, point); }
FP PatternGroupClock::Rotation(int point) const { return At(rotations_, point); }

bool PatternGroupClock::Advance() {
  entry_.ElapsedTime = FP::_0;
  // The index is a byte: with 255 groups it ends at 255, which still fits, while a 256th would
  // wrap it to 0 and the pattern would never end.
  entry_.CurGroupIndex = static_cast<std::uint8_t>(entry_.CurGroupIndex + 1);
  if (entry_.CurGroupIndex < times_.size()) return false;
  entry_.CurGroupIndex = 0;
  entry_.IsPatternEnd = true;
  return true;
}

}  // namespace bc::sim
