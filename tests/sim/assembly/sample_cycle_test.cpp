#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/table_loader.h"
#include "sim/areas/aoe_model.h"
#include "sim/assembly/game_battle_rules.h"
#include "sim/assembly/game_section_rules.h"
#include "sim/assembly/skill_wiring.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_base.h"
#include "sim/state/battle_physics.h"
#include "sim/state/tools.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "tests/sim/assembly/sample_tables.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim {
namespace {

using Log = std::vector<std::string>;

// A timed passive: starts at its owner's turn start and ends on its first
// running frame, noting each step.
class TimedPassive : public PlayerSkillBase {
 public:
  explicit TimedPassive(Log* log) : log_(log) {}
  void OnInitialize(fw::Frame&, PlayerSkillData& d) const override { Note("init", d); }
  void UpdatePlayerTurnStart(fw::Frame&, PlayerSkillData& d) const override { d.MState = ESkillDataState::OnStart; }
  void OnStart(fw::Frame&, PlayerSkillData& d) const override { Note("start", d); }
  void OnRunning(fw::Frame&, PlayerSkillData& d) const override { d.MState = ESkillDataState::OnEnd; }
  void OnEnd(fw::Frame&, PlayerSkillData& d) const override { Note("end", d); }

 private:
  void Note(const char* what, const PlayerSkillData& d) const {
    log_->push_back(std::string(what) + " P" + std::to_string(d.MPlayerRef.Number));
  }
  Log* log_;
};

// Two players of the EASY mode (TurnMaxTime 30, PenaltyStartCount 2,
// PenaltyTime 5, penalty damage 0.1) with the sample weapons 1 and 3,
// their skill entries made from the weapon rows, on the sample arena, under
// the battle's own rule compositions. No enemy templates are loaded, so
// the waves bring no enemies and the turns run on time-outs alone.
class SampleTableCycle : public ::testing::Test {
 protected:
  SampleTableCycle() {
    assembly_test::UseSampleTables();
    fx = std::make_unique<testing::TurnFixture>(core::Json{{"Seed", 3}, {"Map", "Resources/Map/Arena"}});
  }

  void SetUp() override {
    InstallSkillWiring();
    BattleRules::Install(std::make_shared<GameBattleRules>());
    SectionRules::Install(std::make_shared<GameSectionRules>());
    fx->assets.Add("Resources/AssetObject/Ability/CA_100001", std::make_unique<TimedPassive>(&log));
    auto& f = fx->F();
    auto& g = fx->G();
    g.ModeId = 1;
    const std::int32_t weapons[2] = {1, 3};
    for (int slot = 0; slot < 2; ++slot) {
      auto& w = g.PlayerWeaponStats[slot];
      w.WeaponId = weapons[slot];
      w.MaxHealth = FP(100);
      w.CurHealth = FP(60);
      w.MaxHealthRate = FP::_1;
      w.MaxMana = FP(100);
      w.MaxManaRate = FP::_1;
      g.PlayerTurnTime[slot] = FP(30);
      f.Add(g.Characters[slot], fw::PhysicsCollider2D::CreateCircle(FP::_0_50, BattleLayers().NameToLayer("Character")));
      g.PlayerSkillArray[slot] = f.Create();
      f.Add(g.PlayerSkillArray[slot], PlayerSkill{});
      const auto row = data::TableLoader::GetTable<data::WeaponTable>(weapons[slot]);
      ASSERT_NE(row, nullptr);
      auto& skill = f.Get<PlayerSkill>(g.PlayerSkillArray[slot]);
      skill.AddPlayerSkill_WeaponSkill(f, g.Players[slot], row->ActiveSkill);
      skill.AddPlayerSkill_Ability(f, g.Players[slot], row->PassiveAbility);
      EventSystemContainer::AllAbility_OnInitialize(f, g.Players[slot]);
    }
  }

