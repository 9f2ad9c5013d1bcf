/*
 * Binds the manager components found on the root's object and runs their start and stop as one
 * sequence. Awake fills the fields, InOrder turns them into a fixed list and checks it for gaps,
 * and OnInitManager and OnDisposeManager await that list one entry at a time. Awake has to run
 * first, since an unfilled field makes InOrder throw.
 */
#include "shell/Manager/managers.h"

#include <string>
#include <utility>

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"

namespace bc::shell {

void Managers::Awake() {
  BehaviourSingleton<Managers>::Awake();
  const engine::GameObject& self = gameObject();
  scatter = self.GetComponent<ScatterManager>();
  popup = self.GetComponent<PopupManager>();
  toast = self.GetComponent<ToastManager>();
  // From here on the lookups go by interface, so whichever implementation sits on the object is
  // bound.
  nimbrel = self.GetComponent<INimbrelManager>();
  login = self.GetComponent<ILoginManager>();
  join = self.GetComponent<IJoinGameManager>();
  sound = self.GetComponent<ISoundManager>();
  data = self.GetComponent<IDataManager>();
  shop = self.GetComponent<IShopManager>();
  ad = self.GetComponent<IAdPlayManager>();
  user = self.GetComponent<IUserManager>();
  eventLog = self.GetComponent<IEventLogManager>();
}

IAccountManager* Managers::acc() const {
  // The field is a plain BaseManager pointer, so the cast is needed to reach Account(). Casting a
  // null pointer gives null, so an unbound field ends in the same null result.
  const auto* backendManager = dynamic_cast<const INimbrelManager*>(nimbrel);
  return backendManager != nullptr ? backendManager->Account() : nullptr;
}

std::array<BaseManager*, 12> Managers::InOrder() const {
  const std::array<std::pair<const char*, BaseManager*>, 12> slots{{{"scatter", scatter},
                                                                     {"popup", popup},
                                                                     {"toast", toast},
                                                                     {"nimbrel", nimbrel},
                                                                     {"login", login},
                                                                     {"join", join},
                                                                     {"sound", sound},
                                                                     {"data", data},
                                                                     {"shop", shop},
                                                                     {"ad", ad},
                                                                     {"user", user},
                                                                     {"eventLog", eventLog}}};
  std::array<BaseManager*, 12> managers{};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The whole list is checked before it is returned, so a gap in the last slot still stops the
    // sequence before the first manager.
    if (slots[i].second == nullptr) {
      throw core::InvalidOperationException(std::string("The manager root has no ") + slots[i].first + " manager.");
    }
    managers[i] = slots[i].second;
  }
  return managers;
}

async::Task<void> Managers::OnInitManager() {
  // The loop keeps the returned array alive across each co_await.
  for (BaseManager* manager : InOrder()) co_await manager->OnInitialize();
}

async::Task<void> Managers::OnDisposeManager() {
  for (BaseManager* manager : InOrder()) co_await manager->OnDispose();
}

}  // namespace bc::shell
