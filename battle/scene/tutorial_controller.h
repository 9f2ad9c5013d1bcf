#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/base_view.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/routine_host.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/globals.h"
#include "sim/state/state_enums.h"

namespace bc::battle {

// The intro tutorial's dialogue and hints. The simulation raises one event
// per tutorial step; each step types its lines (a tap completes a line, the
// next tap advances), lets the scripted partner drag and launch, waits for
// the new player's turn, shows the step's hint until the simulation moves
// on, and reports each stage as an analytics funnel step. The last step
// ends the tutorial battle through the scene.
class TutorialController : public BaseView {
 public:
  // A step's flow stopped: "Frame is Null" when it waits on the simulation
  // and there is no verified frame.
  class TutorialException : public std::exception {
   public:
    explicit TutorialException(std::string reason) : reason(std::move(reason)) {}
    const char* what() const noexcept override { return reason.c_str(); }
    std::string reason;
  };
  static TutorialException CreateException(std::string reason) { return TutorialException(std::move(reason)); }

  // The player asked for the next line.
  bool isCanSkip = false;
  // The line being shown is complete.
  bool isDialogEnd = false;
  // Scene data: the dialogue panel, its label and tap button, the hints of
  // the three playable steps.
  engine::GameObject* objDialogGroup = nullptr;
  engine::TextLabel* textDesc = nullptr;
  engine::Button* btnSkip = nullptr;
  engine::GameObject* objMoveTutorial = nullptr;
  engine::GameObject* objAttackTutorial = nullptr;
  engine::GameObject* objSkillTutorial = nullptr;

  // Binds the tap button for the life of the controller.
  void Init() override;
  void EnRollEvent() override;
  void OnDestroy() override;

  // A tap on a complete line advances it.
  void OnClickSkip();
  // A tap while a line types shows it whole.
  void OnClickComplete();
  // The label's reveal from no character to all over `duration` seconds of
  // real time, linear, held back (the caller plays it).
  std::shared_ptr<engine::tween::Tween> TMPDOText(engine::TextLabel& label, float duration);
  // Types one line: 20 characters a second, complete half a second after
  // the last (or at a tap), then waits for the tap that advances it.
  async::Task<void> Typing(std::string line);
  // A routine that marks the line complete after `waitTime` seconds of real time.
  engine::Routine SetDialogEnd(float waitTime);

  // The simulation's tutorial events.
  void StartTutorial();
  void ShowMoveTutorial();
  void ShowAttackTutorial();
  void ShowAttackFailTutorial();
  void ShowSkillTutorial();
  void ShowEndTutorial();

 private:
  // One playable step: its table row, the partner's launch target, its
  // hint, the tutorial step that ends it and its four funnel ids.
  struct Step {
    std::int32_t row = 0;
    engine::Vector3 partnerTarget;
    engine::GameObject* overlay = nullptr;
    sim::ETutorialStep until = sim::ETutorialStep::Move;
    std::array<std::int32_t, 4> funnels{};
  };

  async::Task<void> StepFlow(Step step);
  async::Task<void> EndFlow();
  // Types every line of the main tutorial's row of `step`.
  async::Task<void> TypeLines(std::int32_t step);
  // Waits, testing at every engine update, until the verified frame's
  // globals pass; raises "Frame is Null" when there is no verified frame.
  async::Task<void> WaitForVerified(std::function<bool(const sim::_globals_&)> done);
  engine::RoutineHost& Routines();

  engine::ObjectRef<engine::Button> boundButton_;
  core::HandlerId skipHandler_ = 0;
};

}  // namespace bc::battle
