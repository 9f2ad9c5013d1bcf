/*
 * Raises simulation events on a running battle stage and checks what is seen and heard: which
 * pooled effect is spawned, where, at what angle and scale, which clip plays, and when the
 * instance goes back. SetUp() prepares the tables, the sound manager, an enemy with a view and a
 * ghost without one. The first test runs a table of cases in turn on one stage, clearing the
 * journals before each and waiting out each effect's time before the next. The second follows a
 * chain bolt frame by frame to the hit it ends in.
 */
#include "battle/effects/effect_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/effects/self_return.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/sound_manager.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"
#include "tests/battle/views/view_stage.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle {
namespace {

using engine::Vector3;
using fw::EntityRef;
using fw::FP;
using fw::FPVector2;
using sim::testing::Fp;
using testing::ViewStage;

// Adds weapon rows 9 and 257 (ids whose low byte is past the weapon kinds,
// and one that wraps onto Plum) and 259 (Fire, its effect without a pool) to
// the loaded tables.
void AddWeaponRows() {
  const auto& loaded = data::TableLoader::GameDataCenter();
  ASSERT_NE(loaded, nullptr);
  // The rows go into a copy of the loaded tables, which then replaces them as a whole.
  auto center = std::make_shared<data::GameDataCenter>(*loaded);
  auto rows = std::make_shared<std::vector<data::WeaponTable>>();
  for (const auto& row : loaded->WeaponTable.ToList()) rows->push_back(*row);
  // The low byte of 257 is 1 and that of 259 is 3, while 9 stays 9. Effect and sound are chosen
  // differently: 257 shows the effect its row names, fx_hit_ocean, but plays the clip that goes
  // with its low byte.
  for (const auto& [id, effect] : {std::pair{9, "fx_hit_plum"}, std::pair{257, "fx_hit_ocean"},
                                    std::pair{259, "fx_hit_unpooled"}}) {
    data::WeaponTable row;
    row.Id = id;
    row.StringId = "W_" + std::to_string(id);
    row.AttackEffect = effect;
    rows->push_back(row);
  }
  center->WeaponTable = data::DataContainer<data::WeaponTable>(std::move(rows));
  data::TableLoader::SetGameDataCenter(center);
}

float Distance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The director leaves some effects out; their templates give them back.
constexpr double kOwnTime = -1;
double SelfReturnSeconds(const engine::GameObject& effect) {
  const auto* own = effect.GetComponent<PSObjectSelfReturn>();
  // An ASSERT can't be used in a function that returns a value, so a missing component is reported
  // here and 0 is returned instead of reading through null.
  EXPECT_NE(own, nullptr) << effect.name() << " has no return of its own";
  return own != nullptr ? own->seconds : 0;
}

// Degrees between two angles, wrapping at 360.
float AngleGap(float a, float b) {
  // 350 and 10 differ by 340, which the next line turns into 20.
  const float gap = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(gap, 360.0f - gap);
}

// The authored battle scene with its views enrolled, a started sound
// manager, and one enemy standing at (3, 2).
class EffectControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done before the stage starts, on tables that must be loaded by the time the fixture is
    // built.
    AddWeaponRows();
    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    ASSERT_NE(root, nullptr);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    auto* sound = dynamic_cast<shell::SoundManager*>(root->GetComponent<shell::Managers>()->sound);
    ASSERT_NE(sound, nullptr);
    // The task is kept while the clock runs 1.1 s below, and SetUp() goes on only if it has
    // completed by then.
    auto init = sound->OnInitialize();
    ASSERT_TRUE(stage.Start());
    stage.Seconds(1.1);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    stage.InitViews();
    enemy = stage.AddEnemy(1, FPVector2(FP(3), FP(2)));
    ASSERT_NE(stage.ViewObject(enemy), nullptr);
    // A bare entity with nothing added to it gets no view; the cases use it for events whose
    // entity can't be placed on screen.
    ghost = stage.Make([](sim::BattleFrame& f) { return f.Create(); });
    ASSERT_EQ(stage.ViewObject(ghost), nullptr);
  }

  // The clips the sources were told to play since the journal was cleared.
  static std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& entry : engine::AudioJournal::Entries()) {
      if (entry.operation == "Play" || entry.operation == "PlayOneShot") clips.push_back(entry.clip);
    }
    return clips;
  }
  // How many instances the pools spawned since the journal was cleared.
  static std::size_t Spawns() {
    // Counts journal lines rather than active objects, so an instance that was spawned and given
    // back at once would still be noticed.
    const auto lines = ViewStage::Lines("pool");
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" spawn ") != std::string::npos; }));
  }

  Vector3 At(EntityRef entity) const { return stage.ViewObject(entity)->position(); }

  ViewStage stage;
  EntityRef enemy;
  EntityRef ghost;
};

