#pragma once

#include <optional>
#include <typeinfo>

#include "data/tables/record_enums.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/sections/section_components.h"
#include "sim/state/components.h"
#include "sim/state/game_result.h"
#include "sim/state/globals.h"
#include "sim/state/input.h"
#include "sim/state/records.h"
#include "sim/state/runtime_records.h"
#include "sim/state/state_enums.h"

namespace bc::sim {

// The battle's frame: the framework's frame with the shared game operations.
// It holds no data of its own; everything is in the frame's storage.
class BattleFrame : public fw::Frame {
 public:
  using fw::Frame::Frame;

  // The battle frame behind a framework frame; the battle's simulation makes
  // only battle frames, anything else is a programmer error.
  // Inline and without a dynamic_cast for the frames the battle makes: the
  // rules ask for it at every turn.
  static BattleFrame& Of(fw::Frame& f) { return typeid(f) == typeid(BattleFrame) ? static_cast<BattleFrame&>(f) : OfDerived(f); }
  static const BattleFrame& Of(const fw::Frame& f) { return Of(const_cast<fw::Frame&>(f)); }

  _globals_& Globals() { return Global<_globals_>(); }
  const _globals_& Globals() const { return Global<_globals_>(); }

  // ---- players and heroes
  EntityRef GetCurrentCharacterEntity() const;
  PlayerRef GetCurrentPlayerRef() const;
  PlayerRef GetNextPlayerRef() const;
  // The player reference of the other slot: (slot of p + 1) mod 2, plus 1.
  PlayerRef GetOtherPlayerRef(PlayerRef p) const;
  // Characters[slot of p]; none p is replaced as the rules say; none when
  // no slot is filled or p is no battle slot.
  EntityRef GetCharacterEntity(PlayerRef p) const;
  const Input& GetPlayerInput(PlayerRef p) const;
  // The joined player's runtime record, or nothing.
  std::optional<sim::RuntimePlayer> GetPlayerData(PlayerRef p) const;
  PlayerWeaponStat GetCurPlayerWeaponStat() const;
  bool IsValid(EntityRef e) const { return Exists(e); }
  void SetCharacterGhost(EntityRef hero, bool active);
  void SetCharacterIgnoreDamage(EntityRef hero, bool active);
  FP GetTotalStat(PlayerRef p, ETotalStat stat);
  DamageInfo GetCurPlayerDamageInfo(bool isSkill);
  FP MoveDeltaTime() const;

  // ---- stages and bosses
  bool IsLastStage();
  bool CheckAllBoss();
  void BossStage_RemoveAllEnemyAndProjectile();
  void StartStage();
  void StartTutorialStage();

  // ---- counters and result
  void AddQuestData(PlayerRef p, FP value, data::EQuestType type);
  GameResult CreateGameResult(PlayerRef p, GameResultType type) const;

  // ---- turn sections
  // Raises the entry signal of section `id`; any other value does nothing.
  void MoveSection(EGameTurnSection id);
  // Raises the entry signal of the successor of `current` in the cycle; a
  // section without a successor does nothing.
  void NextSection(EGameTurnSection current);
  static EGameTurnSection SuccessorOf(EGameTurnSection current);
  // Creates the section entity with all 18 components and stores it.
  EntityRef CreateSectionEntity();
  template <typename T>
  T& Section() {
    return Get<T>(Globals().SectionEntity);
  }

 private:
  // A frame of a type made from BattleFrame, or the programmer error.
  static BattleFrame& OfDerived(fw::Frame& f);
  void PlaceHeroes(bool tutorial);
};

}  // namespace bc::sim
