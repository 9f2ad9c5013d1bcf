/*
 * Drives the character views through a locally stepped battle and checks what they show and play.
 * The fixture's constructor builds the scene; StartWithHeroes then queues a tick that creates both
 * heroes, steps until their views exist and keeps them in `heroes` and `views`, so it has to run
 * before either is used. Tests reach a view in two ways: OnNextTick changes simulation state that
 * the view picks up while frames are stepped, and Raise hands an event straight to its
 * subscribers. Results are read from the view's own links, the pools' active objects, the audio
 * journal and the recording HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/damage_font.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene_builder.h"
#include "battle/ui/main_ui.h"
#include "battle/views/character_view.h"
#include "battle/views/view_resolver.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_runner/session_event_delivery.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/sound_manager.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"
#include "sim/sections/section_components.h"
#include "sim/skills/player_skill_data.h"
#include "sim/skills/table_skill_tables.h"
#include "tests/battle/scene/battle_stage.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;
using testing::BattleStage;

// The HUD calls the character views make.
class RecordingHud : public MainUI {
 public:
  // Keeps the calls in order, so a test can clear the list, step, and read both whether the HUD
  // was told at all and what it was told last.
  std::vector<bool> noTimeAlerts;
  int lobbyButtons = 0;
  void SetNoTimeAlert(bool show) override { noTimeAlerts.push_back(show); }
  void ShowLobbyBtn() override { ++lobbyButtons; }
};

// Two heroes (players 1 and 2, weapons 1 and 7) with the authored character
// view, the authored pools, a sound manager and a recording HUD, on a local
// run stepped by the test.
class CharacterViewTest : public ::testing::Test {
 protected:
  CharacterViewTest() {
    sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
    shell::RegisterShellPrefabComponents();
    RegisterBattleSceneComponents();
    sim::BattleRules::Install(rules);
    rules->maxHealth = FP(100);
    rules->stats[sim::ETotalStat::MaxMana] = FP(50);
    scene = engine::SceneManager::GetLoadedScenes().front();

    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    scene->AddRootGameObject(root);
    sound = dynamic_cast<shell::SoundManager*>(root->GetComponent<shell::Managers>()->sound);
    // Initialization finishes over several frames, not inside the call. The 62 frames are a little
    // over a second, as 60 frames make one, and the check below stops later sound expectations
    // from resting on a manager that is not ready.
    auto init = sound->OnInitialize();
    stage.Frames(62);
    EXPECT_TRUE(init.IsCompletedSuccessfully());

    auto pools = engine::GameObject::Create("PoolManager");
    pools->AddComponent<PSObjectPoolManager>().tablePath = "battle/PoolTable";
    scene->AddRootGameObject(pools);
    engine::GameObject& holder = scene->CreateGameObject("GameScene");
    // The holder stays inactive while the HUD and the staged scene are added, so neither comes
    // alive before the other exists; SetActive(true) then starts them together.
    holder.SetActive(false);
    hud = &holder.AddChild("HUD").AddComponent<RecordingHud>();
    game = &holder.AddComponent<testing::StagedScene>();
    holder.SetActive(true);
    updater = &scene->CreateGameObject("EntityViews").AddComponent<fw::EntityViewUpdater>();
    updater->SetResolver(&ViewResolver::Resolve);
  }

  // Starts the run with both heroes made on the first tick; `edit` sets up
  // their state before they show.
  void StartWithHeroes(std::function<void(sim::BattleFrame&)> edit = {}) {
    // The state is written inside a tick, because the simulation's entities and globals can be
    // changed only through the frame that the script hands over. `edit` is captured by value, so
    // the queued function does not depend on this call's argument.
    stage.script.next.push_back([edit](sim::BattleFrame& f) {
      auto& g = f.Globals();
      for (int i = 0; i < 2; ++i) {
        g.PlayerWeaponStats[i].WeaponId = i == 0 ? 1 : 7;
        g.PlayerWeaponStats[i].CurHealth = FP(80);
        g.PlayerWeaponStats[i].ActiveSkillScaleRate = FP::FromRaw(98304);  // 1.5
        const fw::EntityRef holder = f.Create();
        sim::PlayerSkill skills;
        skills.PlayerSkillDataList = f.AllocateList<fw::EntityRef>(4);
        f.Add(holder, skills);
        g.PlayerSkillArray[i] = holder;
        sim::PlayerSkillData active;
        active.MPlayerRef = fw::PlayerRef::FromSlot(i);
        active.MPlayerSkillType = sim::EPlayerSkillType::Active;
        active.ValueA = FP(2);
        // Each skill is an entity of its own. The globals lead by player slot to a holder entity,
        // whose list leads to the skill entries, so the entry must be added to the list before a
        // lookup by player can find it.
        const fw::EntityRef entry = f.Create();
        f.Add(entry, active);
        f.ResolveList(f.Get<sim::PlayerSkill>(holder).PlayerSkillDataList).Add(entry);
      }
      // Runs after the defaults above, so it can overwrite them, but before the heroes are made:
      // `g.Characters` is not filled in yet when `edit` sees the frame.
      if (edit) edit(f);
      for (int i = 0; i < 2; ++i) {
        const fw::EntityRef hero = f.Create();
        // Slot 0 stands at x = -1 and slot 1 at x = 1, both at y = 0. The aim line test computes
        // its end points from the first of these.
        f.Add(hero, fw::Transform2D::Create(FPVector2(FP(i == 0 ? -1 : 1), FP::_0)));
        sim::CharacterModel model;
        model.MEntityRef = hero;
        model.MPlayerRef = fw::PlayerRef::FromSlot(i);
        f.Add(hero, model);
        g.Characters[i] = hero;
      }
    });
    // Every family's records: the view resolver asks each entity for them.
    stage.schema = [] { return sim::BattleSetup::CreateSchema(); };
    // The ASSERT macros leave by a plain return, which is why this helper has to return void.
    ASSERT_TRUE(stage.Start());
    stage.Frames(3);
    for (int i = 0; i < 2; ++i) {
      heroes[i] = Predicted().Globals().Characters[i];
      views[i] = updater->GetView<CharacterView>(heroes[i]);
      ASSERT_NE(views[i], nullptr) << i << (stage.console.Messages().empty() ? "" : stage.console.Messages().back());
    }
    // Drops whatever start-up played, so that Plays counts only sounds the test itself causes.
    engine::AudioJournal::Clear();
  }

  const sim::BattleFrame& Predicted() const { return sim::BattleFrame::Of(*BattleStage::Game()->PredictedFrame()); }

  // Edits the state on the next tick and lets the views see it.
  void OnNextTick(std::function<void(sim::BattleFrame&)> edit) {
    // Two frames are stepped, so the edit has been simulated and the views have been updated when
    // this returns. Anything a view does after a delay needs further stepping by the test.
    stage.script.next.push_back(std::move(edit));
    stage.Frames(2);
  }

  template <typename E>
  void Raise(const E& event) {
    // Goes around the simulation's own event queue and delivers before returning, so a test can
    // check the result on the next line without stepping a frame. The event is passed by address,
    // and a temporary argument lives long enough for that.
    fw::detail::DeliverEventToSubscribers(Predicted(), fw::TypeSeq<E>(), &event);
  }

  // Counts the plays of one clip since the journal was last cleared; entries for other operations
  // are ignored.
  static int Plays(const std::string& clip) {
    const auto& entries = engine::AudioJournal::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&clip](const auto& entry) {
      return entry.operation == "Play" && entry.clip == clip;
    }));
  }

  // The result is a snapshot: a test that causes more objects to be taken or given back has to ask
  // again.
  static std::vector<PSObject*> Out(std::string_view key) { return PSObjectPoolManager::instance()->ActiveObjects(key); }

  void SetTimer(double seconds) {
    OnNextTick([seconds](sim::BattleFrame& f) {
      // One second is 65536 raw units. Rounding to the nearest unit keeps values that are exact in
      // raw form exact, so 196609.0 / 65536 arrives as 196609, a single unit above three seconds,
      // and 1.8 becomes 117965.
      f.Section<sim::ControlSectionComponent>().CurTurnTimer = FP::FromRaw(std::llround(seconds * 65536));
    });
  }

  // Renames the active skill of the turn player (slot 0).
  void GiveActiveSkill(const std::string& id) {
    OnNextTick([id](sim::BattleFrame& f) {
      sim::SkillLookup::GetActiveSkillData(f, fw::PlayerRef::FromSlot(0))->StringId = fw::String64(id);
    });
  }

  BattleStage stage;
  std::shared_ptr<sim::testing::TestRules> rules = std::make_shared<sim::testing::TestRules>();
  // The pointers from here on refer to objects that belong to the scene; the fixture owns none of
  // them. A test that destroys one must also null its pointer here.
  engine::Scene* scene = nullptr;
  shell::SoundManager* sound = nullptr;
  RecordingHud* hud = nullptr;
  GameScene* game = nullptr;
  fw::EntityViewUpdater* updater = nullptr;
  // Both arrays are indexed by player slot, like the globals, and hold nothing useful until
  // StartWithHeroes has run.
  fw::EntityRef heroes[2];
  CharacterView* views[2] = {};
};

TEST_F(CharacterViewTest, ActivationNamesThePlayerEmptiesTheManaBarAndFillsTheHealthBar) {
  StartWithHeroes();
  for (int i = 0; i < 2; ++i) {
    // The updater's plain template load leaves links to the view's base.
    const CharacterView& v = *views[i];
    // An ASSERT, since the lines below dereference several of these links.
    ASSERT_TRUE(v.anim && v.weaponCharacter && v.characterSprite && v.moveRange && v.objRangeLink &&
                v.nickNameAndHpBarGroup && v.hpBar && v.mpBar && v.objTimerCount && v.textTimerCount &&
                v.playerName && v.objShield && v.objShieldEffectGroup && v.objManaFull)
        << i;
    EXPECT_EQ(views[i]->playerName->text, std::to_string(i + 1) + "P");
    EXPECT_EQ(views[i]->mpBar->fillAmount(), 0);
    // The 80 is the CurHealth given in StartWithHeroes and the 100 is the maxHealth rule set in
    // the constructor.
    EXPECT_EQ(views[i]->hpBar->Hp, 80);
    EXPECT_EQ(views[i]->hpBar->MaxHp, 100);
  }
  EXPECT_TRUE(Out("Character_dead").empty());
}

TEST_F(CharacterViewTest, AHeroAlreadyDeadWhenItsViewShowsGetsTheDeathLookAtOnce) {
  // The flag is set before the hero is created and no death event is raised, so the look can come
  // only from the view reading the state when it starts to show.
  StartWithHeroes([](sim::BattleFrame& f) { f.Globals().PlayData[1].IsDead = true; });
  const auto dead = Out("Character_dead");
  ASSERT_EQ(dead.size(), 1u);
  EXPECT_EQ(dead[0]->gameObject().position(), views[1]->gameObject().position());
  EXPECT_FALSE(views[1]->weaponCharacter->gameObject().activeSelf()) << "the hero itself is hidden";
  EXPECT_TRUE(views[0]->weaponCharacter->gameObject().activeSelf());
}

TEST_F(CharacterViewTest, TheCountdownShowsTheWholeSecondsLeftAndTicksWhenTheNumberChanges) {
  StartWithHeroes();
  struct Step {
    double seconds;
    bool shown;
    std::string text;
    int ticks;
  };
  // The steps run in order on the same view, and each relies on the number left by the one before.
  // The number is rounded up: 2.4 still reads 3, so it makes no sound after 3.0, while 2.0 changes
  // it to 2 and ticks once. One raw unit above three is still outside the countdown.
  const Step steps[] = {
      {196609.0 / 65536, false, "", 0},  // just above three seconds: hidden, whatever it showed before
      {3.0, true, "3", 1},
      {2.4, true, "3", 0},
      {2.0, true, "2", 1},
  };
  for (const Step& step : steps) {
    engine::AudioJournal::Clear();
    hud->noTimeAlerts.clear();
    SetTimer(step.seconds);
    EXPECT_EQ(views[0]->objTimerCount->activeSelf(), step.shown) << step.seconds;
    if (step.shown) {
      EXPECT_EQ(views[0]->textTimerCount->text, step.text) << step.seconds;
    }
    EXPECT_EQ(Plays("ingame_ui_timeover_count"), step.ticks) << step.seconds;
    // The HUD has to be told in the hidden step too, not only when the countdown shows; the last
    // call is the one that counts.
    ASSERT_FALSE(hud->noTimeAlerts.empty());
    EXPECT_EQ(hud->noTimeAlerts.back(), step.shown) << step.seconds;
  }
}

TEST_F(CharacterViewTest, ThePartnersCountdownStaysAsItWasAndTheCountIsNeverReset) {
  StartWithHeroes();
  SetTimer(2.0);
  ASSERT_TRUE(views[0]->objTimerCount->activeSelf());
  EXPECT_FALSE(views[1]->objTimerCount->activeSelf()) << "the waiting hero shows no countdown";

  stage.Frames(6);  // past the clip's repeat window
  stage.script.turn.PlayerTurn = 1;
  engine::AudioJournal::Clear();
  // 1.8 rounds up to 2, the same number hero 0 showed in its own turn. A count shared between the
  // views would see no change and stay silent.
  SetTimer(1.8);
  EXPECT_TRUE(views[0]->objTimerCount->activeSelf()) << "the waiting hero keeps what it showed";
  EXPECT_EQ(views[0]->textTimerCount->text, "2");
  EXPECT_EQ(views[1]->textTimerCount->text, "2");
  EXPECT_EQ(Plays("ingame_ui_timeover_count"), 1) << "the new turn's first 2 ticks: its count is its own";

  // Leaving the section clears the countdown on both heroes, including the one that kept it while
  // waiting.
  stage.script.turn.TurnSection = sim::EGameTurnSection::MoveSection;
  stage.Frames(2);
  EXPECT_FALSE(views[0]->objTimerCount->activeSelf());
  EXPECT_FALSE(views[1]->objTimerCount->activeSelf());
}

TEST_F(CharacterViewTest, ShieldOrbsSitEvenlyOnTheRingAndGoBackToTheirPool) {
  StartWithHeroes();
  const PSObjectPool* pool = PSObjectPoolManager::instance()->GetPool("FX_Shield_Effect");
  ASSERT_NE(pool, nullptr);
  const int instances = pool->Count();
  // Ten refreshes of three orbs would take 30 if the earlier ones stayed out. An unchanged Count
  // with just three missing from FreeCount shows that each refresh gives back what the last one
  // took.
  for (int refresh = 0; refresh < 10; ++refresh) Raise(sim::EventShieldActivate{heroes[0], true, 3});
  EXPECT_EQ(pool->Count(), instances) << "refreshes reuse the pool's orbs";
  EXPECT_EQ(pool->FreeCount(), static_cast<std::size_t>(instances - 3));
  EXPECT_TRUE(views[0]->objShield->activeSelf());
  ASSERT_EQ(views[0]->shieldEffectList.size(), 3u);
  // Three orbs share the circle, so they stand 360 / 3 = 120 degrees apart on a ring of radius 1.
  // Orb 1, for example, sits at (cos 120, sin 120), about (-0.5, 0.866), relative to the ring.
  const float degrees[] = {0, 120, 240};
  for (int i = 0; i < 3; ++i) {
    const engine::GameObject& orb = views[0]->shieldEffectList[i]->gameObject();
    EXPECT_EQ(orb.parent(), views[0]->objShieldEffectGroup.Get());
    const double a = degrees[i] * 3.14159265358979 / 180;
    EXPECT_NEAR(orb.transform().localPosition.x, std::cos(a), 1e-5) << i;
    EXPECT_NEAR(orb.transform().localPosition.y, std::sin(a), 1e-5) << i;
    EXPECT_EQ(orb.transform().localPosition.z, 0) << i;
  }
  EXPECT_TRUE(views[1]->shieldEffectList.empty()) << "another hero's shield";

  // The ring's angle is compared with its own earlier value, as its starting angle is of no
  // interest. The orbs are children of the ring and would turn with it, so a world rotation of 0
  // means the view cancels the ring's turn on each of them.
  const float ringBefore = views[0]->objShieldEffectGroup->transform().localRotation.eulerAngles().z;
  stage.Frames(60);
  for (const auto& orb : views[0]->shieldEffectList) {
    EXPECT_NEAR(orb->gameObject().rotation().eulerAngles().z, 0, 1e-3) << "orbs stay upright as the ring turns";
  }
  EXPECT_NEAR(views[0]->objShieldEffectGroup->transform().localRotation.eulerAngles().z - ringBefore, 15, 0.01)
      << "15 degrees a second";

  Raise(sim::EventShieldActivate{heroes[0], false, 0});
  EXPECT_TRUE(views[0]->shieldEffectList.empty());
  EXPECT_FALSE(views[0]->objShield->activeSelf());
  EXPECT_EQ(pool->FreeCount(), static_cast<std::size_t>(instances));
}

TEST_F(CharacterViewTest, TheSpriteFacesLeftOnlyFor181To359Degrees) {
  StartWithHeroes();
  CharacterView& view = *views[0];
  struct Case {
    int angle;
    bool before;
    bool flipped;
  };
  // The first five rows start from the opposite of the expected flag, so a call that did nothing
  // would fail. In the last two, for -1 and 361, the flag ends as it began.
  const Case cases[] = {{0, true, false},   {180, true, false}, {360, true, false}, {181, false, true},
                        {359, false, true}, {-1, true, true},   {361, false, false}};
  for (const Case& c : cases) {
    view.characterSprite->flipX = c.before;
    view.SetSpriteFlip(c.angle);
    EXPECT_EQ(view.characterSprite->flipX, c.flipped) << c.angle;
  }
}

TEST_F(CharacterViewTest, TheActiveSkillEffectTurnsFromTheTargetAndScalesByTheSkill) {
  StartWithHeroes();
  const char* const keys[] = {"PlumSword_Skill", "OceanSword_Skill", "FireSword_Skill", "OniSword_Skill",
                              "BrushSword_Skill"};
  // These skills show none of the effects listed above, which is checked first, while no earlier
  // effect is still out to confuse the result.
  for (const char* id : {"WST_000004", "WST_000006", "WST_000008"}) {
    GiveActiveSkill(id);
    Raise(sim::EventSpawnActiveSkillEffect{heroes[0], FPVector2(FP::_0, FP::_0), FPVector2(FP(1), FP::_0), FP::_1});
    for (const char* key : keys) EXPECT_TRUE(Out(key).empty()) << id << " " << key;
  }

  GiveActiveSkill("WST_000001");
  Raise(sim::EventSpawnActiveSkillEffect{heroes[0], FPVector2(FP::_0, FP::_0), FPVector2(FP(1), FP::_0), FP::_1});
  auto plum = Out("PlumSword_Skill");
  ASSERT_EQ(plum.size(), 1u);
  EXPECT_NEAR(plum[0]->gameObject().rotation().eulerAngles().z, 90, 1e-3) << "atan2(0, -1) - 90";
  EXPECT_NEAR(plum[0]->gameObject().transform().localScale.x, 3, 1e-5) << "ValueA 2 x rate 1.5";
  EXPECT_EQ(plum[0]->gameObject().position(), views[0]->gameObject().position());

  GiveActiveSkill("WST_000007");
  engine::AudioJournal::Clear();
  // The direction runs from the second point to the first, here (0, 1): atan2(1, 0) is 90 degrees,
  // and 90 less gives 0. The scale is 2 x 1.5 = 3 as for the plum effect, then doubled to 6 for
  // this one.
  Raise(sim::EventSpawnActiveSkillEffect{heroes[0], FPVector2(FP::_0, FP(1)), FPVector2(FP::_0, FP::_0), FP::_1});
  auto brush = Out("BrushSword_Skill");
  ASSERT_EQ(brush.size(), 1u);
  EXPECT_NEAR(brush[0]->gameObject().transform().localScale.x, 6, 1e-5) << "twice the scale";
  EXPECT_NEAR(brush[0]->gameObject().rotation().eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(Plays("ingame_tovik_brush_ultimate"), 1);

  stage.Seconds(5.1);
  EXPECT_TRUE(Out("PlumSword_Skill").empty()) << "back after 5 s";
}

TEST_F(CharacterViewTest, TheActiveSkillEntryTheTablesGiveShowsItsEffect) {
  // The entry as the battle writes it: the weapon's active skill row.
  sim::SkillTables::Install(std::make_shared<sim::TableSkillTables>());
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(1);
  ASSERT_NE(weapon, nullptr);
  const auto values = data::TableLoader::GetTable<data::WeaponSkillValueTable>(weapon->ActiveSkill);
  ASSERT_NE(values, nullptr);
  // Replaces the holder that StartWithHeroes wrote for slot 0, which works because the edit runs
  // after those defaults. The tables are installed before this call, since the entry is built
  // during the run's first tick.
  StartWithHeroes([skillId = weapon->ActiveSkill](sim::BattleFrame& f) {
    const fw::EntityRef holder = f.Create();
    f.Add(holder, sim::PlayerSkill{});
    f.Get<sim::PlayerSkill>(holder).AddPlayerSkill_WeaponSkill(f, fw::PlayerRef::FromSlot(0), skillId);
    f.Globals().PlayerSkillArray[0] = holder;
  });
  Raise(sim::EventSpawnActiveSkillEffect{heroes[0], FPVector2(FP::_0, FP::_0), FPVector2(FP(1), FP::_0), FP::_1});
  const auto plum = Out("PlumSword_Skill");
  ASSERT_EQ(plum.size(), 1u);
  // The expected scale is taken from the table row, so a change of the data does not break the
  // test; 1.5 is the ActiveSkillScaleRate from StartWithHeroes.
  EXPECT_NEAR(plum[0]->gameObject().transform().localScale.x, values->ValueA * 1.5, 1e-4);
}

TEST_F(CharacterViewTest, TheSkillCueWaitsAsLongAsItsWeaponAsks) {
  StartWithHeroes();
  struct Cue {
    std::int32_t weaponId;
    double before;  // seconds still silent; negative: at once
    const char* clip;
  };
  // Each delay is bracketed, not measured. Weapon 1 must be silent after 0.05 s and heard by 0.15
  // s; weapon 3 must be silent after 0.15 s and heard by 0.25 s. Weapon 4 skips both waits, so its
  // clip has to be there as soon as the event is delivered.
  const Cue cues[] = {{1, 0.05, "ingame_tovik_plum_ultimate_01"},
                      {3, 0.15, "ingame_tovik_fire_ultimate"},
                      {4, -1, "ingame_tovik_elec_ultimate"}};
  for (const Cue& cue : cues) {
    // Only the WeaponId in the frame changes while the view stays the same, so the cue has to
    // follow the current state and not the weapon the hero started with.
    OnNextTick([id = cue.weaponId](sim::BattleFrame& f) { f.Globals().PlayerWeaponStats[0].WeaponId = id; });
    stage.Seconds(1);  // past the previous clip's repeat window
    engine::AudioJournal::Clear();
    Raise(sim::EventCharacterSkill{heroes[0]});
    if (cue.before >= 0) {
      stage.Seconds(cue.before);
      EXPECT_EQ(Plays(cue.clip), 0) << cue.weaponId;
      stage.Seconds(0.1);
    }
    EXPECT_EQ(Plays(cue.clip), 1) << cue.weaponId;
  }
}

TEST_F(CharacterViewTest, WithoutTheBattleSceneTheHeroStillShowsItsOwnState) {
  StartWithHeroes();
  // No HUD, camera or local player to tell: the view keeps to itself.
  engine::SceneManager::DestroyImmediate(game->gameObject());
  game = nullptr;
  hud = nullptr;
  ASSERT_EQ(GameScene::Instance(), nullptr);
  SetTimer(2.0);
  EXPECT_TRUE(views[0]->objTimerCount->activeSelf());
  EXPECT_EQ(views[0]->textTimerCount->text, "2");
  Raise(sim::EventCharacterMove{heroes[0], true});
  Raise(sim::EventCharacterMove{heroes[0], false});
  Raise(sim::EventCharacterDeath{fw::PlayerRef::FromSlot(0), heroes[0]});
  EXPECT_EQ(Out("Character_dead").size(), 1u);
  stage.script.turn.TurnSection = sim::EGameTurnSection::MoveSection;
  stage.Frames(2);
  EXPECT_FALSE(views[0]->objTimerCount->activeSelf());
}

TEST_F(CharacterViewTest, ALevelUpReachesBothHeroesOtherEventsOnlyTheirOwn) {
  StartWithHeroes();
  // This event names no hero, so both views react to it, unlike the damage event further down,
  // which names heroes[1].
  Raise(sim::EventCharacterLevelUp{});
  const auto texts = Out(DamageFont::kTypeName);
  ASSERT_EQ(texts.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(texts[i]->gameObject().parent(), views[i]->nickNameAndHpBarGroup.Get()) << i;
  }
  EXPECT_EQ(Out("FX_Ch_LevelUp").size(), 2u);
  EXPECT_EQ(Plays("ingame_tovik_levelup"), 1) << "the second play of the same clip falls in its repeat window";

  // The two level-up texts are still out and listed first, which makes index 2 the new damage
  // text.
  Raise(sim::EventCharacterTakeDamage{FP(30), false, heroes[1]});
  const auto after = Out(DamageFont::kTypeName);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[2]->gameObject().parent(), views[1]->nickNameAndHpBarGroup.Get());
  EXPECT_EQ(after[2]->gameObject().transform().localPosition.z, 0);
  stage.Seconds(2.1);
  EXPECT_TRUE(Out("FX_Ch_LevelUp").empty()) << "back after 2 s";
}

TEST_F(CharacterViewTest, TheManaBarFollowsItsOwnPlayerAndTheFullLookTheFrame) {
  StartWithHeroes();
  // The player number in this event counts from 1, so 2 means slot 1 and views[1]. The bar shows
  // 10 / 40 = 0.25, which a float holds exactly, so a plain equality check is enough.
  Raise(sim::EventCharacterManaBar{FP(10), FP(40), 2, true});
  EXPECT_EQ(views[0]->mpBar->fillAmount(), 0) << "player 2's mana";
  EXPECT_EQ(views[1]->mpBar->fillAmount(), 0.25f);

  // 50 equals the MaxMana rule set in the constructor. No mana event is raised here, so the full
  // look has to come from the frame's state.
  OnNextTick([](sim::BattleFrame& f) { f.Globals().PlayerWeaponStats[0].CurMana = FP(50); });
  EXPECT_TRUE(views[0]->objManaFull->activeSelf());
  EXPECT_FALSE(views[1]->objManaFull->activeSelf());
}

TEST_F(CharacterViewTest, DeathShowsTheLookAndTheLocalPlayersLobbyButton) {
  StartWithHeroes();
  // Makes slot 1 the local player. Both deaths show the death look, but only this player's death
  // may bring up the lobby button.
  game->PlayerRef.SetValue(fw::PlayerRef::FromSlot(1));
  Raise(sim::EventCharacterDeath{fw::PlayerRef::FromSlot(0), heroes[0]});
  EXPECT_EQ(Out("Character_dead").size(), 1u);
  EXPECT_EQ(hud->lobbyButtons, 0) << "the partner died";
  Raise(sim::EventCharacterDeath{fw::PlayerRef::FromSlot(1), heroes[1]});
  EXPECT_EQ(Out("Character_dead").size(), 2u);
  EXPECT_EQ(hud->lobbyButtons, 1);
}

TEST_F(CharacterViewTest, AHiddenHeroIsShownAgainAndTheGhostFigureGoesBackOnDeactivation) {
  StartWithHeroes();
  Raise(sim::EventCharacterHide{heroes[0], true});
  EXPECT_FALSE(views[0]->gameObject().activeSelf());
  Raise(sim::EventCharacterHide{heroes[0], false});
  EXPECT_TRUE(views[0]->gameObject().activeSelf()) << "delivered while the view is hidden";

  // Going ghost takes a figure from the Character_hide pool and keeps it in
  // weaponTransitionController. Ending it has to clear that link and give the figure back; the
  // transition effect is still out at that point, as it has its own pool.
  Raise(sim::EventCharacterGhost{fw::PlayerRef::FromSlot(0), heroes[0], true});
  ASSERT_TRUE(views[0]->weaponTransitionController);
  EXPECT_EQ(Out("Character_hide").size(), 1u);
  Raise(sim::EventCharacterGhost{fw::PlayerRef::FromSlot(0), heroes[0], false});
  EXPECT_FALSE(views[0]->weaponTransitionController);
  EXPECT_TRUE(Out("Character_hide").empty());
  EXPECT_EQ(Out("FX_Ch_SkillTransition").size(), 1u);
}

TEST_F(CharacterViewTest, TravelSetsTheMoveTriggerAndTrailAndTheSkillCueWaitsForItsWeapon) {
  StartWithHeroes();
  CharacterView& view = *views[0];
  engine::GameObject& trail = *view.weaponCharacter->obj_TrailEffect[0].Get();
  // Leaves an attack trigger pending, so the test can see that starting to move clears it as well
  // as setting its own.
  view.anim->SetTrigger("DoAttack");
  Raise(sim::EventCharacterMove{heroes[0], true});
  EXPECT_TRUE(view.anim->IsTriggerSet("DoMove"));
  EXPECT_FALSE(view.anim->IsTriggerSet("DoAttack"));
  EXPECT_TRUE(trail.activeSelf());
  EXPECT_EQ(Plays("ingame_tovik_move"), 1);
  EXPECT_FALSE(views[1]->anim->IsTriggerSet("DoMove"));

  Raise(sim::EventCharacterMove{heroes[0], false});
  // 1.4 s and then 1.6 s after the end of travel enclose the 1.5 s at which the trail goes off.
  stage.Seconds(1.4);
  EXPECT_TRUE(trail.activeSelf());
  stage.Seconds(0.2);
  EXPECT_FALSE(trail.activeSelf()) << "off 1.5 s after the travel ends";

  engine::AudioJournal::Clear();
  Raise(sim::EventCharacterSkill{heroes[0]});  // weapon 1
  EXPECT_TRUE(view.anim->IsTriggerSet("DoSkill"));
  EXPECT_EQ(Plays("ingame_tovik_plum_ultimate_01"), 0) << "not at once";
  stage.Seconds(0.15);
  EXPECT_EQ(Plays("ingame_tovik_plum_ultimate_01"), 1);
  Raise(sim::EventCharacterSkill{heroes[1]});  // weapon 7 has no cue
  stage.Seconds(0.3);
  // Counts entries of every kind since the last clear, not one clip: the single one is weapon 1's
  // cue, so weapon 7's skill added no sound at all.
  EXPECT_EQ(engine::AudioJournal::Entries().size(), 1u);
}

TEST_F(CharacterViewTest, TheAimLineRunsBackAlongTheDragAndDimsBehindAWall) {
  StartWithHeroes();
  CharacterView& view = *views[0];
  view.SetLinkRangeActivate(true);
  EXPECT_TRUE(view.moveRange->enabled());
  EXPECT_TRUE(view.objRangeLink->activeSelf());
  // The line starts at the hero, (-1, 0), and ends at the hero less the drag: (-1 - 2, 0 - 1) =
  // (-3, -1). The link object is placed at that same end point.
  view.UpdateLinkRange(Predicted(), FPVector2(FP(2), FP(1)));
  EXPECT_EQ(view.moveRange->GetPosition(0), (engine::Vector3{-1, 0, 0}));
  EXPECT_EQ(view.moveRange->GetPosition(1), (engine::Vector3{-3, -1, 0}));
  EXPECT_NEAR(view.objRangeLink->position().x, -3, 1e-5);
  EXPECT_NEAR(view.objRangeLink->position().y, -1, 1e-5);
  // Only the alpha changes, from 1 to 0.2 and back; the second call shows that the dimming is
  // undone once the wall is out of the way.
  view.SetLinkRangeWallCheck_Alpha(true);
  EXPECT_EQ(view.moveRange->material()->GetColor("_Color"), (engine::Color{0, 0, 0, 0.2f}));
  view.SetLinkRangeWallCheck_Alpha(false);
  EXPECT_EQ(view.moveRange->material()->GetColor("_Color"), (engine::Color{0, 0, 0, 1}));
  // A turn that runs out while aiming has to take down both parts, the line and the object at its
  // end.
  Raise(sim::EventTurnTimeout{heroes[0]});
  EXPECT_FALSE(view.moveRange->enabled());
  EXPECT_FALSE(view.objRangeLink->activeSelf());
}

}  // namespace
}  // namespace bc::battle
