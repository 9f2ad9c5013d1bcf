/*
 * Ties a HUD bar to one boss entity. SetBossInfo takes the bar, SetBossHpBar then moves the fill
 * for that entity alone, and DefulatInfo gives the bar up again.
 */
#include "battle/ui/boss_health_bar.h"

#include <string>

#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "shell/UI/localization_text.h"

namespace bc::battle {

namespace {

void SetFill(const engine::ObjectRef<engine::Image>& image, float fill) {
  if (engine::Image* target = image.Get()) target->set_fillAmount(fill);
}

}  // namespace

void BossHealthBar::SetBossInfo(fw::EntityRef boss, std::int32_t enemyId) {
  targetBossRef = boss;
  SetFill(hpImage, 1);
  engine::TextLabel* title = bossTitle.Get();
  // The target and the full bar are already set, so a bar without a title label still follows its
  // boss.
  if (title == nullptr) return;
  // An id without a row leaves the title empty rather than naming another boss.
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(enemyId);
  title->text = row != nullptr ? shell::LocalizationText::GetLocalText(row->Title) : std::string();
}

void BossHealthBar::SetBossHpBar(fw::EntityRef boss, float current, float maximum) {
  // Health 30 of 120 fills 0.25 of the bar.
  if (boss != targetBossRef) return;
  SetFill(hpImage, current / maximum);
}

void BossHealthBar::DefulatInfo() {
  targetBossRef = {};
  SetFill(hpImage, 1);
}

}  // namespace bc::battle
