/*
 * Gives the hero tests a frame they can call operations on directly, without running a simulation
 * step. The constructor fills both player slots with heroes and neutral stats, tests adjust them
 * through Stats(), Hero() and G(), and Events() and Logs() read back what the calls raised. What
 * is raised stays in the frame, so counts add up over a test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_rules.h"
#include "sim/state/battle_schema.h"

namespace bc::sim::test {

// Rules that bind every enemy id to the kind "E_000001".
class OneEnemyKindRules : public BattleRules {
 public:
  std::optional<std::string> StringIdOf(BattleTable table, std::int32_t) override {
    if (table == BattleTable::Enemy) return "E_000001";
    return std::nullopt;
  }
};

// One battle frame over the battle schema (with enemies), no systems, two
// filled player slots with a hero each; tests set numbers directly.
class BattleFixture {
 public:
  // The frame's context takes raw pointers to the schema and the asset store. Both members are
  // declared before frame_, so they are built first and destroyed last; that declaration order has
  // to stay.
  BattleFixture() : schema_(MakeSchema()), frame_(fw::SimulationContext{schema_.get(), nullptr, &assets_}) {
    auto& g = frame_.Globals();
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      g.Players[slot] = PlayerRef::FromSlot(slot);
      const EntityRef hero = frame_.Create();
      frame_.Add<fw::Transform2D>(hero);
      fw::PhysicsCollider2D collider;
      collider.Radius = FP::_0_50;
      frame_.Add<fw::PhysicsCollider2D>(hero, collider);
      auto& model = frame_.Add<CharacterModel>(hero);
      model.MEntityRef = hero;
      model.MPlayerRef = PlayerRef::FromSlot(slot);
      g.Characters[slot] = hero;
      auto& w = g.PlayerWeaponStats[slot];
      w.MaxHealth = FP(100);
      w.CurHealth = FP(100);
      // Rates multiply their base values, so they start at 1: attack totals 10 * 1 = 10, while a
      // rate of 0 would wipe the total out.
      w.MaxHealthRate = FP::_1;
      w.MaxMana = FP(100);
      w.MaxManaRate = FP::_1;
      w.MoveMana = FP(3);
      w.MoveManaRate = FP::_1;
      w.Attack = FP(10);
      w.AttackRate = FP::_1;
      w.SkillAttackRate = FP::_1;
      w.AttackAngleRate = FP::_1;
      w.AttackRangeRate = FP::_1;
      w.MoveSpeed = FP(10);
      w.CharacterScaleRate = FP::_1;
    }
    g.CharacterMoveTimeScale = FP::_1;
    frame_.RNG = fw::RngSession::FromSeed(7);
    frame_.CreateSectionEntity();
  }

  BattleFrame& F() { return frame_; }
  _globals_& G() { return frame_.Globals(); }
  PlayerWeaponStat& Stats(int slot) { return G().PlayerWeaponStats[slot]; }
  CharacterModel& Hero(int slot) { return frame_.Get<CharacterModel>(G().Characters[slot]); }
  fw::AssetStore& Assets() { return assets_; }

  template <typename E>
  std::vector<E> Events() const {
    std::vector<E> out;
    // Raised data is untyped. The slot that the schema assigns to E is what makes the cast below
    // valid, so the comparison must come first.
    const int slot = frame_.GetSchema().EventSlot(fw::TypeSeq<E>());
    for (const auto& raised : frame_.RaisedEvents()) {
      if (raised.Slot == slot) out.push_back(*static_cast<const E*>(raised.Data.get()));
    }
    return out;
  }

  std::vector<std::string> Logs() const {
    std::vector<std::string> out;
    for (const auto& e : frame_.RaisedEffects()) {
      if (e.EffectKind == fw::PresentationEffect::Kind::Log) out.push_back(e.Text);
    }
    return out;
  }

 private:
  static std::shared_ptr<fw::Schema> MakeSchema() {
    auto schema = std::make_shared<fw::Schema>();
    AddBattleState(*schema);
    AddEnemyState(*schema);
    return schema;
  }

  std::shared_ptr<fw::Schema> schema_;
  fw::AssetStore assets_;
  BattleFrame frame_;
};

// Converts with 16 fractional bits and rounds to the nearest raw unit, away from zero on a tie.
// The cast truncates, hence the signed half: 0.005 is 327.68 units, plus 0.5 is 328.18, stored as
// 328.
inline FP Fp(double v) { return FP::FromRaw(static_cast<std::int64_t>(v * 65536.0 + (v < 0 ? -0.5 : 0.5))); }

}  // namespace bc::sim::test
