#pragma once

#include <cstdint>
#include <string_view>

namespace bc::support {

enum class HapTicType : std::int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4 };

std::string_view HapTicTypeName(HapTicType type);

// Short vibrations in five strengths, switched off by a player setting. Play
// is called from inside the battle step, so nothing here ever throws.
class HapTicSystem {
 public:
  // Holds the off flag, not the on flag: 1 means off, anything else on.
  static constexpr std::string_view kPreferenceKey = "IS_HAPTIC_ON";

  // Reads the stored flag (absent reads 0), writes it back and starts the plug-in.
  static void Init() noexcept;

  static bool IsHapTicOff() noexcept;
  // Writes 1 or 0 under the key; the preferences are not saved here.
  static void SetIsHapTicOff(bool off) noexcept;

  // Writes the type's name to the engine log and asks for a vibration of the
  // type's duration; nothing while off.
  static void Play(HapTicType type) noexcept;

  // 5, 10, 25, 50, 100 ms for XS to XL; 0 for any other value.
  static int DurationMilliseconds(HapTicType type) noexcept;
};

}  // namespace bc::support
