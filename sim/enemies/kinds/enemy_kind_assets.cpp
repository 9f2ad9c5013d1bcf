/*
 * Registers a factory for each enemy kind under its name. A factory creates the kind, fills its
 * animation data from the JSON body and runs the kind's check if it has one. A failed check throws
 * before the asset is handed over, so an incomplete rush or boss asset does not reach the store.
 */
#include <memory>
#include <string>

#include "platform/core/errors.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/state/json_fields.h"

namespace bc::sim {
namespace {

void ReadBody(const core::Json& body, const char* record, EnemyBase& kind) {
  if (!body.is_object()) throw core::FormatException(std::string(record) + " body must be an object");
  ReadJsonField(body, record, "animatorPath", kind.animatorPath);
  ReadJsonField(body, record, "AnimationLengthDict", kind.AnimationLengthDict);
  ReadJsonField(body, record, "AnimationEventLengthDict", kind.AnimationEventLengthDict);
  // Curves are optional at this point; a kind that depends on one is refused later by its check.
  if (!body.contains("AnimationCurveDict")) return;
  const auto& curves = body.at("AnimationCurveDict");
  if (!curves.is_object()) throw core::FormatException(std::string(record) + " field 'AnimationCurveDict' has the wrong kind");
  for (const auto& [name, curve] : curves.items()) kind.AnimationCurveDict[name] = fw::FPAnimationCurve::FromJson(curve);
}

// The clip must appear in both dictionaries with 0 <= event < length. For a length of 1.2, an
// event at 0.5 passes and one at 1.2 is refused. The negated comparisons also refuse NaN, which a
// plain `event < 0` test would let through.
void RequireClip(const EnemyBase& kind, const char* record, const char* clip) {
  const auto length = kind.AnimationLengthDict.find(clip);
  const auto event = kind.AnimationEventLengthDict.find(clip);
  if (length == kind.AnimationLengthDict.end() || event == kind.AnimationEventLengthDict.end() || !(event->second >= 0.0f) ||
      !(event->second < length->second)) {
    throw core::FormatException(std::string(record) + " clip '" + clip + "' needs a length and an event time below it");
  }
}

void RequireCurve(const EnemyBase& kind, const char* record, const char* curve) {
  if (!kind.AnimationCurveDict.contains(curve)) {
    throw core::FormatException(std::string(record) + " needs the curve '" + curve + "'");
  }
}

// The lambda keeps the bare `name` pointer for later calls, so the name must outlive the store;
// string literals do. `check` is a plain function pointer, so a lambda passed for it cannot
// capture anything.
template <typename Kind>
void Register(fw::AssetStore& store, const char* name, void (*check)(const EnemyBase&, const char*) = nullptr) {
  store.RegisterType(name, [name, check](const core::Json& body) -> std::unique_ptr<fw::AssetObject> {
    auto kind = std::make_unique<Kind>();
    ReadBody(body, name, *kind);
    // Runs after ReadBody because it inspects the dictionaries filled there.
    if (check != nullptr) check(*kind, name);
    return kind;
  });
}

}  // namespace

void RegisterEnemyKindAssetTypes(fw::AssetStore& store) {
  Register<E_000001>(store, "E_000001");
  Register<E_000002>(store, "E_000002");
  Register<E_000003>(store, "E_000003");
  Register<E_000004>(store, "E_000004");
  Register<E_000005>(store, "E_000005");
  Register<E_000006>(store, "E_000006");
  Register<E_000007>(store, "E_000007");
  Register<E_000008>(store, "E_000008");
  Register<E_000009>(store, "E_000009");
  Register<E_000010>(store, "E_000010");
  Register<E_000011>(store, "E_000011");
  Register<E_000012>(store, "E_000012");
  Register<E_000013>(store, "E_000013");
  // Uses the kind's own constant, so the check and the class agree on the curve name.
  Register<E_000014>(store, "E_000014", [](const EnemyBase& kind, const char* record) { RequireCurve(kind, record, E_000014::kRushCurve); });
  Register<E_000015>(store, "E_000015", [](const EnemyBase& kind, const char* record) {
    RequireClip(kind, record, E_000015::kReadyClip);
    RequireClip(kind, record, E_000015::kStrikeClip);
  });
}

}  // namespace bc::sim