template <typename E>
std::function<void(ViewStage&)> Raising(E event) {
  // The event is captured by value, because the case raises it long after the expression that
  // built it is gone.
  return [event](ViewStage& stage) { stage.Raise(event); };
}

TEST_F(EffectControllerTest, EachEventShowsItsEffectWhereItHappenedAndGivesItBackOnTime) {
  struct Case {
    std::string name;
    std::function<void(ViewStage&)> raise;
    std::string key;  // empty: nothing spawned and nothing played
    Vector3 position;
    // Degrees about z, compared through AngleGap(), so 0 and 360 count as equal.
    float eulerZ = 0;
    Vector3 scale{1, 1, 1};
    double returnSeconds = 0;  // kOwnTime: left to the template's own return
    std::set<std::string> soundOneOf;  // empty: no sound
  };
  // Both positions are read once, before any case runs, so the enemy and the hero have to stand
  // still throughout.
  const Vector3 atEnemy = At(enemy);
  const Vector3 atHero = At(stage.Hero(0));
  const auto hit = [](int weapon, EntityRef target) { return sim::EventEnemyHitWeaponAttack{weapon, target}; };
  const auto death = [this](int x, int y) { return sim::EventEnemyDeath{enemy, FPVector2(FP(x), FP(y))}; };
  const auto projectile = [](int id) { return sim::EventProjectileHit{id, FPVector2(FP(-2), FP(1))}; };
  const Vector3 impact{-2, 1, 0};
  // A flash given 0.25 is scaled to 1.5 and one given 0.5 to 3, six times the value with z left at
  // 1, while the critical wave's 1.5 becomes 3, twice the value, with z at 0. For deaths, up
  // counts as 0 and the angle grows counter-clockwise: left is 90, down 180 and right 270.
  // Projectile ids 5 and 6 show nothing, though 7 does.
  const std::vector<Case> cases = {
      {"minion flash", Raising(sim::EventMinionSpawned{enemy, Fp(0.25), {}}), "FX_SummonEffect", atEnemy, 0,
       {1.5f, 1.5f, 1}, 3, {}},
      {"elec hit", Raising(hit(4, enemy)), "fx_hit_elec", atEnemy, 0, {1, 1, 1}, 1,
       {"ingame_tovik_elec_hit_01", "ingame_tovik_elec_hit_02"}},
      {"hit past the kinds", Raising(hit(9, enemy)), "fx_hit_plum", atEnemy, 0, {1, 1, 1}, 1, {}},
      {"hit by the low byte", Raising(hit(257, enemy)), "fx_hit_ocean", atEnemy, 0, {1, 1, 1}, 1,
       {"ingame_tovik_plum_hit"}},
      {"hit with an effect without a pool", Raising(hit(259, enemy)), "", {}, 0, {}, 0, {"ingame_tovik_fire_hit"}},
      {"hit without a row", Raising(hit(999, enemy)), "", {}, 0, {}, 0, {}},
      {"hit without a view", Raising(hit(4, ghost)), "", {}, 0, {}, 0, {}},
      {"enemy flash", Raising(sim::EventEnemySpawned{enemy, Fp(0.5)}), "FX_SummonEffect", atEnemy, 0, {3, 3, 1}, 3,
       {"ingame_enemy_appear"}},
      {"enemy flash without a view", Raising(sim::EventEnemySpawned{ghost, Fp(0.5)}), "", {}, 0, {}, 0, {}},
      {"execution", Raising(sim::EventEnemyExecution{enemy}), "FX_ExecutionEffect", atEnemy, 0, {1, 1, 1}, 3, {}},
      {"mana", Raising(sim::EventCharacterGetMana{stage.Hero(0)}), "FX_Ch_ManaGet", atHero, 0, {1, 1, 1}, 2, {}},
      // Named with an entity that has a view: the director still shows nothing.
      {"hero death", Raising(sim::EventCharacterDeath{fw::PlayerRef::FromSlot(0), enemy}), "", {}, 0, {}, 0, {}},
      {"death blown right", Raising(death(1, 0)), "FX_EnemyDeath", atEnemy, 270, {1, 1, 1}, 1, {}},
      {"death blown up", Raising(death(0, 1)), "FX_EnemyDeath", atEnemy, 0, {1, 1, 1}, 1, {}},
      {"death blown left", Raising(death(-1, 0)), "FX_EnemyDeath", atEnemy, 90, {1, 1, 1}, 1, {}},
      {"death blown down", Raising(death(0, -1)), "FX_EnemyDeath", atEnemy, 180, {1, 1, 1}, 1, {}},
      {"boss buff", Raising(sim::EventEnemyStatUp{enemy}), "Fx_Boss_StatUp", atEnemy, 0, {1, 1, 1}, kOwnTime,
       {"ingame_enemy_buff"}},
      {"buff without a view", Raising(sim::EventEnemyStatUp{ghost}), "", {}, 0, {}, 0, {}},
      {"elec dot", Raising(sim::EventSpawnElecDotEffect{enemy}), "FX_ChainLightning_Hit", atEnemy, 0, {1, 1, 1}, 1, {}},
      {"projectile 1", Raising(projectile(1)), "FX_RangeOni_FireProjecilte_Hit", impact, 0, {1, 1, 1}, 1, {}},
      {"projectile 2", Raising(projectile(2)), "FX_HomingOni_HomingProjecilte_Hit", impact, 0, {1, 1, 1}, 1, {}},
      {"projectile 3", Raising(projectile(3)), "FX_PoisonOni_PoisonProjectile_End", impact, 0, {1, 1, 1}, 1, {}},
      {"projectile 4", Raising(projectile(4)), "FX_FireBall_Hit", impact, 0, {1, 1, 1}, 1,
       {"ingame_tovik_fire_fireball_hit"}},
      {"projectile 5", Raising(projectile(5)), "", {}, 0, {}, 0, {}},
      {"projectile 6", Raising(projectile(6)), "", {}, 0, {}, 0, {}},
      {"projectile 7", Raising(projectile(7)), "FX_Meteor_Hit", impact, 0, {1, 1, 1}, 1, {"ingame_tovik_fire_meteor_hit"}},
      // The same flash pool as the scaled ones above: unscaled, the template's size again.
      {"projectile flash", Raising(sim::EventProjectileSpawnEffect{FPVector2(FP(2), FP(-1))}), "FX_SummonEffect",
       {2, -1, 0}, 0, {1, 1, 1}, 3, {}},
      {"frost eye", Raising(sim::EventEnemyBuffE12{enemy}), "Fx_FrustEye_Hit", atEnemy, 0, {1, 1, 1}, kOwnTime, {}},
      {"enemy attack", Raising(sim::EventEnemyAttackEffect{3, stage.Hero(0)}), "fx_enemy_attack_03", atHero, 0,
       {1, 1, 1}, kOwnTime, {}},
      {"enemy attack without a row", Raising(sim::EventEnemyAttackEffect{999, stage.Hero(0)}), "", {}, 0, {}, 0, {}},
      {"summon", Raising(sim::EventSpawnSummonEffect{FPVector2(FP(-3), FP(2))}), "FX_SummonEffect", {-3, 2, 0}, 0,
       {1, 1, 1}, 3, {"ingame_enemy_appear"}},
      {"critical wave", Raising(sim::EventSpawnCriticalWaveEffect{FPVector2(FP(1), FP(1)), Fp(1.5)}),
       "FX_CriticalWaveEffect", {1, 1, 0}, 0, {3, 3, 0}, 3, {}},
      // Every handler placed at an entity does nothing without its view.
      {"minion flash without a view", Raising(sim::EventMinionSpawned{ghost, Fp(0.25), {}}), "", {}, 0, {}, 0, {}},
      {"execution without a view", Raising(sim::EventEnemyExecution{ghost}), "", {}, 0, {}, 0, {}},
      {"mana without a view", Raising(sim::EventCharacterGetMana{ghost}), "", {}, 0, {}, 0, {}},
      {"death without a view", Raising(sim::EventEnemyDeath{ghost, FPVector2(FP(1), FP(0))}), "", {}, 0, {}, 0, {}},
      {"elec dot without a view", Raising(sim::EventSpawnElecDotEffect{ghost}), "", {}, 0, {}, 0, {}},
      {"frost eye without a view", Raising(sim::EventEnemyBuffE12{ghost}), "", {}, 0, {}, 0, {}},
      {"enemy attack without a view", Raising(sim::EventEnemyAttackEffect{3, ghost}), "", {}, 0, {}, 0, {}},
  };

  PSObjectPoolManager* pools = stage.Pools();
  ASSERT_NE(pools, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before each raise, so that Played(), Spawns() and the console speak for this case
    // alone.
    ViewStage::ClearJournal();
    engine::AudioJournal::Clear();
    stage.console.Clear();
    // Taken before the raise, so an instance still out from earlier doesn't count as this case's.
    // A case without a key has no pool to ask.
    const std::size_t outBefore = c.key.empty() ? 0 : pools->ActiveObjects(c.key).size();
    c.raise(stage);

    // Read straight after the raise, before the test lets any further time pass.
    const std::vector<std::string> played = Played();
    if (c.soundOneOf.empty()) {
      EXPECT_TRUE(played.empty()) << played.front();
    } else {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_TRUE(c.soundOneOf.contains(played[0])) << played[0];
    }
    // The message says in Korean that the attack effect's name differs; the weapon whose effect
    // has no pool logs it, and the other cases must not.
    EXPECT_EQ(stage.console.Contains("공격 이펙트 이름이 다름"), c.name == "hit with an effect without a pool");
    if (c.key.empty()) {
      EXPECT_EQ(Spawns(), 0u);
      // With no instance to follow, a short run of the clock is enough before the next case.
      stage.Seconds(0.1);
      continue;
    }
    EXPECT_EQ(Spawns(), 1u);
    const auto out = pools->ActiveObjects(c.key);
    ASSERT_EQ(out.size(), outBefore + 1);
    PSObject& effect = *out.back();
    const engine::GameObject& object = effect.gameObject();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_NEAR(Distance(object.position(), c.position), 0, 1e-4);
    EXPECT_LT(AngleGap(object.rotation().eulerAngles().z, c.eulerZ), 0.01f) << object.rotation().eulerAngles().z;
    // Instances are reused, so a scale left over from an earlier case would show up here.
    EXPECT_EQ(object.transform().localScale, c.scale);

    const double back = c.returnSeconds == kOwnTime ? SelfReturnSeconds(object) : c.returnSeconds;
    // A return time of 1 s is looked at after 0.95 s and again after 1.05 s.
    stage.Seconds(back - 0.05);
    EXPECT_FALSE(effect.inPool) << "still out just before its time";
    stage.Seconds(0.1);
    EXPECT_TRUE(effect.inPool) << "back in its pool after " << back << " s";
  }
}

