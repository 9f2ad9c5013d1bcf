#include <memory>

#include "sim/upgrades/hook_upgrades.h"

namespace bc::sim {
namespace {

template <typename T>
void Register(fw::AssetStore& store, const char* name) {
  store.RegisterType(name, [](const core::Json&) -> std::unique_ptr<fw::AssetObject> { return std::make_unique<T>(); });
}

}  // namespace

void RegisterHookUpgradeTypes(fw::AssetStore& store) {
  Register<CA_300002>(store, "CA_300002");
  Register<CA_300007>(store, "CA_300007");
  Register<CA_300010>(store, "CA_300010");
  Register<CA_300012>(store, "CA_300012");
  Register<CA_300013>(store, "CA_300013");
  Register<CA_300014>(store, "CA_300014");
  Register<CA_300017>(store, "CA_300017");
  Register<CA_300018>(store, "CA_300018");
  Register<CA_300032>(store, "CA_300032");
  Register<CA_300035>(store, "CA_300035");
  Register<CA_300037>(store, "CA_300037");
  Register<CA_300038>(store, "CA_300038");
  Register<CA_300039>(store, "CA_300039");
  Register<CA_300043>(store, "CA_300043");
  Register<CA_300046>(store, "CA_300046");
  Register<CA_300052>(store, "CA_300052");
  Register<CA_300053>(store, "CA_300053");
  Register<CA_300054>(store, "CA_300054");
  Register<CA_300055>(store, "CA_300055");
}

void RegisterUpgradeAssetTypes(fw::AssetStore& store) {
  RegisterInitialUpgradeTypes(store);
  RegisterHookUpgradeTypes(store);
}

}  // namespace bc::sim
