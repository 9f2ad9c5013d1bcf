/*
 * Binds the passive and weapon-skill classes to the names under which the asset store knows them.
 */
#include <memory>

#include "sim/passives/passive_kinds.h"
#include "sim/passives/weapon_skill_descriptions.h"

namespace bc::sim {

void RegisterPassiveAssetTypes(fw::AssetStore& store) {
  // The names are plain strings that the compiler does not compare with the types, so a renamed
  // class needs its string changed too.
  store.RegisterType<CA_100001>("CA_100001");
  store.RegisterType<CA_100002>("CA_100002");
  store.RegisterType<CA_100003>("CA_100003");
  store.RegisterType<CA_100004>("CA_100004");
  store.RegisterType<CA_100005>("CA_100005");
  store.RegisterType<CA_100006>("CA_100006");
  store.RegisterType<CA_100007>("CA_100007");
  store.RegisterType<CA_100008>("CA_100008");
  // These classes look up their table rows by the name given in their own constructors, not by the
  // string here.
  store.RegisterType<WST_000001>("WST_000001");
  store.RegisterType<WST_000002>("WST_000002");
  store.RegisterType<WST_000003>("WST_000003");
  store.RegisterType<WST_000004>("WST_000004");
  store.RegisterType<WST_000005>("WST_000005");
  store.RegisterType<WST_000006>("WST_000006");
  store.RegisterType<WST_000007>("WST_000007");
  store.RegisterType<WST_000008>("WST_000008");
}

}  // namespace bc::sim