TEST_F(EffectControllerTest, AChainBoltFliesToTheNextTargetAndEndsInAHitInTheFrameItArrives) {
  PSObjectPoolManager* pools = stage.Pools();
  ASSERT_NE(pools, nullptr);
  ViewStage::ClearJournal();
  engine::AudioJournal::Clear();
  // Up and to the left: 135 degrees, a quarter second.
  stage.Raise(sim::EventSpawnChainLightningEffect{FPVector2(FP(1), FP(1)), FPVector2(FP(-1), FP(3)), Fp(0.25)});
  // From (1, 1) to (-1, 3) the way is (-2, 2), which lies at 135 degrees from the x axis. Unlike
  // the death effect, whose angle is counted from up, the bolt's is counted from the right.
  const auto bolts = pools->ActiveObjects("FX_ChainLightning");
  ASSERT_EQ(bolts.size(), 1u);
  PSObject& bolt = *bolts[0];
  EXPECT_NEAR(AngleGap(bolt.gameObject().rotation().eulerAngles().z, 135), 0, 0.01f);
  EXPECT_EQ(bolt.gameObject().position(), (Vector3{1, 1, 0}));

  stage.Frames(6);  // 0.1 s: two fifths of the way, on the straight line
  // 0.1 s of 0.25 s is 0.4 of the way (-2, 2), added to (1, 1): (0.2, 1.8).
  EXPECT_NEAR(Distance(bolt.gameObject().position(), {0.2f, 1.8f, 0}), 0, 1e-3);
  EXPECT_TRUE(pools->ActiveObjects("FX_ChainLightning_Hit").empty());
  EXPECT_TRUE(Played().empty());

  stage.Frames(8);  // a frame short of the flight: still on its way
  EXPECT_FALSE(bolt.inPool);
  EXPECT_TRUE(pools->ActiveObjects("FX_ChainLightning_Hit").empty());
  EXPECT_TRUE(Played().empty());

  stage.Frames(1);  // 0.25 s: arrived
  // The instance stays alive in its pool, so the reference can still be read after the return.
  EXPECT_TRUE(bolt.inPool) << "the bolt goes back the frame it arrives";
  const auto hits = pools->ActiveObjects("FX_ChainLightning_Hit");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(Distance(hits[0]->gameObject().position(), {-1, 3, 0}), 0, 1e-4);
  // One clip for the whole flight, started on arrival: the list was empty until now.
  EXPECT_EQ(Played(), std::vector<std::string>{"ingame_tovik_elec_chain"});

  // Timed from the arrival, not from the event: 0.95 s and then 1.05 s after the hit came out.
  stage.Seconds(0.95);
  EXPECT_FALSE(hits[0]->inPool);
  stage.Seconds(0.1);
  EXPECT_TRUE(hits[0]->inPool) << "the hit is back after a second";
}

}  // namespace
}  // namespace bc::battle
