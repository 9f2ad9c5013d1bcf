/*
 * Shows floating combat text on a pooled object. The SetText variants choose wording, color and
 * scale and hand them to Show, which writes them to the text mesh and schedules Exit, the call
 * that returns the object to its pool. Only damage numbers are shifted at random.
 */
#include "battle/effects/damage_font.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/effects/remap_refs.h"
#include "platform/engine/random.h"

namespace bc::battle {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kMagenta{1, 0, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void DamageFont::SetText(float damage, bool isPlayer, bool isCritical) {
  const float x = engine::Random::Range(-randomPosWeight, randomPosWeight);
  const float y = engine::Random::Range(-randomPosWeight, randomPosWeight);
  engine::Vector3 position = gameObject().position();
  position.x += x;
  position.y += y;
  gameObject().set_position(position);
  // Critical wins over the player color: a critical hit on a player is yellow, not red.
  const engine::Color color = isCritical ? kYellow : (isPlayer ? kRed : kWhite);
  // Rounded up and printed as a whole number, so 12.1 shows as 13 and 0.3 as 1.
  Show(fmt::format("{}", static_cast<long long>(std::ceil(damage))), color, isCritical ? kCriticalScale : 1);
}

// Every text but a critical hit shows at scale 1, so a text that follows a
// critical hit on a reused instance is not left enlarged.
void DamageFont::SetText_Heal(int amount) { Show(fmt::format("+{}", amount), kGreen, 1); }
void DamageFont::SetText_Mana(int amount) { Show(fmt::format("+{}", amount), kBlue, 1); }
void DamageFont::SetText_Evade() { Show("Evade", kMagenta, 1); }
void DamageFont::SetText_LevelUp() { Show("Level Up!", kYellow, 1); }
void DamageFont::SetText_Block() { Show("Block", kGrey, 1); }

void DamageFont::Show(std::string text, const engine::Color& color, float scale) {
  if (engine::TextMesh* mesh = textDamage.Get()) {
    mesh->text = std::move(text);
    mesh->color = color;
    mesh->gameObject().transform().localScale = {scale, scale, scale};
  }
  // Outside the mesh check, so an object without a mesh still goes back to the pool.
  Invoke(kShownSeconds, [this] { Exit(); });
}

engine::Component& DamageFont::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<DamageFont>();
  copy.randomPosWeight = randomPosWeight;
  // Still names the source's mesh; RemapReferences passes it through the clone map.
  copy.textDamage = textDamage;
  return copy;
}

void DamageFont::RemapReferences(const engine::CloneMap& map) {
  Remap(textDamage, map);
}

}  // namespace bc::battle
