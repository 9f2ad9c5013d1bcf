/*
 * Turns a battle's configuration and a player's record into JSON objects and back. ToJson writes
 * every field under a fixed key. FromJson first insists on an object, then overwrites a default
 * record key by key through the small readers below; a failing read throws, so the caller never
 * gets a half-filled record.
 */
#include "sim/state/runtime_records.h"

#include "platform/core/errors.h"
#include "sim/state/json_fields.h"

namespace bc::sim {
namespace {

template <typename T>
void Read(const core::Json& json, const char* key, T& out) {
  ReadJsonField(json, "runtime record", key, out);
}

void ReadAsset(const core::Json& json, const char* key, AssetRef& out) { Read(json, key, out.Path); }

void ReadList(const core::Json& json, const char* key, std::vector<std::int32_t>& out) {
  // The length is checked before Read, so an oversized list is refused without being copied into
  // out: 256 entries pass, 257 throw. A missing key or a value that is no array skips this check
  // and is left to Read.
  if (json.is_object()) {
    auto it = json.find(key);
    if (it != json.end() && it->is_array() && it->size() > RuntimePlayer::kMaxListEntries) {
      throw core::FormatException(std::string("runtime record list '") + key + "' is too long");
    }
  }
  Read(json, key, out);
}

void RequireObject(const core::Json& json) {
  if (!json.is_object()) throw core::FormatException("a runtime record must be a JSON object");
}

}  // namespace

// The keys must match those in FromJson: a misspelt one raises nothing there, the field just comes
// back as its default.
core::Json RuntimeConfig::ToJson() const {
  core::Json j = core::Json::object();
  j["Seed"] = Seed;
  j["Map"] = Map.Path;
  j["SimulationConfig"] = SimulationConfig.Path;
  j["SystemsConfig"] = SystemsConfig.Path;
  j["gameModeId"] = static_cast<std::int32_t>(gameModeId);
  j["stageIndex"] = stageIndex;
  return j;
}

RuntimeConfig RuntimeConfig::FromJson(const core::Json& json) {
  RequireObject(json);
  RuntimeConfig c;
  Read(json, "Seed", c.Seed);
  ReadAsset(json, "Map", c.Map);
  ReadAsset(json, "SimulationConfig", c.SimulationConfig);
  ReadAsset(json, "SystemsConfig", c.SystemsConfig);
  // Read as a plain number and checked before the cast, so -1 or 256 throws instead of becoming
  // some mode. Only the range is tested; a missing key leaves 0.
  std::int32_t mode = 0;
  Read(json, "gameModeId", mode);
  if (mode < 0 || mode > 255) throw core::FormatException("runtime record field 'gameModeId' is out of range");
  c.gameModeId = static_cast<data::EGameMode>(mode);
  Read(json, "stageIndex", c.stageIndex);
  return c;
}

// Writes lists of any length, though FromJson refuses those above kMaxListEntries.
core::Json RuntimePlayer::ToJson() const {
  core::Json j = core::Json::object();
  j["PlayerAvatar"] = PlayerAvatar.Path;
  j["playerNickname"] = playerNickname;
  j["uuid"] = uuid;
  j["weaponId"] = weaponId;
  j["weaponLevel"] = weaponLevel;
  j["modeIdx"] = modeIdx;
  j["upgradeIdList"] = upgradeIdList;
  j["masteryKeyList"] = masteryKeyList;
  j["masteryValueList"] = masteryValueList;
  j["isTutorial"] = isTutorial;
  return j;
}

RuntimePlayer RuntimePlayer::FromJson(const core::Json& json) {
  RequireObject(json);
  RuntimePlayer p;
  ReadAsset(json, "PlayerAvatar", p.PlayerAvatar);
  Read(json, "playerNickname", p.playerNickname);
  Read(json, "uuid", p.uuid);
  Read(json, "weaponId", p.weaponId);
  Read(json, "weaponLevel", p.weaponLevel);
  Read(json, "modeIdx", p.modeIdx);
  ReadList(json, "upgradeIdList", p.upgradeIdList);
  ReadList(json, "masteryKeyList", p.masteryKeyList);
  ReadList(json, "masteryValueList", p.masteryValueList);
  Read(json, "isTutorial", p.isTutorial);
  return p;
}

}  // namespace bc::sim
