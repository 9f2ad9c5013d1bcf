#include <memory>

#include "sim/passives/passive_kinds.h"
#include "sim/passives/weapon_skill_descriptions.h"

namespace bc::sim {
namespace {

template <typename T>
void Register(fw::AssetStore& store, const char* name) {
  store.RegisterType(name, [](const core::Json&) -> std::unique_ptr<fw::AssetObject> { return std::make_unique<T>(); });
}

}  // namespace

void RegisterPassiveAssetTypes(fw::AssetStore& store) {
  Register<CA_100001>(store, "CA_100001");
  Register<CA_100002>(store, "CA_100002");
  Register<CA_100003>(store, "CA_100003");
  Register<CA_100004>(store, "CA_100004");
  Register<CA_100005>(store, "CA_100005");
  Register<CA_100006>(store, "CA_100006");
  Register<CA_100007>(store, "CA_100007");
  Register<CA_100008>(store, "CA_100008");
  Register<WST_000001>(store, "WST_000001");
  Register<WST_000002>(store, "WST_000002");
  Register<WST_000003>(store, "WST_000003");
  Register<WST_000004>(store, "WST_000004");
  Register<WST_000005>(store, "WST_000005");
  Register<WST_000006>(store, "WST_000006");
  Register<WST_000007>(store, "WST_000007");
  Register<WST_000008>(store, "WST_000008");
}

}  // namespace bc::sim
