/*
 * Implements the actions that section assets name in their action lists, and registers the readers
 * that build those assets from JSON. Each Operations table pairs an action name with a method, and
 * a method returns true once its action is done, which lets SectionPatterns::RunActions move its
 * cursor on. Spawn actions are handed by name to the installed SectionRules, while the other
 * actions here go through PlayTimed with the SectionTimer of their own section component. The
 * methods are const, so progress is kept in the frame and not in the asset.
 */
#include <array>

#include "sim/sections/levelup_experience.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_rules.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// T must offer ReadActions and derive from fw::AssetObject, because the unique_ptr<T> is converted
// to the base pointer on return. Each instantiation is a plain function that can be handed to
// RegisterType.
template <typename T>
std::unique_ptr<fw::AssetObject> ReadSectionData(const core::Json& body) {
  auto asset = std::make_unique<T>();
  asset->ReadActions(body);
  return asset;
}

// Fills a PlayTimed callback when an action has no work to do there.
void Nothing() {}

}  // namespace

// ---- spawn

std::span<const SectionOperationEntry<SpawnSectionData>> SpawnSectionData::Operations() {
  using S = SpawnSectionData;
  // The same names are passed on by the inline methods in the header, so renaming an action means
  // changing the table, that string, the asset data and the rules that play it. Static storage
  // keeps the returned span valid after the call.
  static constexpr std::array<SectionOperationEntry<S>, 9> kTable{{
      {"MoveToCenter", &S::MoveToCenter},
      {"MoveToCenter_BossStage", &S::MoveToCenter_BossStage},
      {"SetNextStagePattern", &S::SetNextStagePattern},
      {"SetNextBossStagePattern", &S::SetNextBossStagePattern},
      {"AlertSpawnPoint", &S::AlertSpawnPoint},
      {"RemoveNotify", &S::RemoveNotify},
      {"SetEnemyPatternSpawner", &S::SetEnemyPatternSpawner},
      {"SpawnEnemyPattern", &S::SpawnEnemyPattern},
      {"SpawnEnemyNormal", &S::SpawnEnemyNormal},
  }};
  return kTable;
}

// An empty optional comes from the default rules or from a spawner that has no such action, and
// counts as done. Mapping it to false would leave the cursor of RunActions on this action, and the
// spawn section would not end.
bool SpawnSectionData::Spawn(fw::Frame& f, std::string_view name) const {
  return SectionRules::Current().PlaySpawnAction(f, *this, name).value_or(true);
}

void SpawnSectionData::SetStagePattern(fw::Frame& f, int wave) const { SectionRules::Current().SetStagePattern(f, *this, wave); }

// ---- before move

std::span<const SectionOperationEntry<BeforeMoveSectionData>> BeforeMoveSectionData::Operations() {
  using S = BeforeMoveSectionData;
  static constexpr std::array<SectionOperationEntry<S>, 2> kTable{{{"ShowTurnAlert", &S::ShowTurnAlert}, {"MoveToTarget", &S::MoveToTarget}}};
  return kTable;
}

bool BeforeMoveSectionData::ShowTurnAlert(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  return PlayTimed(
      f, "ShowTurnAlert", b.Section<BeforeMoveSectionComponent>().SectionTimer,
      [&] {
        auto& g = b.Globals();
        const PlayerRef player = b.GetCurrentPlayerRef();
        EventSendCurrentTurnPlayer event;
        event.f = RaisingFrame{&f};
        event.CurrentPlayer = player;
        event.CurrentEntity = b.GetCharacterEntity(player);
        // Carries StageTurn as it stands, the counter that StartTurnSection raises, and not a
        // number of turns remaining.
        event.LeftStageTurn = FP(g.StageTurn);
        // A slot outside the range would index past PlayerWeaponStats, so the event then keeps its
        // default weapon stats and is raised all the same.
        if (player.Slot() >= 0 && player.Slot() < kPlayerSlots) event.CurPlayerWeaponStat = g.PlayerWeaponStats[player.Slot()];
        f.RaiseEvent(event);
      },
      Nothing);
}

bool BeforeMoveSectionData::MoveToTarget(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  return PlayTimed(
      f, "MoveToTarget", b.Section<BeforeMoveSectionComponent>().SectionTimer,
      [&] { f.RaiseEvent(EventMoveCameraToEntity{.TargetEntityRef = b.GetCurrentCharacterEntity()}); }, Nothing);
}

// ---- level-up and selection

std::span<const SectionOperationEntry<LevelUpSectionData>> LevelUpSectionData::Operations() {
  static constexpr std::array<SectionOperationEntry<LevelUpSectionData>, 1> kTable{{{"WaitSeconds", &LevelUpSectionData::WaitSeconds}}};
  return kTable;
}

