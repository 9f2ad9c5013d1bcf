/*
 * Turns the last health, maximum and shield values into image fills on each Update. The health
 * fill worked out first is also the target the damage trail eases towards, and the same numbers
 * feed the separator shader, so the order within Update matters.
 */
#include "battle/ui/health_bar.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/render/shader.h"

namespace bc::battle {

namespace {

// The separator shader's inputs, resolved once for the process.
struct SeparatorProperties {
  int steps = engine::Shader::PropertyToID("_Steps");
  int hsRatio = engine::Shader::PropertyToID("_HSRatio");
  int width = engine::Shader::PropertyToID("_Width");
  int thickness = engine::Shader::PropertyToID("_Thickness");
};

const SeparatorProperties& Separator() {
  static const SeparatorProperties properties;
  return properties;
}

void SetFill(const engine::ObjectRef<engine::Image>& image, float fill) {
  if (engine::Image* target = image.Get()) target->set_fillAmount(fill);
}

}  // namespace

void HealthBar::Update() {
  // Keeps the health share from passing 1 when health exceeds the maximum; the raised maximum
  // stays until the next SetHpBar.
  if (Hp > MaxHp) MaxHp = Hp;
  float healthFill = 0;
  float shieldFill = 0;
  float stepBase = Hp;
  if (!(Sp > 0)) {
    hpShieldRatio = 1;
    healthFill = Hp / MaxHp;
    stepBase = MaxHp;
  } else if (Hp + Sp > MaxHp) {
    // The shield covers more than the missing health: the bar shows health
    // and shield as shares of their sum.
    shieldFill = 1;
    // With Hp 900, Sp 300 and MaxHp 1000 the health takes 900 / 1200 = 0.75 of the bar.
    hpShieldRatio = Hp / (Hp + Sp);
    healthFill = hpShieldRatio;
  } else {
    // The shield's fill includes the health: Hp 500, Sp 200 and MaxHp 1000 give 0.7 and 0.5, so
    // the shield itself is the stretch between them.
    shieldFill = (Hp + Sp) / MaxHp;
    healthFill = Hp / MaxHp;
    hpShieldRatio = healthFill;
  }
  SetFill(hp, healthFill);
  SetFill(sp, shieldFill);

  if (engine::Image* trail = damaged.Get()) {
    const engine::Engine* engine = engine::Engine::Current();
    const float delta = engine != nullptr ? static_cast<float>(engine->Time().DeltaTime()) : 0.0f;
    // The share of the gap closed this frame: at speed 3, 0.1 s closes 30 percent. The clamp makes
    // a long frame land on the health fill and not beyond it.
    const float t = std::clamp(delta * speed, 0.0f, 1.0f);
    const float old = trail->fillAmount();
    trail->set_fillAmount(old + (healthFill - old) * t);
  }

  if (engine::Image* lines = separator.Get()) {
    const engine::MaterialHandle& material = lines->material();
    const SeparatorProperties& ids = Separator();
    material->SetFloat(ids.steps, stepBase / kPointsPerStep);
    material->SetFloat(ids.hsRatio, hpShieldRatio);
    material->SetFloat(ids.width, RectWidth);
    material->SetFloat(ids.thickness, Thickness);
  }
}

}  // namespace bc::battle
