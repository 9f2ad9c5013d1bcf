#pragma once

// The family fixture with weapons: the eight weapon classes with fixture
// clip lengths, their table rows, skill holders, and a battle section that
// a test fills with targets and steps tick by tick at 60 ticks a second.

#include <functional>
#include <string>
#include <vector>

#include "sim/sections/section_components.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/events.h"
#include "sim/weapons/weapon_kinds.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::family_test {

inline std::string WeaponName(int k) { return "W_00000" + std::to_string(k); }

class WeaponFixture : public FamilyFixture {
 public:
  // Fixture clips: attack 0.5 s with its action at 0.2 s, skill 1.0 s with
  // its action at 0.25 s.
  static constexpr float kAttackLength = 0.5f;
  static constexpr float kAttackAction = 0.2f;
  static constexpr float kSkillLength = 1.0f;
  static constexpr float kSkillAction = 0.25f;

  WeaponFixture() : FamilyFixture(MakeWeaponSchema()) {
    RegisterWeaponAssetTypes(Assets());
    Rows rows;
    for (int k = 1; k <= 6; ++k) rows.Status.push_back(StatusRow(k, "S_00000" + std::to_string(k)));
    for (int k = 1; k <= 8; ++k) {
      core::Json body = {{"type", WeaponName(k)},
                         {"AnimationLengthDict", {{"Base_Attack", kAttackLength}, {"Base_Skill", kSkillLength}}},
                         {"AnimationEventLengthDict", {{"Base_Attack", kAttackAction}, {"Base_Skill", kSkillAction}}},
                         {"moveFPCurve", {{"keys", {{{"time", 0}, {"value", 65536}}}}}},
                         {"moveCurveSpeed", 1.0}};
      Assets().AddFromJson("Resources/AssetObject/Weapon/" + WeaponName(k), body);
      data::WeaponTable w;
      w.Id = k;
      w.StringId = WeaponName(k);
      w.ActiveSkill = 100 + k;
      w.PassiveAbility = 200 + k;
      rows.Weapon.push_back(w);
      data::WeaponSkillTable s;
      s.Id = 100 + k;
      s.StringId = "WST_00000" + std::to_string(k);
      rows.WeaponSkill.push_back(s);
      data::AbilityTable a;
      a.Id = 200 + k;
      a.StringId = "CA_10000" + std::to_string(k);
      rows.Ability.push_back(a);
    }
    UseRows(rows);
    F().Number = 100;
    G().CharacterMoveTimeScale = FP::_1;
    auto& c = Battle();
    c.TargetEntities = F().AllocateList<EntityRef>(8);
    c.checkedEnemies = F().AllocateHashSet<EntityRef>(8);
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
      const EntityRef holder = F().Create();
      PlayerSkill skills;
      skills.PlayerSkillDataList = F().AllocateList<EntityRef>(8);
      F().Add(holder, skills);
      G().PlayerSkillArray[slot] = holder;
    }
  }

  static std::shared_ptr<fw::Schema> MakeWeaponSchema() {
    auto schema = MakeSchema();
    AddSkillComponents(*schema);
    return schema;
  }

  BattleSectionComponent& Battle() { return F().Section<BattleSectionComponent>(); }
  MoveSectionComponent& Move() { return F().Section<MoveSectionComponent>(); }
  const WeaponKind& Weapon(int k) { return *F().FindAsset<WeaponKind>("Resources/AssetObject/Weapon/" + WeaponName(k)); }

  // Slot 0 plays weapon k, aiming from its position towards `towards`.
  void Play(int k, FPVector2 towards, ECharacterState state = ECharacterState::Attack) {
    G().PlayerTurn = 0;
    Stats(0).WeaponId = k;
    auto& hero = Hero(0);
    const FPVector2 at = F().Get<fw::Transform2D>(HeroEntity(0)).Position;
    hero.StartPos = at;
    hero.NextPos = towards;
    hero.CurDistance = FPVector2::Distance(at, towards);
    hero.MCharacterState = state;
    hero.IsSkillState = state == ECharacterState::SkillAttack;
  }

  // An entry of the weapon's active skill (kind Active) or passive ability.
  PlayerSkillData& AddSkill(int k, bool active) {
    const EntityRef e = F().Create();
    PlayerSkillData d;
    d.StringId = fw::String64(active ? "WST_00000" + std::to_string(k) : "CA_10000" + std::to_string(k));
    d.MPlayerRef = PlayerRef::FromSlot(0);
    d.MPlayerSkillType = active ? EPlayerSkillType::Active : EPlayerSkillType::Passive;
    F().Add(e, d);
    auto& holder = F().Get<PlayerSkill>(G().PlayerSkillArray[0]);
    F().ResolveList(holder.PlayerSkillDataList).Add(e);
    return F().Get<PlayerSkillData>(e);
  }

  void SetTargets(const std::vector<EntityRef>& targets) {
    auto list = F().ResolveList(Battle().TargetEntities);
    list.Clear();
    for (const EntityRef t : targets) list.Add(t);
  }

  // The events of one tick, kept with the tick number.
  struct Tick {
    int Number = 0;
    bool Done = false;
    std::vector<EventEnemyHitWeaponAttack> Hits;
    std::vector<EventEnemyTakeDamage> Damage;
    std::vector<EventEnemyHitCount> HitCounts;
    std::vector<EventSpawnActiveSkillEffect> Effects;
    std::vector<std::int32_t> Haptics;
  };

  // Steps `play` once per tick until it is done (at most `limit` ticks).
  std::vector<Tick> Run(const std::function<bool()>& play, int limit = 600) {
    std::vector<Tick> ticks;
    for (int n = 0; n < limit; ++n) {
      F().BeginStep(nullptr);
      Tick t;
      t.Number = F().Number;
      t.Done = play();
      t.Hits = Events<EventEnemyHitWeaponAttack>();
      t.Damage = Events<EventEnemyTakeDamage>();
      t.HitCounts = Events<EventEnemyHitCount>();
      t.Effects = Events<EventSpawnActiveSkillEffect>();
      t.Haptics = Haptics();
      F().EndStep();
      ticks.push_back(t);
      F().Number += 1;
      if (t.Done) break;
    }
    return ticks;
  }

  // Frames a timer of that many seconds runs.
  int FramesOf(FP seconds) { return FrameTimer::FromSeconds(F(), seconds).TargetFrame - F().Number; }
};

}  // namespace bc::sim::family_test
