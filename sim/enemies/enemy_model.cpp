#include "sim/enemies/enemy_model.h"

#include "platform/core/json.h"

namespace bc::sim {
namespace {

FP ReadFp(const core::Json& j, const char* key, FP fallback) {
  if (!j.contains(key)) return fallback;
  const auto& v = j.at(key);
  if (v.is_number_integer()) return FP::FromRaw(v.get<std::int64_t>());
  throw core::FormatException(std::string("EnemyModel.") + key + " must be a raw fixed-point integer");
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
    if (j.contains("EnemyShotPos")) {
      const auto& p = j.at("EnemyShotPos");
      m.EnemyShotPos = FPVector2(ReadFp(p, "X", FP::_0), ReadFp(p, "Y", FP::_0));
    }
  };
  schema.AddComponent<EnemyModel>("EnemyModel", hooks);
}

}  // namespace bc::sim