  std::vector<std::string> StringIds(int slot) {
    std::vector<std::string> out;
    auto& f = fx->F();
    for (const EntityRef e : f.Get<PlayerSkill>(fx->G().PlayerSkillArray[slot]).Entries(f)) {
      out.emplace_back(f.Get<PlayerSkillData>(e).StringId.View());
    }
    return out;
  }

  // Steps until the control section of the next turn, noting each new section.
  std::vector<EGameTurnSection> ToControl() {
    std::vector<EGameTurnSection> seen;
    for (int n = 0; n < 2000; ++n) {
      fx->Step();
      if (seen.empty() || seen.back() != fx->Section()) seen.push_back(fx->Section());
      if (fx->Section() == EGameTurnSection::ControlSection) return seen;
    }
    return seen;
  }

  Log log;
  std::unique_ptr<testing::TurnFixture> fx;
};

TEST_F(SampleTableCycle, TwoTurnsRunOnTheSampleRowsWithTheirSkillsAreasAndTimeOuts) {
  using S = EGameTurnSection;
  EXPECT_EQ(StringIds(0), (std::vector<std::string>{"WST_000001", "CA_100001"}));
  EXPECT_EQ(StringIds(1), (std::vector<std::string>{"WST_000003", "CA_100003"}));
  EXPECT_EQ(log, Log{"init P1"});  // only CA_100001 has an asset here

  // A healing field of the sample AoeTable (AOE_000003: radius 3, 80 % of
  // the maximum, 3 turns) two units from slot 0's hero at (-1, 0).
  auto& f = fx->F();
  const EntityRef area = f.Create();
  f.Add(area, fw::Transform2D::Create(FPVector2(FP(-3), FP::_0)));
  f.Add(area, AOEModel{});
  f.Get<AOEModel>(area).SetDefaultSetting(f, area, EntityRef::None(), 3);
  ASSERT_EQ(f.Get<AOEModel>(area).Turn, FP(3));

  // First turn: slot 0, the field heals at the turn start, the passive plays
  // through the before-move section.
  EXPECT_EQ(ToControl(), (std::vector<S>{S::StartTurnSection, S::SpawnSection, S::EnemyStartTurnSection, S::BeforeMoveSection,
                                         S::ControlSection}));
  EXPECT_EQ(fx->G().PlayerTurn, 0);
  EXPECT_EQ(fx->G().StageTurn, 1);
  EXPECT_EQ(f.Get<AOEModel>(area).Turn, FP(2));
  EXPECT_EQ(fx->G().PlayerWeaponStats[0].CurHealth, FP(100));  // 60 + 80, up to the maximum
  EXPECT_EQ(fx->G().PlayerWeaponStats[1].CurHealth, FP(60));   // slot 1's hero at (1, 0) lies 4 units away, beyond the radius and its own half unit
  EXPECT_EQ(log, (Log{"init P1", "start P1", "end P1"}));

  // The 30 s turn runs out (a tick is raw 1092, so 1801 ticks): the EASY
  // penalty costs 10 % of the maximum.
  EXPECT_EQ(fx->StepUntil(S::TimeOutSection, 2000), 1801);
  EXPECT_EQ(fx->G().PlayerWeaponStats[0].CurHealth, FP(100) - Tools::ConvertToFP(0.1f) * FP(100));
  EXPECT_EQ(fx->G().PlayerTurnTime[0], FP(30));  // first time-out: below the penalty start count

  // Second turn: slot 1, whose passive has no asset and passes as idle.
  EXPECT_EQ(ToControl(), (std::vector<S>{S::TimeOutSection, S::EnemyBattleSection, S::LevelUpSection, S::SelectAbilitySection,
                                         S::EndTurnSection, S::StartTurnSection, S::SpawnSection, S::EnemyStartTurnSection,
                                         S::BeforeMoveSection, S::ControlSection}));
  EXPECT_EQ(fx->G().PlayerTurn, 1);
  EXPECT_EQ(fx->G().StageTurn, 2);
  EXPECT_EQ(f.Get<AOEModel>(area).Turn, FP::_1);
  EXPECT_EQ(log.size(), 3u);
}

}  // namespace
}  // namespace bc::sim
