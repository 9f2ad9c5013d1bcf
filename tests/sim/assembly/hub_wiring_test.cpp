/*
 * Checks that the EventSystemContainer walks, and damage dealt to an enemy, reach the enemy kinds,
 * statuses, areas and player skills they are meant for. SetUp loads the sample tables, installs
 * the wiring and two rule objects, and puts recording assets under the paths of an enemy kind and
 * an ability. Both recorders append to one log owned by the fixture, so comparing the whole log
 * checks which hooks ran, how often and in what order. Effects on statuses and areas are read from
 * the frame instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/areas/aoe_model.h"
#include "sim/assembly/skill_wiring.h"
#include "sim/enemies/enemy_base.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/sections/section_rules.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/events.h"
#include "tests/sim/assembly/sample_tables.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim {
namespace {

using family_test::FamilyFixture;
using family_test::Fp;
using Log = std::vector<std::string>;

// An enemy kind and a skill that write down which of their hooks ran.
class RecordingKind : public EnemyBase {
 public:
  explicit RecordingKind(Log* log) : log_(log) {}
  bool UpdateTurnEnd(fw::Frame&, EntityRef) const override { return Note("TurnEnd"); }
  bool UpdateMoveSectionInit(fw::Frame&, EntityRef) const override { return Note("MoveSectionInit"); }
  bool UpdateTimeOutSectionInit(fw::Frame&, EntityRef) const override { return Note("TimeOutSectionInit"); }

 private:
  // Hooks are const, but the log can still be written because only the pointer is a member, not
  // the list it points to.
  bool Note(const char* what) const {
    log_->push_back(std::string("enemy ") + what);
    return true;
  }
  // Borrowed from the fixture, which keeps the list as a member; the recorder never frees it.
  Log* log_;
};

class RecordingSkill : public PlayerSkillBase {
 public:
  explicit RecordingSkill(Log* log) : log_(log) {}
  void OnInitialize(fw::Frame&, PlayerSkillData& d) const override { log_->push_back("init " + std::string(d.StringId.View())); }
  void UpdateDamagedEnemy(fw::Frame&, PlayerSkillData&, EntityRef) const override { log_->push_back("skill DamagedEnemy"); }
  void UpdateEnemyDeath(fw::Frame&, PlayerSkillData&, EntityRef) const override { log_->push_back("skill EnemyDeath"); }

 private:
  Log* log_;
};

// Stats from the players' weapon stats, row ids from the tables.
struct SampleRules : BattleRules {
  FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) override { return PlayerStats::GetTotalStat(f, p, stat); }
};

// The enemy walk the hub takes, over the real enemies of the frame.
struct EnemyWalk : SectionRules {
  std::vector<EntityRef> Enemies(fw::Frame& f) override { return EnemyFrame::GetFilterEnemy(f); }
};

// The skill and projectile components are added before the schema goes to the fixture, since the
// tests put PlayerSkill on entities and walk the projectile list.
std::shared_ptr<fw::Schema> SchemaWithSkills() {
  auto schema = FamilyFixture::MakeSchema();
  AddSkillComponents(*schema);
  AddProjectileState(*schema);
  return schema;
}

// Sample tables: enemy 1 is E_000001, area 3 is AOE_000003 (radius 3,
// heal 0.8, 3 turns), status 1 is the stun, status 4 an attack boost.
class HubWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    assembly_test::UseSampleTables();
    InstallSkillWiring();
    BattleRules::Install(std::make_shared<SampleRules>());
    SectionRules::Install(std::make_shared<EnemyWalk>());
    // The store takes ownership of the recorder. Its path is that of enemy 1's kind, so enemies
    // given Id 1 lead to it.
    fx.Assets().Add("Resources/AssetObject/Enemy/E_000001", std::make_unique<RecordingKind>(&log));
    fx.Assets().Add("Resources/AssetObject/Ability/CA_000001", std::make_unique<RecordingSkill>(&log));
  }

  EntityRef Enemy(FPVector2 at) {
    const EntityRef e = fx.AddEnemy(at);
    // The id is what ties the entity to the recording kind, so it is set before a test calls the
    // hub.
    fx.F().Get<EnemyModel>(e).Id = 1;
    return e;
  }

  EntityRef Area(std::int32_t id, FPVector2 at) {
    const EntityRef e = fx.F().Create();
    fx.F().Add(e, fw::Transform2D::Create(at));
    fx.F().Add(e, AOEModel{});
    // The model is fetched again from the frame because Add was given a temporary; the settings
    // must land in the stored component. Slot 0's hero is passed as the area's source.
    fx.F().Get<AOEModel>(e).SetDefaultSetting(fx.F(), e, fx.HeroEntity(0), id);
    return e;
  }

  // Creates the slot's holder on first use and returns the same one afterwards. The result refers
  // to a component inside the frame, so the tests use it at once rather than keep it.
  PlayerSkill& SkillHolder(int slot) {
    auto& g = fx.G();
    if (!fx.F().Exists(g.PlayerSkillArray[slot])) {
      g.PlayerSkillArray[slot] = fx.F().Create();
      fx.F().Add(g.PlayerSkillArray[slot], PlayerSkill{});
    }
    return fx.F().Get<PlayerSkill>(g.PlayerSkillArray[slot]);
  }

  // Built before SetUp runs, which is why SetUp can already add assets to it.
  FamilyFixture fx{SchemaWithSkills()};
  Log log;
};

TEST_F(HubWiring, TurnEndReachesEachEnemysKindThenItsStatusesThenTheAreas) {
  const EntityRef enemy = Enemy(FPVector2(FP(3), FP::_0));
  EnemyModelOps::AddEnemyStatus(fx.F(), enemy, FP(1), FP(1), FP::_0);
  ASSERT_TRUE(EnemyModelOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun));
  const EntityRef spent = Area(3, FPVector2(FP(20), FP::_0));
  // With no turns left this area must be removed by the walk, while the other keeps the table's 3
  // turns and survives. Both stand at x = 20, out of reach of the enemy at 3 with their radius of
  // 3.
  fx.F().Get<AOEModel>(spent).Turn = FP::_0;
  const EntityRef lasting = Area(3, FPVector2(FP(20), FP::_0));

  EventSystemContainer::UpdateAll_EveryTurnEnd(fx.F());

  EXPECT_EQ(log, Log{"enemy TurnEnd"});
  EXPECT_FALSE(EnemyModelOps::IsContainStatus(fx.F(), enemy, data::EStatusType::Stun));
  const auto stun = fx.Events<EventSetStatus_Stun>();
  // The first event comes from adding the stun and the second, with IsActivate false, from its
  // end.
  ASSERT_EQ(stun.size(), 2u);
  EXPECT_FALSE(stun[1].IsActivate);
  EXPECT_FALSE(fx.F().Exists(spent));
  EXPECT_TRUE(fx.F().Exists(lasting));
}

TEST_F(HubWiring, TurnStartCountsDownAndHealsThroughTheAreasOfTheSampleTable) {
  const EntityRef area = Area(3, FPVector2(FP::_1, FP::_0));  // the slot 0 hero stands at the origin
  const FP before = fx.Stats(0).CurHealth;

  EventSystemContainer::UpdateAll_EveryTurnStart(fx.F());

  // The table's 3 turns drop to 2. The area's centre is 1 unit from slot 0's hero, inside the
  // radius of 3, so that hero is healed.
  EXPECT_EQ(fx.F().Get<AOEModel>(area).Turn, FP(2));
  EXPECT_GT(fx.Stats(0).CurHealth, before);
  EXPECT_EQ(fx.Stats(1).CurHealth, before);  // the slot 1 hero stands 10 units away
}

TEST_F(HubWiring, PlayerTurnEndTicksTheHeroesStatusesGivenThroughTheirModel) {
  CharacterModelOps::AddCharacterStatus(fx.F(), fx.Hero(1), FP(4), FP::_1, Fp(0.5), fx.HeroEntity(0));
  // The boost adds 0.5 to a rate of 1; the rate has to be back at 1 once the status has run out.
  ASSERT_EQ(fx.Stats(1).AttackRate, Fp(1.5));

  // Slot 0's player is passed, yet the status sits on slot 1's hero: the walk has to cover both
  // heroes.
  EventSystemContainer::UpdateAll_PlayerTurnEnd(fx.F(), fx.G().Players[0]);

  EXPECT_EQ(fx.Stats(1).AttackRate, FP::_1);
  EXPECT_TRUE(fx.Statuses(fx.HeroEntity(1)).empty());
}

TEST_F(HubWiring, SectionStartHooksReachTheEnemyKindAndPassOverAnEntryThatIsNoProjectile) {
  Enemy(FPVector2(FP(3), FP::_0));
  const EntityRef projectile = fx.F().Create();
  auto& g = fx.G();
  if (g.SpawnProjectileList.IsNull()) g.SpawnProjectileList = fx.F().AllocateList<EntityRef>(8);
  // The entity is bare, without any component, so the walks have to pass over it and leave it
  // alive.
  fx.F().ResolveList(g.SpawnProjectileList).Add(projectile);

  EventSystemContainer::UpdateAll_MoveSectionInit(fx.F(), fx.G().Players[0]);
  EventSystemContainer::UpdateAll_TimeOutSectionInit(fx.F(), fx.G().Players[0]);

  EXPECT_EQ(log, (Log{"enemy MoveSectionInit", "enemy TimeOutSectionInit"}));
  EXPECT_TRUE(fx.F().Exists(projectile));
}

TEST_F(HubWiring, DamageToAnEnemyRaisesTheHubForThePlayerWhoseTurnItIs) {
  // Both slots get the same ability, so a hub that walked both players would log the hook twice.
  SkillHolder(0).AddPlayerSkill_Ability(fx.F(), fx.G().Players[0], 1);  // CA_000001
  SkillHolder(1).AddPlayerSkill_Ability(fx.F(), fx.G().Players[1], 1);
  const EntityRef enemy = Enemy(FPVector2(FP(3), FP::_0));
  // Health 5 against damage 1 leaves the enemy alive, so no EnemyDeath line may appear in the log.
  fx.F().Get<EnemyModel>(enemy).CurHealth = FP(5);
  fx.G().PlayerTurn = 1;

  EnemyModelOps::TakeDamage(fx.F(), enemy, DamageInfo{.IsCritical = false, .DamageValue = FP(1)}, fx.G().Players[1], fx.HeroEntity(1));

  EXPECT_EQ(log, Log{"skill DamagedEnemy"});  // one walk: slot 1's entry only
}

}  // namespace
}  // namespace bc::sim
