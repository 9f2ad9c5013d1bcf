#include <memory>

#include "sim/weapons/weapon_kinds.h"

namespace bc::sim {
namespace {

template <typename T>
void Register(fw::AssetStore& store, const char* name, bool needsSkillClip) {
  store.RegisterType(name, [needsSkillClip](const core::Json& body) -> std::unique_ptr<fw::AssetObject> {
    auto weapon = std::make_unique<T>();
    WeaponBase::ReadBody(body, *weapon, needsSkillClip);
    return weapon;
  });
}

}  // namespace

void RegisterWeaponAssetTypes(fw::AssetStore& store) {
  // W_000004 dashes and W_000008 plays its skill on the attack clip, so
  // neither reads a skill clip.
  Register<W_000001>(store, "W_000001", true);
  Register<W_000002>(store, "W_000002", true);
  Register<W_000003>(store, "W_000003", true);
  Register<W_000004>(store, "W_000004", false);
  Register<W_000005>(store, "W_000005", true);
  Register<W_000006>(store, "W_000006", true);
  Register<W_000007>(store, "W_000007", true);
  Register<W_000008>(store, "W_000008", false);
}

}  // namespace bc::sim
