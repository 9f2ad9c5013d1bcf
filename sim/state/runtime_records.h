#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/record_enums.h"
#include "platform/core/json.h"

namespace bc::sim {

// A reference to an authored asset by its path in the asset store; empty
// refers to nothing.
struct AssetRef {
  std::string Path;
  bool IsEmpty() const { return Path.empty(); }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

// One battle's configuration, the same on both devices and fixed for the
// whole battle. Carried as a JSON object keyed by field name.
struct RuntimeConfig {
  std::int32_t Seed = 0;
  AssetRef Map;
  AssetRef SimulationConfig;
  AssetRef SystemsConfig;  // empty: the default system list
  data::EGameMode gameModeId{};
  std::int32_t stageIndex = 0;

  core::Json ToJson() const;
  // Missing keys keep their defaults, unknown keys are ignored; a field of
  // the wrong kind raises FormatException.
  static RuntimeConfig FromJson(const core::Json& json);
  friend bool operator==(const RuntimeConfig&, const RuntimeConfig&) = default;
};

// One player's record, sent by that player's device when it joins. Carried
// as a JSON object keyed by field name.
struct RuntimePlayer {
  // A peer's lists are cut to this many entries before they are stored.
  static constexpr std::size_t kMaxListEntries = 256;

  AssetRef PlayerAvatar;
  std::string playerNickname;
  std::string uuid;
  std::int32_t weaponId = 0;
  std::int32_t weaponLevel = 0;
  std::int32_t modeIdx = 0;
  std::vector<std::int32_t> upgradeIdList;
  std::vector<std::int32_t> masteryKeyList;
  std::vector<std::int32_t> masteryValueList;
  bool isTutorial = false;

  core::Json ToJson() const;
  // As RuntimeConfig::FromJson; a list longer than kMaxListEntries raises
  // FormatException rather than being stored.
  static RuntimePlayer FromJson(const core::Json& json);
  friend bool operator==(const RuntimePlayer&, const RuntimePlayer&) = default;
};

}  // namespace bc::sim
