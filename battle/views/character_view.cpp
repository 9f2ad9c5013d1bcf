#include "battle/views/character_view.h"

namespace bc::battle {

void CharacterView::SetPlayerName(const std::string&) {}
void CharacterView::SetLinkRangeActivate(bool) {}
void CharacterView::SetLinkRangeWallCheck_Alpha(bool) {}
void CharacterView::UpdateLinkRange(const fw::Frame&, fw::FPVector2) {}
void CharacterView::SetSpriteFlip(std::int32_t) {}

}  // namespace bc::battle
