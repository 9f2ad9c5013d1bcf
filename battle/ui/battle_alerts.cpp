/*
 * Fills the battle's banners, puts them up and takes them down. The turn, hit, ability and boss
 * banners get their content through Init first, and the hit and boss ones read the count stored
 * there again when they show. ShowAlert then runs the display step: the turn, time-out and boss
 * banners keep it open for a set time through ShowFor, while the hit and ability banners restart
 * and complete at once. The time-out banner also runs tweens that outlast its display step, so it
 * keeps their handles to kill them on a restart or at its destruction.
 */
#include "battle/ui/battle_alerts.h"

#include <algorithm>
#include <cstddef>

#include "battle/scene/sound_controller.h"
#include "data/tables/rows/ability_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/frame_waits.h"
#include "platform/engine/tween/tweens.h"
#include "shell/Manager/sound_manager.h"
#include "shell/UI/localization_text.h"

namespace bc::battle {
namespace {

// Both overloads pass over an empty reference, so a banner whose template leaves a part unset
// still shows the rest.
void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <typename T>
void SetActive(const engine::ObjectRef<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

}  // namespace

// The base has no display step: its task completes without calling Show or Hide.
async::Task<void> BaseAlert::ShowAlert() { co_return; }

void BaseAlert::SetShown(bool shown) {
  isShow_ = shown;
  gameObject().SetActive(shown);
}

async::Task<void> BaseAlert::ShowFor(double seconds) {
  const engine::ObjectRef<BaseAlert> self(this);
  Show();
  co_await async::Delay(async::FromSeconds(seconds), async::DelayType::DeltaTime, GetCancellationTokenOnDestroy());
  // The alert may have been destroyed during the wait, and Hide is a call on it, so the reference
  // is tested before anything of the object is touched.
  if (self) Hide();
}

void BaseAlert::PlaySound(std::string_view clip) {
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(clip);
}

void PlayerTurnAlert::Init(bool isLocalPlayerTurn, const std::string& nickname) {
  SetActive(headerMyTurn, isLocalPlayerTurn);
  SetActive(headerYourTurn, !isLocalPlayerTurn);
  currentTurnAlert = isLocalPlayerTurn ? headerMyTurn : headerYourTurn;
  if (textPlayerNickName) textPlayerNickName->text = nickname;
}

void PlayerTurnAlert::Show() {
  SetShown(true);
  PlaySound("ingame_ui_turn_over");
}

void TimeOutAlert::Show() {
  SetShown(true);
  // A restart begins the fades anew instead of letting the earlier ones
  // pull the values and end the new banner.
  KillTweens();
  if (textHeader) FadeLabel(*textHeader.Get());
  if (textPenaltyDesc) FadeLabel(*textPenaltyDesc.Get());
  // Both tweens are made together and the delay alone keeps them apart: in ends at 0.4 s, out runs
  // from 1 s to 1.2 s. That is 0.2 s past the display step of 1 s.
  if (imgPlayerTurnAlert) {
    const engine::MaterialHandle& material = imgPlayerTurnAlert->material();
    material->SetFloat(kAmountProperty, 1);
    const engine::Object* target = &imgPlayerTurnAlert->gameObject();
    auto in = engine::tween::FloatTo(material, kAmountProperty, 0, kFadeInSeconds, target);
    in->SetEase(engine::tween::Ease::OutCirc);
    auto out = engine::tween::FloatTo(material, kAmountProperty, 1, kFadeOutSeconds, target);
    out->SetEase(engine::tween::Ease::InCirc);
    out->SetDelay(kFadeOutDelay);
    // The callback holds a reference it can test instead of a bare pointer, as it runs long after
    // this call returns. It switches off only the object; isShow_ falls through Hide.
    const engine::ObjectRef<engine::GameObject> object(&gameObject());
    out->OnComplete([object] {
      if (object) object->SetActive(false);
    });
    tweens_.push_back(std::move(in));
    tweens_.push_back(std::move(out));
  }
  PlaySound("ingame_ui_timeover");
}

void TimeOutAlert::FadeLabel(engine::TextLabel& label) {
  constexpr engine::Color kClear{1, 1, 1, 0};
  constexpr engine::Color kOpaque{1, 1, 1, 1};
  // A restart may catch the label half faded, so it goes back to clear before the fade in. Both
  // colours are white, which replaces whatever tint the label had.
  label.color = kClear;
  auto in = engine::tween::ColorTo(label, kOpaque, kFadeInSeconds);
  in->SetEase(engine::tween::Ease::OutCirc);
  auto out = engine::tween::ColorTo(label, kClear, kFadeOutSeconds);
  out->SetEase(engine::tween::Ease::InCirc);
  out->SetDelay(kFadeOutDelay);
  tweens_.push_back(std::move(in));
  tweens_.push_back(std::move(out));
}

void TimeOutAlert::KillTweens() {
  for (const auto& tween : tweens_) tween->Kill();
  tweens_.clear();
}

// Each digit is cut out by division and remainder: 1234 gives 2, 3 and 4. All three pictures are
// set here, and Show decides which of them are seen.
void HitAlert::Init(std::int32_t hitCount) {
  count = hitCount;
  if (img_100_Digit) img_100_Digit->sprite = SpriteOf((count / 100) % 10);
  if (img_10_Digit) img_10_Digit->sprite = SpriteOf((count / 10) % 10);
  if (img_1_Digit) img_1_Digit->sprite = SpriteOf(count % 10);
}

// A digit without an entry gives an empty sprite; find is used because operator[] would insert
// one, and the method is const.
engine::SpriteHandle HitAlert::SpriteOf(std::int32_t digit) const {
  const auto it = hitCountSpritesDict.find(digit);
  return it != hitCountSpritesDict.end() ? it->second : nullptr;
}

async::Task<void> HitAlert::ShowAlert() {
  // Hide switches the object off and Show switches it on again, so a banner still up from the
  // previous hit starts over.
  Hide();
  Show();
  co_return;
}

// Leading places stay hidden: 7 shows one digit, 42 two, and 1005 all three as 005. The digits are
// set before the object itself goes active, so it comes up with the right places.
void HitAlert::Show() {
  isShow_ = true;
  SetActive(img_1_Digit, true);
  SetActive(img_10_Digit, count > 9);
  SetActive(img_100_Digit, count >= 100);
  PlaySound("ingame_ui_combo");
  gameObject().SetActive(true);
}

void AbilityAlert::Init(std::int32_t abilityId) {
  const auto row = data::TableLoader::GetTable<data::AbilityTable>(abilityId);
  if (row == nullptr) return;
  if (icon) icon->sprite = row->GetSprite();
  if (desc) desc->text = row->GetAlertMessage();
}

async::Task<void> AbilityAlert::ShowAlert() {
  Hide();
  Show();
  co_return;
}

void BossAlert::Init(std::int32_t enemyCount, const std::vector<std::shared_ptr<const data::EnemyTable>>& rows,
                     bool isBoss) {
  if (enemyCount <= 0 || rows.empty()) return;
  boss = isBoss;
  count = enemyCount;
  if (boss) {
    // A boss uses the first row only. Without it the title and picture stay as they were, though
    // the flag and count are already stored.
    if (rows.front() == nullptr) return;
    if (bossText) shell::LocalizationText::SetLocal(*bossText.Get(), rows.front()->Title);
    if (image) image->sprite = rows.front()->GetSprite();
    return;
  }
  // Each group size has its own image list, so a count of 2 fills imagesCount2. A count above 3
  // has no list and no picture is set.
  const std::vector<engine::ObjectRef<engine::Image>>* images = count == 1   ? &imagesCount1
                                                                : count == 2 ? &imagesCount2
                                                                : count == 3 ? &imagesCount3
                                                                             : nullptr;
  if (images == nullptr) return;
  // The rows may be fewer than the count (ids without a row are left out).
  const std::size_t shown = std::min({rows.size(), images->size(), static_cast<std::size_t>(count)});
  for (std::size_t i = 0; i < shown; ++i) {
    if ((*images)[i] && rows[i] != nullptr) (*images)[i]->sprite = rows[i]->GetSprite();
  }
}

void BossAlert::HideAll() {
  SetActive(bossContainer, false);
  SetActive(enemy1, false);
  SetActive(enemy2, false);
  SetActive(enemy3, false);
}

// Not a coroutine itself: the containers are cleared during the call, and the caller gets
// ShowFor's own task to await.
async::Task<void> BossAlert::ShowAlert() {
  HideAll();
  return ShowFor(kShowSeconds);
}

void BossAlert::Show() {
  SetShown(true);
  if (boss) {
    if (animator) animator->Play("MonsterAlert_Boss");
    return;
  }
  // The state follows the same count by which Init chose the image list, so the pictures it filled
  // belong to the group that plays.
  const char* state = count == 3 ? "MonsterAlert_Monster3"
                      : count == 2 ? "MonsterAlert_Monster2"
                      : count == 1 ? "MonsterAlert_Monster1"
                                   : nullptr;
  if (state != nullptr && animator) animator->Play(state);
  PlaySound("ingame_ui_boss");
}

}  // namespace bc::battle
