#include "battle/ui/boss_health_bar.h"

namespace bc::battle {

void BossHealthBar::SetBossInfo(fw::EntityRef boss, std::int32_t) { targetBossRef = boss; }
void BossHealthBar::SetBossHpBar(fw::EntityRef, float, float) {}
void BossHealthBar::DefulatInfo() { targetBossRef = {}; }

}  // namespace bc::battle
