/*
 * Drives the battle from section to section: the first tick creates the section entity and enters
 * the opening section, and each tick turns the TurnSection global into one update signal for the
 * matching section system. Sections hand over by changing that global, so the dispatcher keeps no
 * state.
 */
#include "sim/sections/turn_system.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "sim/sections/turn_sections.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

void TurnSystem::OnInit(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  // Sections keep their state in components on this entity, so it has to exist before the first
  // one is entered.
  b.CreateSectionEntity();
  b.MoveSection(EGameTurnSection::GameStartSection);
}

void TurnSystem::Update(fw::Frame& f) {
  // Read once per tick: a section entered during an update gets its first update on the next tick.
  switch (BattleFrame::Of(f).Globals().TurnSection) {
#define BC_SIM_UPDATE_SECTION_(Component, Name)                                                        \
  case EGameTurnSection::Name:                                                                         \
    f.Signal<ISignalOn##Name##_Update>([&f](ISignalOn##Name##_Update& s) { s.On##Name##_Update(f); }); \
    break;
    BC_SIM_SECTION_COMPONENTS(BC_SIM_UPDATE_SECTION_)
#undef BC_SIM_UPDATE_SECTION_
    default:
      break;
  }
}

void AddTurnSectionSystems(BattleSystems& systems) {
  std::vector<std::unique_ptr<fw::SystemBase>> ours;
  ours.push_back(std::make_unique<BattleSection>());
  ours.push_back(std::make_unique<EnemyBattleSection>());
  ours.push_back(std::make_unique<SpawnSection>());
  ours.push_back(std::make_unique<BeforeMoveSection>());
  ours.push_back(std::make_unique<ControlSection>());
  ours.push_back(std::make_unique<GameStartSection>());
  ours.push_back(std::make_unique<MoveSection>());
  ours.push_back(std::make_unique<StartTurnSection>());
  ours.push_back(std::make_unique<EnemyStartTurnSection>());
  ours.push_back(std::make_unique<TimeOutSection>());
  const auto& order = SectionSystemOrder();
  systems.Sections.resize(order.size());
  for (auto& system : ours) {
    // Name() is the key, so each class name must match an entry of SectionSystemOrder(); the push
    // order above does not matter.
    const auto at = std::find(order.begin(), order.end(), system->Name());
    systems.Sections[static_cast<std::size_t>(at - order.begin())] = std::move(system);
  }
  systems.Turn = std::make_unique<TurnSystem>();
}

}  // namespace bc::sim
