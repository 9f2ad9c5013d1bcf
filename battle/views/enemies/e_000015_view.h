#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "battle/views/enemy_view.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/sprite.h"

namespace bc::battle {

// The three-pattern boss: its mask shows which pattern it readies and goes
// back to the resting mask when the pattern ends.
class E_000015_View final : public EnemyView {
 public:
  static constexpr std::string_view kTypeName = "E_000015_View";
  // The mask's key while no pattern is readied.
  static constexpr std::int32_t kRestingMask = -1;

  engine::ObjectRef<engine::SpriteRenderer> maskRenderer;
  // Mask by the boss's pattern order, plus kRestingMask.
  std::map<std::int32_t, engine::SpriteHandle> maskSpriteDict;

  void OnInitialize() override;

 private:
  void PatternReady(const fw::Frame& frame, const sim::EventDeviVud_PatternReady& event);
  void PatternEnd(const fw::Frame& frame, const sim::EventDeviVud_PatternEnd& event);
  void ShowMask(std::int32_t key);
};

}  // namespace bc::battle
