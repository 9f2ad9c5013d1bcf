/*
 * Implements the operations that the battle's rules share on top of the framework's frame: who is
 * playing, hero stats and damage, stage setup and cleanup, quest counters, results and the turn
 * cycle. State is read from and written to the globals and components in the frame, while table
 * knowledge and stat totals come from BattleRules::Current(). Outcomes leave as events, and a turn
 * section is entered by raising its signal. PlayerTurn is the slot index that ties the current
 * player, hero and weapon stats together. CreateSectionEntity has to run before Section<T>() is
 * used, since that reads the entity stored here.
 */
#include "sim/state/battle_frame.h"

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"
#include "sim/state/signals.h"

namespace bc::sim {
namespace {

// Player numbers start at 1 while slots start at 0. With two slots, numbers 1 and 2 pass, and 0
// and 3 do not.
bool IsBattleSlot(PlayerRef p) { return p.Number >= 1 && p.Number <= kPlayerSlots; }

}  // namespace

// Reached from Of only when the frame's exact type is not BattleFrame. The dynamic_cast still
// accepts types derived from it, and anything else throws.
BattleFrame& BattleFrame::OfDerived(fw::Frame& f) {
  auto* battle = dynamic_cast<BattleFrame*>(&f);
  if (battle == nullptr) throw core::InvalidOperationException("the frame is not a battle frame");
  return *battle;
}

EntityRef BattleFrame::GetCurrentCharacterEntity() const {
  const auto& g = Globals();
  return g.Characters[g.PlayerTurn];
}

PlayerRef BattleFrame::GetCurrentPlayerRef() const {
  const auto& g = Globals();
  const PlayerRef p = g.Players[g.PlayerTurn];
  if (p.IsValid()) return p;
  // The current slot is empty here, so its player is worked out from the filled one. With
  // PlayerTurn 1 and only player 1 present, the result is player 2, although Players[1] holds no
  // valid reference. With both slots empty the result is none.
  for (const PlayerRef filled : g.Players) {
    if (filled.IsValid()) return GetOtherPlayerRef(filled);
  }
  return PlayerRef::None();
}

PlayerRef BattleFrame::GetNextPlayerRef() const {
  const auto& g = Globals();
  // The modulo wraps the turn: after slot 1 comes slot 0.
  const PlayerRef p = g.Players[(g.PlayerTurn + 1) % kPlayerSlots];
  if (p.IsValid()) return p;
  for (const PlayerRef filled : g.Players) {
    if (filled.IsValid()) return GetOtherPlayerRef(filled);
  }
  return PlayerRef::None();
}

PlayerRef BattleFrame::GetOtherPlayerRef(PlayerRef p) const {
  // C++ keeps the sign of the left operand in %, so the slot count is added and the modulo taken
  // again to stay in range. Slot 1 gives 0, slot -1 gives 0 and slot -2 gives 1.
  const int slot = ((p.Slot() + 1) % kPlayerSlots + kPlayerSlots) % kPlayerSlots;
  return PlayerRef::FromSlot(slot);
}

EntityRef BattleFrame::GetCharacterEntity(PlayerRef p) const {
  const auto& g = Globals();
  if (!p.IsValid()) {
    // The loop has no break, so the last filled slot decides. With both filled, p ends as player
    // 1; with only player 1 present, it ends as player 2.
    for (const PlayerRef filled : g.Players) {
      if (filled.IsValid()) p = GetOtherPlayerRef(filled);
    }
  }
  // Checked after the replacement, because p may still be none or out of range, and it is about to
  // index Characters.
  if (!IsBattleSlot(p)) return EntityRef::None();
  return g.Characters[p.Slot()];
}

const Input& BattleFrame::GetPlayerInput(PlayerRef p) const { return Frame::GetPlayerInput<Input>(p.Slot()); }

// The record is parsed from JSON on each call and returned as a separate object. Callers that need
// several fields do better to keep the result.
std::optional<sim::RuntimePlayer> BattleFrame::GetPlayerData(PlayerRef p) const {
  const core::Json* json = Frame::RuntimePlayer(p.Slot());
  if (json == nullptr) return std::nullopt;
  return sim::RuntimePlayer::FromJson(*json);
}

PlayerWeaponStat BattleFrame::GetCurPlayerWeaponStat() const {
  const auto& g = Globals();
  return g.PlayerWeaponStats[g.PlayerTurn];
}

// Only announces the change; nothing in the frame's state records it. An entity without a
// CharacterModel raises no event.
void BattleFrame::SetCharacterGhost(EntityRef hero, bool active) {
  const auto* model = TryGet<CharacterModel>(hero);
  if (model == nullptr) return;
  RaiseEvent(EventCharacterGhost{model->MPlayerRef, model->MEntityRef, active});
}

// The setting is kept in the model's IsWaitingTurn flag, so other code that writes that flag
// changes it as well.
void BattleFrame::SetCharacterIgnoreDamage(EntityRef hero, bool active) {
  if (auto* model = TryGet<CharacterModel>(hero)) model->IsWaitingTurn = active;
}

FP BattleFrame::GetTotalStat(PlayerRef p, ETotalStat stat) { return BattleRules::Current().GetTotalStat(*this, p, stat); }

DamageInfo BattleFrame::GetCurPlayerDamageInfo(bool isSkill) {
  const PlayerRef player = Globals().Players[Globals().PlayerTurn];
  // Drawn on every call, critical or not, so each call moves the frame's generator on. An extra
  // call, even just to show a number, would change later random results.
  const FP roll = RNG.NextInclusive();
  const bool critical = roll <= GetTotalStat(player, ETotalStat::CriticalRate);
  const FP factor = critical ? GetTotalStat(player, ETotalStat::CriticalDamage) : FP::_1;
  DamageInfo info;
  info.IsCritical = critical;
  // An attack of 50 with a critical damage of 1.5 gives 75 on a critical hit and 50 otherwise. The
  // skill flag changes only the base stat; rate and factor are the same for both.
  info.DamageValue = GetTotalStat(player, isSkill ? ETotalStat::SkillAttack : ETotalStat::Attack) * factor;
  return info;
}

FP BattleFrame::MoveDeltaTime() const {
  const auto& g = Globals();
  // FP products are rounded, so grouping the factors differently could change the last digits of
  // the movement.
  return (g.CharacterMoveTimeScale * DeltaTime) * g.CurCurveT;
}

bool BattleFrame::IsLastStage() {
  const auto& g = Globals();
  // The test is for equality: with 10 stages it holds at StageTurn 10 but not at 11.
  return g.StageTurn == BattleRules::Current().StageCount(g.ModeId);
}

// True when the rules find no boss enemy, not when all enemies are bosses.
bool BattleFrame::CheckAllBoss() { return !BattleRules::Current().AnyBossEnemy(*this); }

void BattleFrame::BossStage_RemoveAllEnemyAndProjectile() {
  auto& rules = BattleRules::Current();
  auto positionOf = [this](EntityRef e) {
    const auto* t = TryGet<fw::Transform2D>(e);
    return t != nullptr ? t->Position : FPVector2::Zero();
  };
  if (TryResolveList(Globals().SpawnEnemyList)) {
    auto enemies = ResolveList(Globals().SpawnEnemyList);
    // Walks a copy, so changes to the list while entities are destroyed do not disturb the loop.
    // Entities skipped below are not destroyed, but they still drop out of the list when it is
    // cleared.
    for (const EntityRef e : enemies.ToVector()) {
      if (!Exists(e) || !rules.IsLivingEnemy(*this, e)) continue;
      // The event comes before Destroy because the position is read from the entity's own
      // transform.
      RaiseEvent(EventSpawnSummonEffect{positionOf(e)});
      Destroy(e);
    }
    enemies.Clear();
  }
  if (TryResolveList(Globals().SpawnProjectileList)) {
    auto projectiles = ResolveList(Globals().SpawnProjectileList);
    for (const EntityRef e : projectiles.ToVector()) {
      if (!Exists(e)) continue;
      // An entity without a projectile index is neither announced nor destroyed.
      const auto idx = rules.ProjectileIdx(*this, e);
      if (!idx) continue;
      RaiseEvent(EventProjectileHit{*idx, positionOf(e)});
      Destroy(e);
    }
    projectiles.Clear();
  }
}

void BattleFrame::PlaceHeroes(bool tutorial) {
  auto& g = Globals();
  for (int i = 0; i < kPlayerSlots; ++i) {
    const EntityRef hero = GetCharacterEntity(g.Players[i]);
    // Integer division places the heroes on either side of the centre: slot 0 gives -(0 + 2) / 2 =
    // -1 and slot 1 gives 3 / 2 = 1.
    const int x = i % 2 == 0 ? -(i + 2) / 2 : (i + 2) / 2;
    if (auto* t = TryGet<fw::Transform2D>(hero)) t->Teleport(Number, FPVector2(FP(x), FP::_0));
    if (tutorial) RaiseEvent(EventPlayBgm{0});
    RaiseEvent(EventSendPlayerInfo{g.Players[i], hero, g.PlayerWeaponStats[i]});
  }
}

void BattleFrame::StartStage() {
  // Runs first so that the player info events are raised before the stage start event.
  PlaceHeroes(false);
  RaiseEvent(EventCrossFadeBgm{0});
  RaiseEvent(EventSendStageStart{RaisingFrame{this}, 2});
}

void BattleFrame::StartTutorialStage() { PlaceHeroes(true); }

void BattleFrame::AddQuestData(PlayerRef p, FP value, data::EQuestType type) {
  using data::EQuestType;
  if (!IsBattleSlot(p)) {
    Log(fw::LogLevel::Error, core::Format("AddQuestData for player {0}, who has no battle slot", p.Number));
    return;
  }
  auto& q = Globals().PlayerQuestStats[p.Slot()];
  // The switch only selects the counter, which leaves one place for the addition and one for
  // unknown types. A new quest type needs a case here and a field in CreateGameResult.
  FP* counter = nullptr;
  switch (type) {
    case EQuestType::NormalKillCount: counter = &q.NormalKillCount; break;
    case EQuestType::BossKillCount: counter = &q.BossKillCount; break;
    case EQuestType::PerfectAttackCount: counter = &q.PerfectAttackCount; break;
    case EQuestType::MoveMeter: counter = &q.MoveMeter; break;
    case EQuestType::WaveClearWithAlly: counter = &q.WaveClearWithAlly; break;
    case EQuestType::AbilityGetCount_Attack: counter = &q.AbilityGetCount_Attack; break;
    case EQuestType::AbilityGetCount_Defense: counter = &q.AbilityGetCount_Defense; break;
    case EQuestType::AbilityGetCount_Utility: counter = &q.AbilityGetCount_Utility; break;
    case EQuestType::PassiveSkillCount: counter = &q.PassiveSkillCount; break;
    case EQuestType::ActiveSkillCount: counter = &q.ActiveSkillCount; break;
    case EQuestType::CriticalDamageAmount: counter = &q.CriticalDamageAmount; break;
    case EQuestType::ActiveSkillDamageAmount: counter = &q.ActiveSkillDamageAmount; break;
    case EQuestType::PassiveSkillDamageAmount: counter = &q.PassiveSkillDamageAmount; break;
    case EQuestType::NormalAttackDamageAmount: counter = &q.NormalAttackDamageAmount; break;
    case EQuestType::HealAmount: counter = &q.HealAmount; break;
    case EQuestType::AttackCount: counter = &q.AttackCount; break;
    case EQuestType::Ocean_ManaSupportAmount: counter = &q.Ocean_ManaSupportAmount; break;
    case EQuestType::Ocean_PassiveFailManaAmount: counter = &q.Ocean_PassiveFailManaAmount; break;
    case EQuestType::Elec_ChainKillCount: counter = &q.Elec_ChainKillCount; break;
    case EQuestType::Elec_ChainHitCount: counter = &q.Elec_ChainHitCount; break;
    case EQuestType::Oni_ActiveSkillStunCount: counter = &q.Oni_ActiveSkillStunCount; break;
    case EQuestType::Oni_HealByShield: counter = &q.Oni_HealByShield; break;
    default: break;
  }
  // Types without a counter are logged and their value is dropped.
  if (counter == nullptr) {
    Log(fw::LogLevel::Error, core::EnumToString(type) + "No Key");
    return;
  }
  *counter += value;
}

GameResult BattleFrame::CreateGameResult(PlayerRef p, GameResultType type) const {
  GameResult r;
  r.Frame = Number;
  const auto& g = Globals();
  // The slot test has to come first, since PlayData is indexed by it. A dummy or a player without
  // a slot gets a loss whatever `type` says, with only the frame number and result type filled in.
  if (!IsBattleSlot(p) || g.PlayData[p.Slot()].IsDummy) {
    r.resultType = GameResultType::Lose;
    return r;
  }
  const int slot = p.Slot();
  const auto& play = g.PlayData[slot];
  const auto& q = g.PlayerQuestStats[slot];
  r.playerRef = p;
  r.uuid = play.Uuid.ToString();
  r.lastWave = play.LastWave;
  r.resultType = type;
  r.WeaponId = g.PlayerWeaponStats[slot].WeaponId;
  r.ModeId = g.ModeId;
  // The counters stay FP during the battle and become integers only here, so fractional amounts
  // can add up first.
  r.NormalKillCount = q.NormalKillCount.AsInt();
  r.BossKillCount = q.BossKillCount.AsInt();
  r.PerfectAttackCount = q.PerfectAttackCount.AsInt();
  r.MoveMeter = q.MoveMeter.AsInt();
  r.WaveClearWithAlly = q.WaveClearWithAlly.AsInt();
  r.AbilityGetCount_Attack = q.AbilityGetCount_Attack.AsInt();
  r.AbilityGetCount_Defense = q.AbilityGetCount_Defense.AsInt();
  r.AbilityGetCount_Utility = q.AbilityGetCount_Utility.AsInt();
  r.PassiveSkillCount = q.PassiveSkillCount.AsInt();
  r.ActiveSkillCount = q.ActiveSkillCount.AsInt();
  r.CriticalDamageAmount = q.CriticalDamageAmount.AsInt();
  r.ActiveSkillDamageAmount = q.ActiveSkillDamageAmount.AsInt();
  r.PassiveSkillDamageAmount = q.PassiveSkillDamageAmount.AsInt();
  r.NormalAttackDamageAmount = q.NormalAttackDamageAmount.AsInt();
  r.HealAmount = q.HealAmount.AsInt();
  r.AttackCount = q.AttackCount.AsInt();
  r.Ocean_ManaSupportAmount = q.Ocean_ManaSupportAmount.AsInt();
  r.Ocean_PassiveFailManaAmount = q.Ocean_PassiveFailManaAmount.AsInt();
  r.Elec_ChainKillCount = q.Elec_ChainKillCount.AsInt();
  r.Elec_ChainHitCount = q.Elec_ChainHitCount.AsInt();
  r.Oni_ActiveSkillStunCount = q.Oni_ActiveSkillStunCount.AsInt();
  r.Oni_HealByShield = q.Oni_HealByShield.AsInt();
  return r;
}

void BattleFrame::MoveSection(EGameTurnSection id) {
  switch (id) {
// Expands to one case per entry of the section list. An entry named SpawnSection raises
// ISignalOnSpawnSection_Init and calls OnSpawnSection_Init, so the enum value, interface and
// method must share the name.
#define BC_SIM_ENTER_SECTION_(Component, Name)                                                      \
  case EGameTurnSection::Name:                                                                      \
    Signal<ISignalOn##Name##_Init>([this](ISignalOn##Name##_Init& s) { s.On##Name##_Init(*this); }); \
    break;
    BC_SIM_SECTION_COMPONENTS(BC_SIM_ENTER_SECTION_)
#undef BC_SIM_ENTER_SECTION_
    default:
      break;
  }
}

// GameStartSection leads into the cycle but follows no section, so it is not repeated.
// EndTurnSection closes the loop back to StartTurnSection. Sections that fall to the default have
// to be left through MoveSection.
EGameTurnSection BattleFrame::SuccessorOf(EGameTurnSection current) {
  using S = EGameTurnSection;
  switch (current) {
    case S::GameStartSection: return S::StartTurnSection;
    case S::StartTurnSection: return S::SpawnSection;
    case S::SpawnSection: return S::EnemyStartTurnSection;
    case S::EnemyStartTurnSection: return S::BeforeMoveSection;
    case S::BeforeMoveSection: return S::ControlSection;
    case S::ControlSection: return S::MoveSection;
    case S::MoveSection: return S::BattleSection;
    case S::BattleSection: return S::EnemyBattleSection;
    case S::EnemyBattleSection: return S::LevelUpSection;
    case S::LevelUpSection: return S::SelectAbilitySection;
    case S::SelectAbilitySection: return S::EndTurnSection;
    case S::EndTurnSection: return S::StartTurnSection;
    default: return S::None;
  }
}

void BattleFrame::NextSection(EGameTurnSection current) {
  const EGameTurnSection next = SuccessorOf(current);
  if (next != EGameTurnSection::None) MoveSection(next);
}

// The same section list drives the components added here and the cases in MoveSection, so a new
// entry reaches both. A second call would make another entity and point the globals at it, leaving
// the first one in the frame.
EntityRef BattleFrame::CreateSectionEntity() {
  const EntityRef e = Create();
#define BC_SIM_ADD_SECTION_COMPONENT_(Component, Name) Add<Component>(e);
  BC_SIM_SECTION_COMPONENTS(BC_SIM_ADD_SECTION_COMPONENT_)
#undef BC_SIM_ADD_SECTION_COMPONENT_
  Globals().SectionEntity = e;
  return e;
}

}  // namespace bc::sim