// With Nothing for both callbacks the action changes nothing itself and just holds the section
// until PlayTimed reports done.
bool LevelUpSectionData::WaitSeconds(fw::Frame& f) const {
  return PlayTimed(f, "WaitSeconds", BattleFrame::Of(f).Section<LevelUpSectionComponent>().SectionTimer, Nothing, Nothing);
}

std::span<const SectionOperationEntry<SelectAbilitySectionData>> SelectAbilitySectionData::Operations() {
  static constexpr std::array<SectionOperationEntry<SelectAbilitySectionData>, 1> kTable{
      {{"DelaySelectEnd", &SelectAbilitySectionData::DelaySelectEnd}}};
  return kTable;
}

// SelectAbilitySection plays its first listed action after a completed choice; a selection that
// times out moves on without it.
bool SelectAbilitySectionData::DelaySelectEnd(fw::Frame& f) const {
  return PlayTimed(f, "DelaySelectEnd", BattleFrame::Of(f).Section<SelectAbilitySectionComponent>().SectionTimer, Nothing, Nothing);
}

bool SelectAbilitySectionData::IsCanMoreLevelUp(fw::Frame& f) const {
  return LevelUpExperience::HasLevelUp(f);
}

// ---- result

std::span<const SectionOperationEntry<ResultSectionData>> ResultSectionData::Operations() {
  using S = ResultSectionData;
  static constexpr std::array<SectionOperationEntry<S>, 2> kTable{
      {{"ZoomInAndSlowCharacter", &S::ZoomInAndSlowCharacter}, {"ZoomeOutAndShowClearEffect", &S::ZoomeOutAndShowClearEffect}}};
  return kTable;
}

bool ResultSectionData::ZoomInAndSlowCharacter(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  return PlayTimed(
      f, "ZoomInAndSlowCharacter", b.Section<ResultSectionComponent>().SectionTimer,
      [&] {
        auto& g = b.Globals();
        f.RaiseEvent(EventCameraBossClear{.IsActive = true, .TargetPosition = g.BossClearPos});
        // CurCurveT mirrors the frame's time scale, so the two are set together. Both stay at 0.3
        // after this action is done, until other code sets them back.
        g.CurCurveT = Tools::ConvertToFP(0.3f);
        f.SetTimeScale(g.CurCurveT);
      },
      Nothing);
}

bool ResultSectionData::ZoomeOutAndShowClearEffect(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  return PlayTimed(
      f, "ZoomeOutAndShowClearEffect", b.Section<ResultSectionComponent>().SectionTimer,
      [&] {
        auto& g = b.Globals();
        f.RaiseEvent(EventCameraBossClear{.IsActive = false, .TargetPosition = g.BossClearPos});
        g.CurCurveT = FP::_1;
        f.SetTimeScale(FP::_1);
        // The hero's skill end and an animation speed of 1 are raised along with the restored time
        // scale, so the hero leaves the slowed state together with the frame.
        const EntityRef hero = b.GetCurrentCharacterEntity();
        f.RaiseEvent(EventCharacterSkillEnd{.CharacterEntityRef = hero});
        f.RaiseEvent(EventSetAnimSpeed{.TargetRef = hero, .AnimSpeed = FP::_1});
      },
      Nothing);
}

// ---- registration

void RegisterSectionDataTypes(fw::AssetStore& store) {
// Keys each reader by the class's own kClassName, so a new section class without extra fields
// needs just one more line below.
#define BC_SIM_REGISTER_SECTION_DATA_(Name) store.RegisterType(std::string(Name::kClassName), ReadSectionData<Name>);
  BC_SIM_REGISTER_SECTION_DATA_(GameStartSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(StartTurnSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(EnemyStartTurnSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(BeforeMoveSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(ControlSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(MoveSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(BattleSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(EnemyBattleSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(LevelUpSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(SelectAbilitySectionData)
  BC_SIM_REGISTER_SECTION_DATA_(EndTurnSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(TimeOutSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(ResultSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(MoveTutorialSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(AttackTutorialSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(SkillTutorialSectionData)
  BC_SIM_REGISTER_SECTION_DATA_(EndTutorialSectionData)
#undef BC_SIM_REGISTER_SECTION_DATA_
  store.RegisterType(std::string(SpawnSectionData::kClassName), [](const core::Json& body) -> std::unique_ptr<fw::AssetObject> {
    // SpawnSectionData has its own reader because it holds a field besides its actions. The lambda
    // spells out its return type, since the deduced one would be unique_ptr<SpawnSectionData>.
    auto asset = std::make_unique<SpawnSectionData>();
    asset->ReadActions(body);
    // Without the key the value is 0, meaning no pause.
    asset->delayTimeMonsterAlert = body.value("delayTimeMonsterAlert", 0.0f);
    return asset;
  });
}

}  // namespace bc::sim
