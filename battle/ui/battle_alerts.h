#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows/enemy_rows.h"
#include "platform/async/task.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/text_label.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// A short banner over the HUD. ShowAlert's task completes when the banner's
// display step ends; Show and Hide put it up and take it down. The alerts
// below also switch their object on and off with it. Waits run on game time.
class BaseAlert : public engine::Component, public shell::TemplateLinked {
 public:
  bool IsShow() const { return isShow_; }

  virtual async::Task<void> ShowAlert();
  virtual void Show() { isShow_ = true; }
  virtual void Hide() { isShow_ = false; }

 protected:
  // IsShow and the object's active state together.
  void SetShown(bool shown);
  // Show; `seconds` of game time; Hide. A destroyed alert ends the wait.
  async::Task<void> ShowFor(double seconds);
  // Through the battle's sound manager, when there is one.
  static void PlaySound(std::string_view clip);

  bool isShow_ = false;
};

// Whose turn begins.
class PlayerTurnAlert : public BaseAlert {
 public:
  static constexpr double kShowSeconds = 1;

  engine::ObjectRef<engine::TextLabel> headerMyTurn;
  engine::ObjectRef<engine::TextLabel> headerYourTurn;
  engine::ObjectRef<engine::Image> imgPlayerTurnAlert;
  engine::ObjectRef<engine::TextLabel> textPlayerNickName;
  // The header shown for the turn last given.
  engine::ObjectRef<engine::TextLabel> currentTurnAlert;

  virtual void Init(bool isLocalPlayerTurn, const std::string& nickname);
  async::Task<void> ShowAlert() override { return ShowFor(kShowSeconds); }
  void Show() override;
  void Hide() override { SetShown(false); }
};

// The turn ran out of time: the texts fade in and, a second later, out
// again while the image's "_Amount" runs 1 → 0 → 1; the end of that last
// tween takes the banner down even after the display step has.
class TimeOutAlert : public BaseAlert {
 public:
  static constexpr double kShowSeconds = 1;
  static constexpr double kFadeInSeconds = 0.4;
  static constexpr double kFadeOutSeconds = 0.2;
  static constexpr double kFadeOutDelay = 1;
  static constexpr const char* kAmountProperty = "_Amount";

  engine::ObjectRef<engine::Image> imgPlayerTurnAlert;
  engine::ObjectRef<engine::TextLabel> textHeader;
  engine::ObjectRef<engine::TextLabel> textPenaltyDesc;

  async::Task<void> ShowAlert() override { return ShowFor(kShowSeconds); }
  void Show() override;
  void Hide() override { SetShown(false); }
  void OnDestroy() override { KillTweens(); }

 private:
  void FadeLabel(engine::TextLabel& label);
  void KillTweens();
  std::vector<std::shared_ptr<engine::tween::Tween>> tweens_;
};

// How many enemies one attack hit; only the last three digits are drawn.
class HitAlert : public BaseAlert {
 public:
  engine::ObjectRef<engine::Image> img_1_Digit;
  engine::ObjectRef<engine::Image> img_10_Digit;
  engine::ObjectRef<engine::Image> img_100_Digit;
  // The picture of each digit 0 to 9.
  std::map<std::int32_t, engine::SpriteHandle> hitCountSpritesDict;
  std::int32_t count = 0;

  virtual void Init(std::int32_t hitCount);
  // Restarts the banner and completes at once; its own animation decides
  // how long it stays.
  async::Task<void> ShowAlert() override;
  void Show() override;
  void Hide() override { SetShown(false); }

 private:
  engine::SpriteHandle SpriteOf(std::int32_t digit) const;
};

// An ability or weapon skill announcing its effect.
class AbilityAlert : public BaseAlert {
 public:
  engine::ObjectRef<engine::Image> icon;
  engine::ObjectRef<engine::TextLabel> desc;

  // An id without an ability row keeps the icon and text shown before.
  virtual void Init(std::int32_t abilityId);
  // Restarts the banner and completes at once.
  async::Task<void> ShowAlert() override;
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
};

// A boss or a group of one to three strong enemies is about to appear.
class BossAlert : public BaseAlert {
 public:
  static constexpr double kShowSeconds = 1.5;

  engine::ObjectRef<engine::Animator> animator;
  engine::ObjectRef<engine::Image> image;
  engine::ObjectRef<engine::GameObject> bossContainer;
  engine::ObjectRef<engine::TextLabel> bossText;
  engine::ObjectRef<engine::GameObject> enemy1;
  std::vector<engine::ObjectRef<engine::Image>> imagesCount1;
  engine::ObjectRef<engine::GameObject> enemy2;
  std::vector<engine::ObjectRef<engine::Image>> imagesCount2;
  engine::ObjectRef<engine::GameObject> enemy3;
  std::vector<engine::ObjectRef<engine::Image>> imagesCount3;
  std::int32_t count = 0;
  bool boss = false;

  // `count` enemies of which `rows` are the ones with a table row: the
  // kind and sound follow `count`, the icons only the rows given. Nothing
  // changes for a count of 0 or less or without rows.
  virtual void Init(std::int32_t count, const std::vector<std::shared_ptr<const data::EnemyTable>>& rows,
                    bool isBoss);
  void HideAll();
  async::Task<void> ShowAlert() override;
  void Show() override;
  void Hide() override { SetShown(false); }
};

}  // namespace bc::battle
