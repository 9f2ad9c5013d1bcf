/*
 * Registers the hook upgrade classes with an asset store, each under a string equal to its class
 * name. The combined entry point registers the initial set first and then this one, both into the
 * same store.
 */
#include <memory>

#include "sim/upgrades/hook_upgrades.h"

namespace bc::sim {

// Nothing ties the string to the template argument, so a class that is added or renamed needs both
// changed together.
void RegisterHookUpgradeTypes(fw::AssetStore& store) {
  store.RegisterType<CA_300002>("CA_300002");
  store.RegisterType<CA_300007>("CA_300007");
  store.RegisterType<CA_300010>("CA_300010");
  store.RegisterType<CA_300012>("CA_300012");
  store.RegisterType<CA_300013>("CA_300013");
  store.RegisterType<CA_300014>("CA_300014");
  store.RegisterType<CA_300017>("CA_300017");
  store.RegisterType<CA_300018>("CA_300018");
  store.RegisterType<CA_300032>("CA_300032");
  store.RegisterType<CA_300035>("CA_300035");
  store.RegisterType<CA_300037>("CA_300037");
  store.RegisterType<CA_300038>("CA_300038");
  store.RegisterType<CA_300039>("CA_300039");
  store.RegisterType<CA_300043>("CA_300043");
  store.RegisterType<CA_300046>("CA_300046");
  store.RegisterType<CA_300052>("CA_300052");
  store.RegisterType<CA_300053>("CA_300053");
  store.RegisterType<CA_300054>("CA_300054");
  store.RegisterType<CA_300055>("CA_300055");
}

void RegisterUpgradeAssetTypes(fw::AssetStore& store) {
  RegisterInitialUpgradeTypes(store);
  RegisterHookUpgradeTypes(store);
}

}  // namespace bc::sim
