/*
 * Registers the EnemyModel component with the schema, along with a hook that empties its lists on
 * removal and a hook that fills it from an entity template. Template numbers pass through two
 * strict readers that throw instead of converting. Scalar fields the template leaves out keep the
 * values they had.
 */
#include "sim/enemies/enemy_model.h"

#include <cstdint>

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::sim {
namespace {

// The stored integer is the raw value with 16 fractional bits, so 65536 reads as 1, while a
// literal such as 1.5 throws.
FP ReadFp(const core::Json& j, const char* key, FP fallback) {
  if (!j.contains(key)) return fallback;
  const auto& v = j.at(key);
  if (v.is_number_integer()) return FP::FromRaw(v.get<std::int64_t>());
  throw core::FormatException(std::string("EnemyModel.") + key + " must be a raw fixed-point integer");
}

// There is no fallback here, so callers test contains first; 2147483648 fails the range check and
// reaches the throw.
std::int32_t ReadInt(const core::Json& j, const char* key) {
  const auto& v = j.at(key);
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<std::int32_t>(n);
  }
  throw core::FormatException(std::string("EnemyModel.") + key + " must be a 32-bit integer");
}

}  // namespace

void AddEnemyState(fw::Schema& schema) {
  fw::ComponentHooks<EnemyModel> hooks;
  hooks.OnRemoved = [](fw::Frame&, EntityRef, EnemyModel& m) {
    m.StatusDataList = {};
    m.Entities = {};
    m.Entities_2 = {};
    m.SkillPosList = {};
  };
  hooks.FromJson = [](const core::Json& j, EnemyModel& m) {
    m.DestroyAnimTime = ReadFp(j, "DestroyAnimTime", m.DestroyAnimTime);
    // Enemies that never get their stats from the tables (chain segments)
    // carry their id, state and stats in the template.
    if (j.contains("Id")) m.Id = ReadInt(j, "Id");
    if (j.contains("MEnemyState")) {
      const std::int32_t state = ReadInt(j, "MEnemyState");
      // Checked before the cast because the enum is one byte wide: 256 would otherwise wrap to 0,
      // which is Idle.
      if (state < 0 || state > static_cast<std::int32_t>(EEnemyState::Death)) throw core::FormatException("EnemyModel.MEnemyState is no enemy state");
      m.MEnemyState = static_cast<EEnemyState>(state);
    }
    m.MaxHealth = ReadFp(j, "MaxHealth", m.MaxHealth);
    m.MaxHealthRate = ReadFp(j, "MaxHealthRate", m.MaxHealthRate);
    m.CurHealth = ReadFp(j, "CurHealth", m.CurHealth);
    m.Attack = ReadFp(j, "Attack", m.Attack);
    m.AttackRate = ReadFp(j, "AttackRate", m.AttackRate);
    m.MoveSpeed = ReadFp(j, "MoveSpeed", m.MoveSpeed);
    m.MoveSpeedRate = ReadFp(j, "MoveSpeedRate", m.MoveSpeedRate);
    if (j.contains("EnemyShotPos")) {
      const auto& p = j.at("EnemyShotPos");
      // Unlike the scalar fields, an axis missing here becomes 0 instead of keeping its earlier
      // value.
      m.EnemyShotPos = FPVector2(ReadFp(p, "X", FP::_0), ReadFp(p, "Y", FP::_0));
    }
  };
  schema.AddComponent<EnemyModel>("EnemyModel", hooks);
}

}  // namespace bc::sim
