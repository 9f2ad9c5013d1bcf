#pragma once

#include "platform/sim_framework/assets/asset_store.h"
#include "sim/statuses/status_base.h"

namespace bc::sim {

// S_000001: a stun on an enemy, ended when its count reaches exactly 0.
class S_000001 : public StatusBase {
 public:
  void OnAdded(fw::Frame& f, StatusEntry& e) const override;
  void UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const override;
  void OnRemoved(fw::Frame& f, StatusEntry& e) const override;
};

// S_000002: the holder's skill-attack rate is raised until the end of a
// turn of the holder in which its skill attack has ended.
class S_000002 : public StatusBase {
 public:
  void OnAdded(fw::Frame& f, StatusEntry& e) const override;
  void OnRefreshed(fw::Frame& f, StatusEntry& e, FP previousValue) const override;
  void UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const override;
  void OnRemoved(fw::Frame& f, StatusEntry& e) const override;
};

// S_000003: mana before each of the holder's turns, a share of its maximum.
class S_000003 : public StatusBase {
 public:
  void UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const override;
  void OnRemoved(fw::Frame& f, StatusEntry& e) const override;
};

// S_000004: the holder's attack rate is raised for a number of turns.
class S_000004 : public StatusBase {
 public:
  void OnAdded(fw::Frame& f, StatusEntry& e) const override;
  void OnRefreshed(fw::Frame& f, StatusEntry& e, FP previousValue) const override;
  void UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const override;
  void OnRemoved(fw::Frame& f, StatusEntry& e) const override;
};

// S_000005: behaves as S_000004 (a second kind so both can be held).
class S_000005 : public S_000004 {};

// S_000006: an enemy takes more damage for a number of turns.
class S_000006 : public StatusBase {
 public:
  void OnAdded(fw::Frame& f, StatusEntry& e) const override;
  void UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const override;
  void OnRemoved(fw::Frame& f, StatusEntry& e) const override;
};

// Registers the six kinds under their class names, so content files
// {"type": "S_000001"} build them.
void RegisterStatusAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
